unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label2: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    Label1: TLabel;
    procedure Button1Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

function Fahrenheit(C: Double): Double;
begin
  Result := C * 9 / 5 + 32;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := FormatFloat('0.0', Fahrenheit(StrToFloat(Edit1.Text))) + ' °F';
end;

end.

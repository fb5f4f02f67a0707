unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Button1: TButton;
    Label1: TLabel;
    Edit2: TEdit;
    Button2: TButton;
    Label2: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.Button1Click(Sender: TObject);  // «Код»
begin
  if Edit1.Text = '' then
    Exit;
  Label1.Caption := IntToStr(Ord(Edit1.Text[1]));
end;

procedure TForm1.Button2Click(Sender: TObject);  // «Символ»
begin
  Label2.Caption := Chr(StrToInt(Edit2.Text));
end;

end.

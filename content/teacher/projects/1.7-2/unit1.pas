unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label2: TLabel;
    Edit1: TEdit;
    Label3: TLabel;
    Edit2: TEdit;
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

procedure TForm1.Button1Click(Sender: TObject);
var
  A, B: Integer;
begin
  if not TryStrToInt(Edit1.Text, A) or not TryStrToInt(Edit2.Text, B) or
     (A <= 0) or (B <= 0) then
  begin
    ShowMessage('Ені мен ұзындығын оң бүтін сандармен жазыңыз.');
    Exit;
  end;
  Label1.Caption := 'Ауданы: ' + IntToStr(A * B) +
    ', периметрі: ' + IntToStr(2 * (A + B));
end;

end.

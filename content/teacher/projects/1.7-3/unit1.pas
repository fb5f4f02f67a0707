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
    Memo1: TMemo;
    Label1: TLabel;
    procedure Edit1KeyPress(Sender: TObject; var Key: Char);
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

procedure TForm1.Edit1KeyPress(Sender: TObject; var Key: Char);
begin
  // цифрлар мен Backspace (#8) ғана өтеді
  if not (Key in ['0'..'9', #8]) then
    Key := #0;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  N, i: Integer;
begin
  // өріс бос болса немесе мәтін қойылса, TryStrToInt False береді
  if not TryStrToInt(Edit1.Text, N) then
  begin
    ShowMessage('N санын жазыңыз.');
    Exit;
  end;
  Memo1.Lines.Clear;
  for i := 1 to N do
    Memo1.Lines.Add(IntToStr(i) + ' ^ 2 = ' + IntToStr(i * i));
  Label1.Caption := 'Жолдар саны: ' + IntToStr(Memo1.Lines.Count);
end;

end.

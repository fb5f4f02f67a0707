unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    Button1: TButton;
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
  S, W, Best: UnicodeString;  // әр әріп — бір символ
  i: Integer;
begin
  S := UTF8Decode(Edit1.Text);  // UTF-8 жолынан UnicodeString-ке
  W := '';
  Best := '';
  for i := 1 to Length(S) do
    if S[i] = ' ' then
    begin
      if Length(W) > Length(Best) then
        Best := W;    // жаңа ең ұзын сөз
      W := '';        // келесі сөзді бастау
    end
    else
      W := W + S[i];  // символды сөзге қосу
  if Length(W) > Length(Best) then
    Best := W;        // соңғы сөзді тексеру
  ShowMessage('Ең ұзын сөз:' + #13 + UTF8Encode(Best));
end;

end.

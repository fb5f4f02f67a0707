unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    Label2: TLabel;
    Edit2: TEdit;
    Label3: TLabel;
    Edit3: TEdit;
    Button1: TButton;
    Button2: TButton;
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

function Caesar(const S: string; K: Integer): string;
var
  i: Integer;
  C: Char;
begin
  K := (K mod 26 + 26) mod 26;  // теріс K (ашу) де дұрыс болсын
  Result := S;
  for i := 1 to Length(S) do
  begin
    C := S[i];
    if (C >= 'A') and (C <= 'Z') then
      Result[i] := Chr((Ord(C) - Ord('A') + K) mod 26 + Ord('A'))
    else if (C >= 'a') and (C <= 'z') then
      Result[i] := Chr((Ord(C) - Ord('a') + K) mod 26 + Ord('a'));
  end;
end;

procedure TForm1.Button1Click(Sender: TObject);  // «Шифрлау»
begin
  Edit2.Text := Caesar(Edit1.Text, StrToInt(Edit3.Text));
end;

procedure TForm1.Button2Click(Sender: TObject);  // «Ашу»
begin
  Edit1.Text := Caesar(Edit2.Text, -StrToInt(Edit3.Text));
end;

end.

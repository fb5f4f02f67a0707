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

uses
  LazUTF8;  // UTF8LowerCase

function IsPalindrome(S: UnicodeString): Boolean;
var
  i: Integer;
begin
  Result := True;
  for i := 1 to Length(S) div 2 do
    if S[i] <> S[Length(S) - i + 1] then
    begin
      Result := False;
      Break;
    end;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  // кіші әріпке UTF-8 жолында айналдырып, содан кейін символдарға бөлеміз
  if IsPalindrome(UTF8Decode(UTF8LowerCase(Trim(Edit1.Text)))) then
    Label1.Caption := 'Палиндром'
  else
    Label1.Caption := 'Палиндром емес';
end;

end.

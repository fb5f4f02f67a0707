unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Memo1: TMemo;
    Button1: TButton;
    Memo2: TMemo;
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

function Capitalize(const S: string): string;
var
  i: Integer;
begin
  Result := AnsiLowerCase(S);
  for i := 1 to Length(Result) do
    if (i = 1) or (Result[i - 1] = ' ') then
      Result[i] := UpCase(Result[i]);
end;

function MostFrequent(const S: string; var Count: Integer): Char;
var
  C: Char;
  N: array[Char] of Integer;
  i: Integer;
begin
  for C := Low(Char) to High(Char) do
    N[C] := 0;
  for i := 1 to Length(S) do
    if S[i] in ['A'..'Z', 'a'..'z'] then
      Inc(N[UpCase(S[i])]);
  Result := 'A';
  for C := 'A' to 'Z' do
    if N[C] > N[Result] then
      Result := C;
  Count := N[Result];
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  Count: Integer;
  Letter: Char;
begin
  Memo2.Text := Capitalize(Memo1.Text);
  Letter := MostFrequent(Memo1.Text, Count);
  Memo2.Lines.Add('Ең көп әріп: ' + Letter + ' (' + IntToStr(Count) + ' рет)');
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    ListBox1: TListBox;
    ListBox2: TListBox;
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

function IsPrime(N: Integer): Boolean;
var
  d: Integer;
begin
  Result := N >= 2;
  for d := 2 to Trunc(Sqrt(N)) do
    if N mod d = 0 then
    begin
      Result := False;
      Exit;
    end;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  N: Integer;
begin
  ListBox1.Clear;
  ListBox2.Clear;
  for N := 2 to 200 do
  begin
    if IsPrime(N) then
      ListBox1.Items.Add(IntToStr(N));
    if IsPrime(N) and IsPrime(N + 2) and (N + 2 <= 200) then
      ListBox2.Items.Add(IntToStr(N) + ' және ' + IntToStr(N + 2));
  end;
end;

end.

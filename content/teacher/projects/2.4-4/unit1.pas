unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button2: TButton;
    ListBox1: TListBox;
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

function IsPrime(N: Integer): Boolean;
var
  d: Integer;
begin
  Result := N >= 2;
  for d := 2 to Trunc(Sqrt(N)) do
    if N mod d = 0 then
    begin
      Result := False;
      Break;  // бөлгіш табылды
    end;
end;

procedure TForm1.Button2Click(Sender: TObject);
var
  N, d: Integer;
  Prime: Boolean;
begin
  ListBox1.Clear;
  for N := 2 to 100 do
  begin
    Prime := True;
    for d := 2 to Trunc(Sqrt(N)) do  // кірістірілген цикл
      if N mod d = 0 then
      begin
        Prime := False;
        Break;
      end;
    if Prime then
      ListBox1.Items.Add(IntToStr(N));
  end;
end;

end.

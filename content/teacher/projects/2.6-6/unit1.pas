unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Grids;

type
  TForm1 = class(TForm)
    StringGrid1: TStringGrid;
    Button1: TButton;
    Button2: TButton;
    Memo1: TMemo;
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

const
  N = 5;
var
  M: array[1..N, 1..N] of Integer;

procedure ShowMatrix;
var
  i, j: Integer;
begin
  for i := 1 to N do
    for j := 1 to N do
      Form1.StringGrid1.Cells[j - 1, i - 1] := IntToStr(M[i, j]);
end;

procedure TForm1.Button1Click(Sender: TObject);  // толтыру және есептеу
var
  i, j, S, Mx, D: Integer;
begin
  Memo1.Clear;
  for i := 1 to N do
    for j := 1 to N do
      M[i, j] := Random(9) + 1;
  ShowMatrix;
  for i := 1 to N do
  begin
    S := 0;
    for j := 1 to N do
      S := S + M[i, j];
    Memo1.Lines.Add(Format('%d-жолдың қосындысы: %d', [i, S]));
  end;
  for j := 1 to N do
  begin
    Mx := M[1, j];
    for i := 2 to N do
      if M[i, j] > Mx then
        Mx := M[i, j];
    Memo1.Lines.Add(Format('%d-бағанның ең үлкені: %d', [j, Mx]));
  end;
  D := 0;
  for i := 1 to N do
    D := D + M[i, i];
  Memo1.Lines.Add('Бас диагональ: ' + IntToStr(D));
end;

procedure TForm1.Button2Click(Sender: TObject);  // «Транспозициялау»
var
  i, j, Tmp: Integer;
begin
  for i := 1 to N do
    for j := i + 1 to N do  // тек диагональдан жоғарысы
    begin
      Tmp := M[i, j];
      M[i, j] := M[j, i];
      M[j, i] := Tmp;
    end;
  ShowMatrix;
end;

end.

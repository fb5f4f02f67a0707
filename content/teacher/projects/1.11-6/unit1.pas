unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Image1: TImage;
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

const
  Scale = 15;  // бір бірлік — 15 пиксель
  X0 = 100;    // координаталар басы кенепте
  Y0 = 260;

type
  TGraphFunction = function(X: Double): Double;

function Parabola(X: Double): Double;
begin
  Result := X * X;
end;

function StraightLine(X: Double): Double;
begin
  Result := 2 * X + 3;
end;

procedure DrawGraph(C: TCanvas; F: TGraphFunction; Color: TColor);
var
  i, PX, PY: Integer;
begin
  C.Pen.Color := Color;
  for i := -4 * Scale to 4 * Scale do  // x = i / Scale, әр пиксель сайын
  begin
    PX := X0 + i;
    PY := Y0 - Round(F(i / Scale) * Scale);
    C.Pixels[PX, PY] := Color;
    if i = -4 * Scale then
      C.MoveTo(PX, PY)
    else
      C.LineTo(PX, PY);  // көрші нүктелердің арасындағы бос орынды толтырады
  end;
end;

procedure MarkCrossings(C: TCanvas);
var
  i, PX, PY: Integer;
  X, D, PrevD: Double;
begin
  C.Pen.Color := clBlack;
  C.Brush.Style := bsClear;
  PrevD := 0;
  for i := -4 * Scale to 4 * Scale do
  begin
    X := i / Scale;
    D := Parabola(X) - StraightLine(X);
    // айырма нөлге тең болса немесе таңбасын ауыстырса, графиктер қиылысады
    if (D = 0) or ((i > -4 * Scale) and (D * PrevD < 0)) then
    begin
      PX := X0 + i;
      PY := Y0 - Round(Parabola(X) * Scale);
      C.Ellipse(PX - 6, PY - 6, PX + 6, PY + 6);
    end;
    PrevD := D;
  end;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  C: TCanvas;
begin
  C := Image1.Canvas;
  C.Brush.Color := clWhite;
  C.FillRect(Rect(0, 0, Image1.Width, Image1.Height));
  C.Pen.Width := 1;
  C.Pen.Color := clBlack;
  C.MoveTo(0, Y0);  // X осі
  C.LineTo(Image1.Width, Y0);
  C.MoveTo(X0, 0);  // Y осі
  C.LineTo(X0, Image1.Height);
  DrawGraph(C, Parabola, clRed);
  DrawGraph(C, StraightLine, clBlue);
  MarkCrossings(C);
end;

end.

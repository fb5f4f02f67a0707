unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    PaintBox1: TPaintBox;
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

procedure DrawTree(C: TCanvas; X, Y, Size: Integer; Color: TColor);
var
  k: Integer;
begin
  C.Pen.Color := clBlack;
  C.Brush.Color := clMaroon;  // дің
  C.Rectangle(X - Size div 8, Y - Size div 4, X + Size div 8, Y);
  C.Brush.Color := Color;
  for k := 0 to 2 do          // үш үшбұрыш, жоғарылаған сайын кішірейеді
    C.Polygon([Point(X, Y - Size + k * Size div 5 - Size div 2),
               Point(X - Size div 2 + k * Size div 8, Y - Size div 4 - k * Size div 4),
               Point(X + Size div 2 - k * Size div 8, Y - Size div 4 - k * Size div 4)]);
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  i: Integer;
begin
  Randomize;
  PaintBox1.Canvas.Brush.Color := clWhite;
  PaintBox1.Canvas.FillRect(Rect(0, 0, PaintBox1.Width, PaintBox1.Height));
  for i := 1 to 15 do
    DrawTree(PaintBox1.Canvas, Random(PaintBox1.Width),
      40 + Random(PaintBox1.Height - 40), 20 + Random(40), clGreen);
end;

end.

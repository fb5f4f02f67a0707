unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  LCLIntf;  // RGB функциясы осында (Delphi-де — Windows модулінде)

type
  TForm1 = class(TForm)
    PaintBox1: TPaintBox;
    Button1: TButton;
    procedure PaintBox1Paint(Sender: TObject);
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

var
  Night: Boolean;  // True — түнгі көрініс

procedure TForm1.PaintBox1Paint(Sender: TObject);
var
  C: TCanvas;
  i: Integer;
begin
  C := PaintBox1.Canvas;
  C.Brush.Style := bsSolid;
  C.Pen.Color := clBlack;
  C.Pen.Width := 1;
  // аспан мен жер
  if Night then
    C.Brush.Color := clNavy
  else
    C.Brush.Color := RGB(166, 202, 240);
  C.FillRect(Rect(0, 0, 400, 200));
  C.Brush.Color := clGreen;
  C.FillRect(Rect(0, 200, 400, 300));
  if Night then
  begin
    // жұлдыздар: RandSeed бірдей болса, Random
    // әр жолы бірдей сандар береді
    RandSeed := 7;
    for i := 1 to 80 do
      C.Pixels[Random(400), Random(190)] := clWhite;
    // ай
    C.Brush.Color := clSilver;
    C.Ellipse(300, 30, 350, 80);
  end
  else
  begin
    // күннің сәулелері: центрден 8 бағытқа кесінді
    C.Pen.Color := clYellow;
    C.Pen.Width := 3;
    for i := 0 to 7 do
    begin
      C.MoveTo(330, 60);
      C.LineTo(330 + Round(50 * Cos(i * Pi / 4)),
        60 + Round(50 * Sin(i * Pi / 4)));
    end;
    C.Brush.Color := clYellow;
    C.Ellipse(300, 30, 360, 90);
    C.Pen.Color := clBlack;
    C.Pen.Width := 1;
  end;
  // үйдің қабырғасы, шатыры, есігі
  C.Brush.Color := RGB(210, 140, 80);
  C.Rectangle(80, 130, 220, 240);
  C.Brush.Color := clMaroon;
  C.Polygon([Point(70, 130), Point(150, 70),
    Point(230, 130)]);
  C.Brush.Color := RGB(120, 70, 30);
  C.Rectangle(185, 180, 210, 240);
  // терезе: түнде шам жанады
  if Night then
    C.Brush.Color := clYellow
  else
    C.Brush.Color := clAqua;
  C.Rectangle(110, 160, 160, 200);
  C.MoveTo(135, 160);
  C.LineTo(135, 200);
  C.MoveTo(110, 180);
  C.LineTo(160, 180);
  // жазу: өңі мөлдір
  C.Brush.Style := bsClear;
  C.Font.Size := 14;
  if Night then
    C.Font.Color := clWhite
  else
    C.Font.Color := clNavy;
  C.TextOut(10, 10, 'Менің үйім');
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Night := not Night;
  if Night then
    Button1.Caption := 'Күн'
  else
    Button1.Caption := 'Түн';
  PaintBox1.Invalidate;
end;

end.

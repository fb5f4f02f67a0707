unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    PaintBox1: TPaintBox;
    procedure PaintBox1Paint(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.PaintBox1Paint(Sender: TObject);
var
  C: TCanvas;
  i, W, H, CX, CY: Integer;
begin
  C := PaintBox1.Canvas;
  W := PaintBox1.Width;
  H := PaintBox1.Height;
  C.Pen.Width := 1;
  C.Pen.Color := clSilver;  // ашық сұр тор
  for i := 0 to W div 20 do  // тік сызықтар
  begin
    C.MoveTo(i * 20, 0);
    C.LineTo(i * 20, H);
  end;
  for i := 0 to H div 20 do  // көлденең сызықтар
  begin
    C.MoveTo(0, i * 20);
    C.LineTo(W, i * 20);
  end;
  // осьтер аймақтың ортасы арқылы
  CX := W div 2;
  CY := H div 2;
  C.Pen.Color := clBlack;
  C.MoveTo(0, CY);
  C.LineTo(W, CY);
  C.MoveTo(CX, 0);
  C.LineTo(CX, H);
  C.Brush.Style := bsClear;
  C.Font.Color := clBlack;
  C.TextOut(W - 12, CY + 2, 'X');
  C.TextOut(CX + 4, 2, 'Y');
end;

end.

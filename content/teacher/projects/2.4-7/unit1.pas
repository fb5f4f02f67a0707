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

procedure TForm1.Button1Click(Sender: TObject);
const
  Scale = 30;  // бір бірлік — 30 пиксель
var
  A, B, X: Double;
  X0, Y0, k: Integer;
  C: TCanvas;
begin
  A := StrToFloat(Edit1.Text);
  B := StrToFloat(Edit2.Text);
  C := PaintBox1.Canvas;
  X0 := PaintBox1.Width div 2;
  Y0 := PaintBox1.Height div 2;
  C.Brush.Color := clWhite;
  C.FillRect(Rect(0, 0, PaintBox1.Width, PaintBox1.Height));
  C.Pen.Color := clBlack;
  C.MoveTo(0, Y0);  C.LineTo(PaintBox1.Width, Y0);   // Ox
  C.MoveTo(X0, 0);  C.LineTo(X0, PaintBox1.Height);  // Oy
  for k := -(X0 div Scale) to X0 div Scale do         // белгі сызықшалары
  begin
    C.MoveTo(X0 + k * Scale, Y0 - 3);
    C.LineTo(X0 + k * Scale, Y0 + 4);
  end;
  C.Pen.Color := clRed;
  X := -X0 / Scale;
  C.MoveTo(0, Y0 - Round(A * Sin(B * X) * Scale));
  while X <= X0 / Scale do
  begin
    C.LineTo(X0 + Round(X * Scale), Y0 - Round(A * Sin(B * X) * Scale));
    X := X + 0.05;
  end;
end;

end.

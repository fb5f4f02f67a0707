unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Memo1: TMemo;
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

procedure TForm1.Button1Click(Sender: TObject);
const
  Margin = 20;  // жоғарғы және төменгі жазуларға орын
var
  T: array[1..7] of Integer;
  C: TCanvas;
  i, Hi, Lo, Zero, X, Y, BarW: Integer;
  Scale: Double;
begin
  if Memo1.Lines.Count < 7 then
  begin
    ShowMessage('Жеті күннің температурасын жазыңыз');
    Exit;
  end;
  for i := 1 to 7 do
    if not TryStrToInt(Trim(Memo1.Lines[i - 1]), T[i]) then
    begin
      ShowMessage(IntToStr(i) + '-жолда бүтін сан емес: ' + Memo1.Lines[i - 1]);
      Exit;
    end;
  // шкала нөлді де қамтиды: Hi >= 0, Lo <= 0
  Hi := 0;
  Lo := 0;
  for i := 1 to 7 do
  begin
    if T[i] > Hi then
      Hi := T[i];
    if T[i] < Lo then
      Lo := T[i];
  end;
  if Hi = Lo then
    Scale := 0  // барлық күн 0°
  else
    Scale := (Image1.Height - 2 * Margin) / (Hi - Lo);
  Zero := Margin + Round(Hi * Scale);  // нөлдің сызығы
  BarW := Image1.Width div 7;
  C := Image1.Canvas;
  C.Brush.Color := clWhite;
  C.FillRect(Rect(0, 0, Image1.Width, Image1.Height));
  C.Pen.Color := clBlack;
  C.Pen.Width := 1;
  for i := 1 to 7 do
  begin
    X := (i - 1) * BarW + 5;
    Y := Zero - Round(T[i] * Scale);  // бағанның нөлден алыс шеті
    C.Brush.Style := bsSolid;
    if T[i] >= 0 then
    begin
      C.Brush.Color := clRed;
      C.Rectangle(X, Y, X + BarW - 10, Zero);
    end
    else
    begin
      C.Brush.Color := clBlue;
      C.Rectangle(X, Zero, X + BarW - 10, Y);
      Y := Zero;  // теріс бағанның үсті — нөлдің сызығы
    end;
    C.Brush.Style := bsClear;
    C.TextOut(X, Y - 16, IntToStr(T[i]));
  end;
  C.MoveTo(0, Zero);
  C.LineTo(Image1.Width, Zero);
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, LCLIntf;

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
begin
  C := PaintBox1.Canvas;
  // көгілдір өң
  C.Pen.Color := RGB(0, 175, 202);
  C.Brush.Color := RGB(0, 175, 202);
  C.Rectangle(0, 0, 300, 150);
  // күн: центрі (150, 75), радиусы 30
  C.Pen.Color := clYellow;
  C.Brush.Color := clYellow;
  C.Ellipse(120, 45, 180, 105);
  // жазу: өңі мөлдір
  C.Brush.Style := bsClear;
  C.Font.Color := clBlack;
  C.Font.Size := 14;
  C.TextOut(95, 158, 'Қазақстан');
end;

end.

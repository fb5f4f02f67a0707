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

procedure TForm1.Button1Click(Sender: TObject);
var
  C: TCanvas;
begin
  C := Image1.Canvas;
  C.Pen.Color := clBlack;
  C.Pen.Width := 2;  // контур сызығының қалыңдығы
  C.Brush.Color := clBlack;
  C.Rectangle(20, 10, 100, 250);
  C.Brush.Color := clRed;
  C.Ellipse(35, 25, 85, 75);
  C.Brush.Color := clYellow;
  C.Ellipse(35, 105, 85, 155);
  C.Brush.Color := clLime;
  C.Ellipse(35, 185, 85, 235);
end;

end.

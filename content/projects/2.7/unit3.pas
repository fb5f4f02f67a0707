unit Unit3;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm3 = class(TForm)
    PaintBox1: TPaintBox;
    Button1: TButton;
    procedure Button1Click(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
  private
    procedure DrawParabola(X1, X2, K, S, D,
      Y0: Double);
  public
    { Public declarations }
  end;

var
  Form3: TForm3;

implementation

{$R *.lfm}

procedure TForm3.DrawParabola(X1, X2, K, S, D,
  Y0: Double);
var
  X, Y: Double;
begin
  X := X1;
  repeat
    Y := Sqr(X + S) * K / D + Y0;
    PaintBox1.Canvas.Pixels[Trunc(10 * X) + 320,
      Trunc(-10 * Y) + 240] := clMaroon;
    X := X + 0.01;
  until X > X2;
end;

procedure TForm3.Button1Click(Sender: TObject);
begin
  DrawParabola(-12, 12, -1, 0, 18, 12);   // күмбезі
  DrawParabola(-4, 4, -1, 0, 6, 6);       // жиек: орта
  DrawParabola(-12, -4, -1, 8, 8, 6);     // жиек: сол
  DrawParabola(4, 12, -1, -8, 8, 6);      // жиек: оң
  DrawParabola(-4, -0.3, 2, 3, 1, -9);    // сап: сырты
  DrawParabola(-4, 0.2, 1.5, 3, 1, -10);  // сап: іші
end;

procedure TForm3.FormClose(Sender: TObject;
  var CloseAction: TCloseAction);
begin
  Application.Terminate;  // бағдарламаны аяқтау
end;

end.

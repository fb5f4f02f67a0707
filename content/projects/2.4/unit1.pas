unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  Buttons;

type
  TForm1 = class(TForm)
    PaintBox1: TPaintBox;
    SpeedButton1: TSpeedButton;
    Label1: TLabel;
    Label2: TLabel;
    Label3: TLabel;
    Timer1: TTimer;
    Timer2: TTimer;
    Timer3: TTimer;
    Timer4: TTimer;
    procedure SpeedButton1Click(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
    procedure Timer2Timer(Sender: TObject);
    procedure Timer3Timer(Sender: TObject);
    procedure Timer4Timer(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.SpeedButton1Click(Sender: TObject);
begin
  with PaintBox1.Canvas do
  begin
    MoveTo(320, 0);  LineTo(320, 460);  // тік ось
    MoveTo(10, 240); LineTo(630, 240);  // көлденең ось
  end;
  Timer1.Enabled := True;
  Timer2.Enabled := True;
  Timer3.Enabled := True;
  Timer4.Enabled := True;
end;

procedure TForm1.Timer1Timer(Sender: TObject);
var
  t, r: Double;
  X, Y: Integer;
begin
  t := 0;
  while t <= 30 do
  begin
    r := 3 * t;
    X := Trunc(Cos(t) * r) + 160;
    Y := Trunc(Sin(t) * r) + 120;
    PaintBox1.Canvas.Pixels[X, Y] := clRed;
    t := t + 0.01;
  end;
  Label1.Visible := True;
end;

procedure TForm1.Timer2Timer(Sender: TObject);
var
  t: Double;
begin
  t := -4 * Pi;
  while t < 4 * Pi do
  begin
    PaintBox1.Canvas.Pixels[Trunc(10 * t) + 480,
      Trunc(-10 * Sin(t)) + 120] := clBlue;
    t := t + 0.01;
  end;
  Label2.Visible := True;
end;

procedure TForm1.Timer3Timer(Sender: TObject);
var
  t, r: Double;
begin
  t := 0;
  while t <= 30 do
  begin
    r := 100 * Cos(10 * t);
    PaintBox1.Canvas.Pixels[Trunc(Cos(t) * r) + 480,
      Trunc(Sin(t) * r) + 360] := clGreen;
    t := t + 0.01;
  end;
end;

procedure TForm1.Timer4Timer(Sender: TObject);
var
  t: Double;
begin
  t := -5;
  while t < 5 do
  begin
    PaintBox1.Canvas.Pixels[Trunc(7 * t) + 160,
      Trunc(-7 * t * t) + 450] := clMaroon;
    t := t + 0.01;
  end;
  Label3.Caption := 'y=x*x';
end;

end.

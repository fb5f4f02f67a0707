unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Image1: TImage;
    Button1: TButton;
    Button2: TButton;
    Button3: TButton;
    Button4: TButton;
    RadioGroup1: TRadioGroup;
    procedure Image1MouseDown(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer);
    procedure Image1MouseMove(Sender: TObject; Shift: TShiftState; X, Y: Integer);
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure Button3Click(Sender: TObject);
    procedure RadioGroup1Click(Sender: TObject);
    procedure Button4Click(Sender: TObject);
    procedure FormCreate(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.Image1MouseDown(Sender: TObject; Button: TMouseButton;
  Shift: TShiftState; X, Y: Integer);
begin
  Image1.Canvas.MoveTo(X, Y);
end;

procedure TForm1.Image1MouseMove(Sender: TObject; Shift: TShiftState;
  X, Y: Integer);
begin
  if ssLeft in Shift then  // сол батырма басулы тұрғанда ғана салады
    Image1.Canvas.LineTo(X, Y);
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Image1.Canvas.Pen.Color := clRed;
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Image1.Canvas.Pen.Color := clBlue;
end;

procedure TForm1.Button3Click(Sender: TObject);
begin
  Image1.Canvas.Pen.Color := clBlack;
end;

procedure TForm1.RadioGroup1Click(Sender: TObject);
begin
  // Items: 1, 3, 5 — пункттің мәтіні қаламның қалыңдығы
  Image1.Canvas.Pen.Width := StrToInt(RadioGroup1.Items[RadioGroup1.ItemIndex]);
end;

procedure TForm1.Button4Click(Sender: TObject);
begin
  Image1.Canvas.Brush.Color := clWhite;
  Image1.Canvas.FillRect(Rect(0, 0, Image1.Width, Image1.Height));
end;

procedure TForm1.FormCreate(Sender: TObject);
begin
  Button4Click(Sender);  // ақ кенептен бастаймыз
end;

end.

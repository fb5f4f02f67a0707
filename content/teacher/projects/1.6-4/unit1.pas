unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Buttons;

type
  TForm1 = class(TForm)
    SpeedButton1: TSpeedButton;
    SpeedButton2: TSpeedButton;
    SpeedButton3: TSpeedButton;
    Memo1: TMemo;
    procedure SpeedButton1Click(Sender: TObject);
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
var
  S: TFontStyles;
begin
  // стильді үш батырманың күйінен бос жиыннан бастап жинаймыз
  S := [];
  if SpeedButton1.Down then
    S := S + [fsBold];
  if SpeedButton2.Down then
    S := S + [fsItalic];
  if SpeedButton3.Down then
    S := S + [fsUnderline];
  Memo1.Font.Style := S;
end;

end.

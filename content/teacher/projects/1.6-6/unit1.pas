unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Buttons;

type
  TForm1 = class(TForm)
    Shape1: TShape;
    Shape2: TShape;
    Shape3: TShape;
    SpeedButton1: TSpeedButton;
    SpeedButton2: TSpeedButton;
    SpeedButton3: TSpeedButton;
    procedure SpeedButton1Click(Sender: TObject);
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

procedure TForm1.SpeedButton1Click(Sender: TObject);
begin
  // алдымен бәрі сөнеді, содан кейін басулы батырманың шамы жанады
  Shape1.Brush.Color := clGray;
  Shape2.Brush.Color := clGray;
  Shape3.Brush.Color := clGray;
  if SpeedButton1.Down then
    Shape1.Brush.Color := clRed
  else if SpeedButton2.Down then
    Shape2.Brush.Color := clYellow
  else if SpeedButton3.Down then
    Shape3.Brush.Color := clLime;
end;

procedure TForm1.FormCreate(Sender: TObject);
begin
  SpeedButton1.Down := True;  // «Қызыл» басулы тұрады
  SpeedButton1Click(Sender);
end;

end.

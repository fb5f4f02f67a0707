unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Bevel1: TBevel;
    Label1: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    Memo1: TMemo;
    Label2: TLabel;
    Button2: TButton;
    Shape1: TShape;
    Image1: TImage;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure Shape1MouseDown(Sender: TObject; Button: TMouseButton;
      Shift: TShiftState; X, Y: Integer);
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
  Guest: string;
begin
  // басындағы және соңындағы бос орындарды алып тастаймыз
  Guest := Trim(Edit1.Text);
  if Guest = '' then
  begin
    ShowMessage('Алдымен атыңызды жазыңыз.');
    Edit1.SetFocus;
    Exit;
  end;
  Memo1.Lines.Add('Сәлем, ' + Guest + '!');
  Label2.Caption :=
    'Жазбалар: ' + IntToStr(Memo1.Lines.Count);
  if Shape1.Brush.Color = clRed then
    Shape1.Brush.Color := clLime
  else
    Shape1.Brush.Color := clRed;
  Edit1.Clear;
  Edit1.SetFocus;
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Memo1.Clear;
  Label2.Caption := 'Жазбалар: 0';
  Edit1.SetFocus;
end;

procedure TForm1.Shape1MouseDown(Sender: TObject;
  Button: TMouseButton; Shift: TShiftState; X, Y: Integer);
begin
  if Shape1.Shape = stCircle then
    Shape1.Shape := stSquare
  else
    Shape1.Shape := stCircle;
end;

end.

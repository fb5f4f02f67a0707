unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Button1: TButton;
    Button2: TButton;
    Label2: TLabel;
    Edit1: TEdit;
    procedure FormCreate(Sender: TObject);
    procedure Button1Click(Sender: TObject);
    procedure Button2MouseMove(Sender: TObject; Shift: TShiftState;
      X, Y: Integer);
    procedure Edit1Change(Sender: TObject);
  private
    Count: Integer; // батырма неше рет басылды
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.FormCreate(Sender: TObject);
begin
  Randomize;  // кездейсоқ сандарды дайындау
  Count := 0;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Count := Count + 1;
  Label1.Caption := 'Басылды: ' + IntToStr(Count);
end;

procedure TForm1.Button2MouseMove(Sender: TObject;
  Shift: TShiftState; X, Y: Integer);
var
  AreaTop: Integer;
begin
  // қашатын алаң Edit1-ден 8 пиксель төменнен басталады
  AreaTop := Edit1.Top + Edit1.Height + 8;
  // алаңның ішінде кездейсоқ жерге көшу
  Button2.Left := Random(ClientWidth - Button2.Width);
  Button2.Top := AreaTop + Random(ClientHeight - AreaTop - Button2.Height);
end;

procedure TForm1.Edit1Change(Sender: TObject);
begin
  if Trim(Edit1.Text) = '' then
    Caption := 'Қашқын батырма'  // енгізу жолы бос: бастапқы тақырып
  else
    Caption := Edit1.Text;       // форманың тақырыбы
end;

end.

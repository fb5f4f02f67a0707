unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label2: TLabel;
    Edit1: TEdit;
    Label3: TLabel;
    Edit2: TEdit;
    Label4: TLabel;
    Edit3: TEdit;
    Button1: TButton;
    Label1: TLabel;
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

function SolveQuadratic(A, B, C: Double; var X1, X2: Double): Integer;
var
  D: Double;
begin
  D := B * B - 4 * A * C;
  if D < 0 then
    Result := 0
  else if D = 0 then
  begin
    Result := 1;
    X1 := -B / (2 * A);
    X2 := X1;
  end
  else
  begin
    Result := 2;
    X1 := (-B - Sqrt(D)) / (2 * A);
    X2 := (-B + Sqrt(D)) / (2 * A);
  end;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  X1, X2: Double;
begin
  if StrToFloat(Edit1.Text) = 0 then
  begin
    ShowMessage('A нөлге тең болмауы керек');
    Exit;
  end;
  case SolveQuadratic(StrToFloat(Edit1.Text), StrToFloat(Edit2.Text),
    StrToFloat(Edit3.Text), X1, X2) of
    0: Label1.Caption := 'Түбірі жоқ';
    1: Label1.Caption := 'x = ' + FloatToStr(X1);
    2: Label1.Caption := 'x1 = ' + FloatToStr(X1) + ', x2 = ' + FloatToStr(X2);
  end;
end;

end.

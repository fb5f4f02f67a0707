unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Memo1: TMemo;
    Button1: TButton;
    Label1: TLabel;
    Label2: TLabel;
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

const
  Days: array[1..7] of string = ('дүйсенбі', 'сейсенбі', 'сәрсенбі',
    'бейсенбі', 'жұма', 'сенбі', 'жексенбі');

procedure TForm1.Button1Click(Sender: TObject);
var
  T: array[1..7] of Double;
  i, Warm: Integer;
  Sum: Double;
begin
  Sum := 0;
  Warm := 1;
  for i := 1 to 7 do
  begin
    T[i] := StrToFloat(Memo1.Lines[i - 1]);
    Sum := Sum + T[i];
    if T[i] > T[Warm] then
      Warm := i;
  end;
  Label1.Caption := 'Орташа: ' + FormatFloat('0.0', Sum / 7);
  Label2.Caption := 'Ең жылы күн: ' + Days[Warm];
end;

end.

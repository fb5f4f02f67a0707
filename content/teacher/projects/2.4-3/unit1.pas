unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label2: TLabel;
    Edit1: TEdit;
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

procedure DigitsOf(N: Integer; var Count, Sum: Integer);
begin
  N := Abs(N);
  Count := 0;
  Sum := 0;
  repeat
    Sum := Sum + N mod 10;
    N := N div 10;
    Count := Count + 1;
  until N = 0;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  Count, Sum: Integer;
begin
  DigitsOf(StrToInt(Edit1.Text), Count, Sum);
  Label1.Caption := 'Цифрлар саны: ' + IntToStr(Count) +
    ', қосындысы: ' + IntToStr(Sum);
end;

end.

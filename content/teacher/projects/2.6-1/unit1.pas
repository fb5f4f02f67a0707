unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    ListBox1: TListBox;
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

const
  N = 20;
var
  A: array[1..N] of Integer;

procedure TForm1.Button1Click(Sender: TObject);
var
  i, Pos, Neg, Zero: Integer;
begin
  Randomize;
  ListBox1.Clear;
  Pos := 0; Neg := 0; Zero := 0;
  for i := 1 to N do
  begin
    A[i] := Random(101) - 50;  // -50..50
    ListBox1.Items.Add(IntToStr(A[i]));
    if A[i] > 0 then
      Pos := Pos + 1
    else if A[i] < 0 then
      Neg := Neg + 1
    else
      Zero := Zero + 1;
  end;
  Label1.Caption := Format('Оң: %d, теріс: %d, нөл: %d', [Pos, Neg, Zero]);
end;

end.

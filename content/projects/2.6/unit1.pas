unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    ListBox1: TListBox;
    Button1: TButton;
    Button2: TButton;
    Button3: TButton;
    Label1: TLabel;
    Edit1: TEdit;
    Button4: TButton;
    Label2: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure Button3Click(Sender: TObject);
    procedure Button4Click(Sender: TObject);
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
  N = 15;                     // оқушылар саны
var
  A: array[1..N] of Integer;  // ұпайлар

procedure TForm1.Button1Click(Sender: TObject);
var
  i: Integer;
begin
  Randomize;
  ListBox1.Clear;
  for i := 1 to N do
  begin
    A[i] := Random(101);  // 0..100
    ListBox1.Items.Add(IntToStr(i) + '. ' +
      IntToStr(A[i]));
  end;
end;

procedure TForm1.Button2Click(Sender: TObject);
var
  i, Sum, Max, Min, IMax, Passed: Integer;
begin
  Sum := 0;
  Max := A[1];  IMax := 1;
  Min := A[1];
  Passed := 0;
  for i := 1 to N do
  begin
    Sum := Sum + A[i];
    if A[i] > Max then
    begin
      Max := A[i];
      IMax := i;
    end;
    if A[i] < Min then
      Min := A[i];
    if A[i] >= 50 then
      Passed := Passed + 1;
  end;
  Label1.Caption :=
    'Қосынды: ' + IntToStr(Sum) + #13 +
    'Орташа: ' + FormatFloat('0.0', Sum / N) + #13 +
    'Ең үлкені: ' + IntToStr(Max) +
      ' (' + IntToStr(IMax) + '-оқушы)' + #13 +
    'Ең кішісі: ' + IntToStr(Min) + #13 +
    'Өткендер: ' + IntToStr(Passed);
end;

procedure TForm1.Button3Click(Sender: TObject);
var
  i, k, Tmp: Integer;
begin
  for k := 1 to N - 1 do
    for i := 1 to N - k do
      if A[i] > A[i + 1] then
      begin
        Tmp := A[i];
        A[i] := A[i + 1];
        A[i + 1] := Tmp;
      end;
  ListBox1.Clear;
  for i := 1 to N do
    ListBox1.Items.Add(IntToStr(i) + '. ' +
      IntToStr(A[i]));
end;

procedure TForm1.Button4Click(Sender: TObject);
var
  i, X, First, Count: Integer;
begin
  X := StrToInt(Edit1.Text);
  First := 0;
  Count := 0;
  for i := 1 to N do
    if A[i] = X then
    begin
      Count := Count + 1;
      if First = 0 then
        First := i;
    end;
  if Count = 0 then
    Label2.Caption := 'Мұндай ұпай жоқ'
  else
    Label2.Caption := 'Орны: ' + IntToStr(First) +
      ', саны: ' + IntToStr(Count);
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    ListBox1: TListBox;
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

function Fibonacci(N: Integer): TArray<Int64>;
var
  i: Integer;
begin
  SetLength(Result, N);
  for i := 0 to High(Result) do
    if i < 2 then
      Result[i] := i  // F[0] = 0, F[1] = 1
    else
      Result[i] := Result[i - 1] + Result[i - 2];
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  F: TArray<Int64>;
  i: Integer;
begin
  F := Fibonacci(StrToInt(Edit1.Text));
  ListBox1.Clear;
  for i := 0 to High(F) do
    ListBox1.Items.Add(IntToStr(F[i]));
end;

end.

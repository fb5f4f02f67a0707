unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Grids;

type
  TForm1 = class(TForm)
    Button1: TButton;
    StringGrid1: TStringGrid;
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

procedure TForm1.Button1Click(Sender: TObject);
var
  i, j: Integer;
begin
  StringGrid1.ColCount := 11;
  StringGrid1.RowCount := 11;
  for i := 1 to 10 do
  begin
    StringGrid1.Cells[i, 0] := IntToStr(i);  // бірінші жол
    StringGrid1.Cells[0, i] := IntToStr(i);  // бірінші баған
  end;
  for i := 1 to 10 do
    for j := 1 to 10 do
      StringGrid1.Cells[j, i] := IntToStr(i * j);
end;

end.

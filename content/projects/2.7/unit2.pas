unit Unit2;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm2 = class(TForm)
    PaintBox1: TPaintBox;
    Button1: TButton;
    Label1: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Label1Click(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
  private
    procedure DrawHouse(X, Y: Integer);
  public
    { Public declarations }
  end;

var
  Form2: TForm2;

implementation

{$R *.lfm}

uses Unit3;

procedure TForm2.DrawHouse(X, Y: Integer);
begin
  with PaintBox1.Canvas do
  begin
    Rectangle(X, Y, X + 60, Y - 40);  // қабырғалар
    MoveTo(X, Y - 40);                // шатыр
    LineTo(X + 30, Y - 50);
    LineTo(X + 60, Y - 40);
    Rectangle(X + 22, Y - 31, X + 38, Y - 9);  // терезе
  end;
end;

procedure TForm2.Button1Click(Sender: TObject);
var
  i, j: Integer;
begin
  for i := 1 to 6 do    // бағандар
    for j := 1 to 5 do  // жолдар
      DrawHouse(80 * i, 80 * j);
end;

procedure TForm2.Label1Click(Sender: TObject);
begin
  Form3.ShowModal;
end;

procedure TForm2.FormClose(Sender: TObject;
  var CloseAction: TCloseAction);
begin
  Application.Terminate;  // бағдарламаны аяқтау
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    Memo1: TMemo;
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

procedure DrawLine(Ch: Char; N: Integer);
var
  S: string;
  i: Integer;
begin
  S := '';
  for i := 1 to N do
    S := S + Ch;
  Form1.Memo1.Lines.Add(S);
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  i: Integer;
begin
  Memo1.Clear;
  for i := 1 to 4 do
    DrawLine('*', i);
end;

end.

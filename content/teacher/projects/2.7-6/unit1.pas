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
    Button1: TButton;
    Label1: TLabel;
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

function Gcd(A, B: Integer): Integer;
begin
  Form1.Memo1.Lines.Add('Gcd(' + IntToStr(A) + ', ' + IntToStr(B) + ')');
  if B = 0 then
    Result := A                  // тоқтау шарты
  else
    Result := Gcd(B, A mod B);   // өзін-өзі шақыру
end;

procedure Reduce(var P, Q: Integer);
var
  D: Integer;
begin
  D := Gcd(P, Q);
  P := P div D;
  Q := Q div D;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  P, Q: Integer;
begin
  Memo1.Clear;
  P := StrToInt(Edit1.Text);
  Q := StrToInt(Edit2.Text);
  Reduce(P, Q);
  Label1.Caption := IntToStr(P) + '/' + IntToStr(Q);
end;

end.

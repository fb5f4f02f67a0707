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

function Gcd(A, B: Integer; Steps: TStrings): Integer;
var
  R: Integer;
begin
  repeat
    Steps.Add(IntToStr(A) + ' және ' + IntToStr(B));
    R := A mod B;
    A := B;
    B := R;
  until B = 0;
  Result := A;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  A, B, D: Integer;
begin
  A := StrToInt(Edit1.Text);
  B := StrToInt(Edit2.Text);
  Memo1.Clear;
  D := Gcd(A, B, Memo1.Lines);
  Label1.Caption := 'ЕҮОБ = ' + IntToStr(D) +
    ', ЕКОЕ = ' + IntToStr(A div D * B);
end;

end.

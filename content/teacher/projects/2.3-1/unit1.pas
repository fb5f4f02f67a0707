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

function BiggerText(A, B: Integer): string;
begin
  if A > B then
    Result := IntToStr(A)
  else if B > A then
    Result := IntToStr(B)
  else
    Result := 'Сандар тең';
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := BiggerText(StrToInt(Edit1.Text), StrToInt(Edit2.Text));
end;

end.

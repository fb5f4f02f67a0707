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

function CountChar(const S: UnicodeString; C: WideChar): Integer;
var
  i: Integer;
begin
  Result := 0;
  for i := 1 to Length(S) do
    if S[i] = C then
      Result := Result + 1;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  // Edit2-нің Text қасиетіне жобалау кезінде «а» жазылған
  if Edit2.Text <> '' then
    Label1.Caption := IntToStr(CountChar(UTF8Decode(Edit1.Text), UTF8Decode(Edit2.Text)[1]));
end;

end.

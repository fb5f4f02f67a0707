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

function IsLeap(Year: Integer): Boolean;
begin
  Result := ((Year mod 4 = 0) and (Year mod 100 <> 0)) or (Year mod 400 = 0);
end;

function DaysInMonth(Year, Month: Integer): Integer;
begin
  case Month of
    1, 3, 5, 7, 8, 10, 12: Result := 31;
    4, 6, 9, 11: Result := 30;
    2: if IsLeap(Year) then
         Result := 29
       else
         Result := 28;
  else
    Result := 0;  // мұндай ай жоқ
  end;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  Days: Integer;
begin
  Days := DaysInMonth(StrToInt(Edit1.Text), StrToInt(Edit2.Text));
  if Days = 0 then
    Label1.Caption := 'Ай нөмірі 1 мен 12 аралығында болуы керек'
  else
    Label1.Caption := IntToStr(Days) + ' күн';
end;

end.

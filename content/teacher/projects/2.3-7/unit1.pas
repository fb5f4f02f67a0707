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

function BmiText(Bmi: Double): string;
begin
  if Bmi < 18.5 then
    Result := 'Салмақ жетіспейді'
  else if Bmi < 25 then
    Result := 'Қалыпты салмақ'
  else if Bmi < 30 then
    Result := 'Артық салмақ'
  else
    Result := 'Семіздік';
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  Mass, Height, Bmi: Double;
begin
  Mass := StrToFloat(Edit1.Text);
  Height := StrToFloat(Edit2.Text);
  if Height <= 0 then
  begin
    ShowMessage('Бойды метрмен, нөлден үлкен етіп енгізіңіз');
    Exit;
  end;
  Bmi := Mass / Sqr(Height);
  Label1.Caption := FormatFloat('0.0', Bmi) + ' — ' + BmiText(Bmi);
  if BmiText(Bmi) = 'Қалыпты салмақ' then
    Label1.Font.Color := clGreen
  else
    Label1.Font.Color := clRed;
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label5: TLabel;
    Edit1: TEdit;
    Label6: TLabel;
    Edit2: TEdit;
    Label7: TLabel;
    Edit3: TEdit;
    Button1: TButton;
    Label1: TLabel;
    Label2: TLabel;
    Button2: TButton;
    Label3: TLabel;
    Label4: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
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
  Sum, Usd, Eur: Currency;
begin
  Sum := StrToCurr(Edit1.Text);
  Usd := StrToCurr(Edit2.Text);  // 1 доллардың бағамы
  Eur := StrToCurr(Edit3.Text);  // 1 еуроның бағамы
  Label1.Caption := FormatFloat('#,##0.00', Sum / Usd) + ' $';
  Label2.Caption := FormatFloat('#,##0.00', Sum / Eur) + ' €';
end;

procedure TForm1.Button2Click(Sender: TObject);
var
  D: Double;
  C: Currency;
  i: Integer;
begin
  D := 0;
  C := 0;
  for i := 1 to 10 do
  begin
    D := D + 0.1;
    C := C + 0.1;
  end;
  if D = 1 then Label3.Caption := 'Double: 1-ге тең' else Label3.Caption := 'Double: 1-ге тең емес';
  if C = 1 then Label4.Caption := 'Currency: 1-ге тең' else Label4.Caption := 'Currency: 1-ге тең емес';
end;

end.

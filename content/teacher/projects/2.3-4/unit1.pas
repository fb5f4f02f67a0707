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
    RadioGroup1: TRadioGroup;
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
  A, B: Double;
begin
  A := StrToFloat(Edit1.Text);
  B := StrToFloat(Edit2.Text);
  case RadioGroup1.ItemIndex of
    0: Label1.Caption := FloatToStr(A + B);
    1: Label1.Caption := FloatToStr(A - B);
    2: Label1.Caption := FloatToStr(A * B);
    3: if B = 0 then
         ShowMessage('Нөлге бөлуге болмайды!')
       else
         Label1.Caption := FloatToStr(A / B);
  else
    ShowMessage('Амалды таңдаңыз');
  end;
end;

end.

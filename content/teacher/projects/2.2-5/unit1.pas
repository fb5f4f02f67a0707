unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label3: TLabel;
    Edit1: TEdit;
    Label4: TLabel;
    Edit2: TEdit;
    Button1: TButton;
    Label1: TLabel;
    Label2: TLabel;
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
  try
    A := StrToFloat(Edit1.Text);
    B := StrToFloat(Edit2.Text);
  except
    on EConvertError do
    begin
      ShowMessage('Сан енгізіңіз!');
      Exit;
    end;
  end;
  Label1.Caption := 'Ауданы: ' + FormatFloat('0.##', A * B);
  Label2.Caption := 'Периметрі: ' + FormatFloat('0.##', 2 * (A + B));
end;

end.

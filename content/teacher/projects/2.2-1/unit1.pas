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
    Button1: TButton;
    Label1: TLabel;
    Label2: TLabel;
    Label3: TLabel;
    Label4: TLabel;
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
  A, B: Integer;
begin
  A := StrToInt(Edit1.Text);
  B := StrToInt(Edit2.Text);
  Label1.Caption := 'Қосынды: ' + IntToStr(A + B);
  Label2.Caption := 'Айырма: ' + IntToStr(A - B);
  Label3.Caption := 'Көбейтінді: ' + IntToStr(A * B);
  if B = 0 then
    Label4.Caption := 'Нөлге бөлуге болмайды'
  else
    Label4.Caption := IntToStr(A) + ' div ' + IntToStr(B) + ' = ' + IntToStr(A div B) +
      ', mod = ' + IntToStr(A mod B);
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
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

uses Unit2, Unit3;

const
  RightAnswer = 'ShowModal';

procedure TForm1.Button1Click(Sender: TObject);
begin
  Form2.Edit1.Clear;  // алдыңғы жауапты өшіру
  if Form2.ShowModal = mrOk then
  begin
    if AnsiUpperCase(Trim(Form2.Edit1.Text)) = AnsiUpperCase(RightAnswer) then
      Form3.Label1.Caption := 'Дұрыс!'
    else
      Form3.Label1.Caption := 'Қате, дұрыс жауабы: ' + RightAnswer;
    Form3.Show;
  end;
end;

end.

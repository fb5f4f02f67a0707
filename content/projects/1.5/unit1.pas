unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Button1: TButton;
    Button2: TButton;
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

uses Unit2;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Form2.Edit1.Clear;  // анкетаны тазалау
  Form2.Edit2.Clear;
  if Form2.ShowModal = mrOk then
    Label1.Caption := 'Сәлем, ' + Trim(Form2.Edit1.Text) +
      '! Сен ' + Trim(Form2.Edit2.Text) + '-сыныпта оқисың.'
  else
    Label1.Caption := 'Анкета толтырылмады.';
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Close;
end;

end.

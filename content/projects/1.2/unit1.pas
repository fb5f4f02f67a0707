unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  Buttons;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    CheckBox1: TCheckBox;
    Button1: TButton;
    Panel1: TPanel;
    Label2: TLabel;
    BitBtn1: TBitBtn;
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
  S: string;
begin
  S := Trim(Edit1.Text);          // шеттегі бос орындарсыз
  if S = '' then
    Label2.Caption := 'Алдымен атыңызды жазыңыз.'
  else
  begin
    if CheckBox1.Checked then
      S := AnsiUpperCase(S);      // бас әріптерге айналдыру
    Label2.Caption := 'Сәлем, ' + S + '!';
  end;
end;

end.

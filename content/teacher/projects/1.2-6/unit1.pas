unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    GroupBox1: TGroupBox;
    Edit1: TEdit;
    Edit2: TEdit;
    GroupBox2: TGroupBox;
    RadioButton1: TRadioButton;
    RadioButton2: TRadioButton;
    GroupBox3: TGroupBox;
    CheckBox1: TCheckBox;
    CheckBox2: TCheckBox;
    CheckBox3: TCheckBox;
    Button1: TButton;
    Memo1: TMemo;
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
begin
  Memo1.Lines.Clear;
  Memo1.Lines.Add('Аты: ' + Edit1.Text);
  Memo1.Lines.Add('Тегі: ' + Edit2.Text);
  if RadioButton1.Checked then
    Memo1.Lines.Add('Жынысы: ' + RadioButton1.Caption)
  else if RadioButton2.Checked then
    Memo1.Lines.Add('Жынысы: ' + RadioButton2.Caption)
  else
    Memo1.Lines.Add('Жынысы: көрсетілмеген');
  Memo1.Lines.Add('Хоббиі:');
  if CheckBox1.Checked then
    Memo1.Lines.Add('  ' + CheckBox1.Caption);
  if CheckBox2.Checked then
    Memo1.Lines.Add('  ' + CheckBox2.Caption);
  if CheckBox3.Checked then
    Memo1.Lines.Add('  ' + CheckBox3.Caption);
end;

end.

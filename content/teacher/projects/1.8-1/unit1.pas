unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    CheckBox1: TCheckBox;
    CheckBox2: TCheckBox;
    CheckBox3: TCheckBox;
    procedure CheckBox1Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.CheckBox1Click(Sender: TObject);
var
  S: TFontStyles;
begin
  S := [];
  if CheckBox1.Checked then
    S := S + [fsBold];
  if CheckBox2.Checked then
    S := S + [fsItalic];
  if CheckBox3.Checked then
    S := S + [fsUnderline];
  Label1.Font.Style := S;
end;

end.

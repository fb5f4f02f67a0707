unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  Buttons;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    edtName: TEdit;
    Label3: TLabel;
    edtClass: TEdit;
    chkUpper: TCheckBox;
    btnHello: TButton;
    Panel1: TPanel;
    lblResult: TLabel;
    BitBtn1: TBitBtn;
    procedure btnHelloClick(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.btnHelloClick(Sender: TObject);
var
  S, C: string;
begin
  S := Trim(edtName.Text);
  C := Trim(edtClass.Text);
  if S = '' then
    lblResult.Caption := 'Алдымен атыңызды жазыңыз.'
  else if C = '' then
    lblResult.Caption := 'Сыныбыңызды жазыңыз.'
  else
  begin
    if chkUpper.Checked then
      S := AnsiUpperCase(S);
    lblResult.Caption := 'Сәлем, ' + S + '! Сен ' + C + '-сыныпта оқисың.';
  end;
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Label1: TLabel;
    procedure Edit1KeyPress(Sender: TObject; var Key: Char);
    procedure Edit1Change(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.Edit1KeyPress(Sender: TObject; var Key: Char);
begin
  // цифрлар мен Backspace (#8) ғана өтеді
  if not (Key in ['0'..'9', #8]) then
    Key := #0;
end;

procedure TForm1.Edit1Change(Sender: TObject);
begin
  Label1.Caption := 'Таңбалар саны: ' + IntToStr(Length(Edit1.Text));
end;

end.

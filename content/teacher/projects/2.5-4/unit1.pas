unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label2: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    Label1: TLabel;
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

function WordCount(const S: string): Integer;
var
  i: Integer;
begin
  Result := 0;
  for i := 1 to Length(S) do
    if (S[i] <> ' ') and ((i = 1) or (S[i - 1] = ' ')) then
      Result := Result + 1;  // жаңа сөз басталды
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := 'Сөздер саны: ' + IntToStr(WordCount(Edit1.Text));
end;

end.

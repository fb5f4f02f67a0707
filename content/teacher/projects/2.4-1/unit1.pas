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
    ListBox1: TListBox;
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

procedure TForm1.Button1Click(Sender: TObject);
var
  N, i, S: Integer;
begin
  N := StrToInt(Edit1.Text);
  ListBox1.Clear;
  S := 0;
  for i := 1 to N do
    if i mod 2 = 0 then
    begin
      ListBox1.Items.Add(IntToStr(i));
      S := S + i;
    end;
  Label1.Caption := 'Қосынды: ' + IntToStr(S);
end;

end.

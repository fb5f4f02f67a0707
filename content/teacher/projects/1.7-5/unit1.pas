unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Button1: TButton;
    Label1: TLabel;
    Image1: TImage;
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

const
  Password = 'delphi7';
var
  Tries: Integer = 3;  // қалған талпыныстар

procedure TForm1.Button1Click(Sender: TObject);
begin
  if Edit1.Text = Password then
  begin
    Label1.Caption := 'Қош келдіңіз!';
    Image1.Visible := True;
    Exit;
  end;
  Dec(Tries);
  Edit1.Clear;
  if Tries > 0 then
  begin
    Label1.Caption := 'Құпия сөз қате. Қалған талпыныс: ' + IntToStr(Tries);
    Edit1.SetFocus;
  end
  else
  begin
    Label1.Caption := 'Талпыныстар бітті.';
    Edit1.Enabled := False;
    Button1.Enabled := False;
  end;
end;

end.

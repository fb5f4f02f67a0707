unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Shape1: TShape;
    Label1: TLabel;
    Button3: TButton;
    Button4: TButton;
    procedure Button3Click(Sender: TObject);
    procedure Button4Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.Button3Click(Sender: TObject);
begin
  Label1.Font.Size := Label1.Font.Size + 2;
  if Label1.Font.Size >= 30 then
    Button3.Enabled := False;  // бұдан үлкен болмайды
  Button4.Enabled := True;     // енді кішірейтуге болады
end;

procedure TForm1.Button4Click(Sender: TObject);
begin
  Label1.Font.Size := Label1.Font.Size - 2;
  if Label1.Font.Size <= 8 then
    Button4.Enabled := False;  // бұдан кіші болмайды
  Button3.Enabled := True;     // енді үлкейтуге болады
end;

end.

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

function SingleSpaces(S: string): string;
var
  p: Integer;
begin
  S := Trim(S);
  p := Pos('  ', S);
  while p > 0 do
  begin
    Delete(S, p, 1);
    p := Pos('  ', S);
  end;
  Result := S;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Edit1.Text := SingleSpaces(Edit1.Text);
end;

end.

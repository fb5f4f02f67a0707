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

function MarkOf(Points: Integer): string;
begin
  case Points of
    85..100: Result := '5';
    70..84: Result := '4';
    50..69: Result := '3';
    0..49: Result := '2';
  else
    Result := 'Балл 0 мен 100 аралығында болуы керек';
  end;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := MarkOf(StrToInt(Edit1.Text));
end;

end.

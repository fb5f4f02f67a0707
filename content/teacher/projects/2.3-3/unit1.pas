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

function DayName(N: Integer): string;
begin
  case N of
    1: Result := 'дүйсенбі';
    2: Result := 'сейсенбі';
    3: Result := 'сәрсенбі';
    4: Result := 'бейсенбі';
    5: Result := 'жұма';
    6: Result := 'сенбі';
    7: Result := 'жексенбі';
  else
    Result := 'Мұндай күн жоқ';
  end;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := DayName(StrToInt(Edit1.Text));
end;

end.

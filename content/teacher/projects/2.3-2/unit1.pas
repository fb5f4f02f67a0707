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

function AgeText(Age: Integer): string;
begin
  if Age < 7 then
    Result := 'Мектепке әлі ерте'
  else if (Age >= 7) and (Age <= 17) then
    Result := 'Мектеп оқушысы'
  else
    Result := 'Мектепті бітірген';
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := AgeText(StrToInt(Edit1.Text));
end;

end.

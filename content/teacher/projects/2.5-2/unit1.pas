unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label2: TLabel;
    Edit1: TEdit;
    Label3: TLabel;
    Edit2: TEdit;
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

function ShortName(const FirstName, LastName: UnicodeString): UnicodeString;
begin
  Result := LastName + ' ' + Copy(FirstName, 1, 1) + '.';
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Label1.Caption := UTF8Encode(ShortName(UTF8Decode(Trim(Edit1.Text)),
    UTF8Decode(Trim(Edit2.Text))));
end;

end.

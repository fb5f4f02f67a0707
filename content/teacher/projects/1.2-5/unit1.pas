unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    procedure FormCreate(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.FormCreate(Sender: TObject);
var
  B: TButton;
begin
  B := TButton.Create(Self);
  B.Parent := Self;
  B.Caption := 'Бірінші';
  B.Left := 16;
  B.Top := 16;
  B := TButton.Create(Self);
  B.Parent := Self;
  B.Caption := 'Екінші';
  B.Left := 16;
  B.Top := 48;   // 16 + 32
  B := TButton.Create(Self);
  B.Parent := Self;
  B.Caption := 'Үшінші';
  B.Left := 16;
  B.Top := 80;   // 48 + 32
end;

end.

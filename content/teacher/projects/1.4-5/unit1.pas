unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Button1: TButton;
    Button2: TButton;
    Label2: TLabel;
    Edit1: TEdit;
    Label3: TLabel;
    procedure FormCreate(Sender: TObject);
    procedure Button1Click(Sender: TObject);
    procedure Button2MouseMove(Sender: TObject; Shift: TShiftState;
      X, Y: Integer);
    procedure Edit1Change(Sender: TObject);
    procedure Button2Click(Sender: TObject);
  private
    Count: Integer;   // «Бас мені!» неше рет басылды
    Tries: Integer;   // меңзер қашқын батырмаға неше рет тиді
    Caught: Boolean;  // қашқын батырма ұсталды ма
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.FormCreate(Sender: TObject);
begin
  Randomize;
  Count := 0;
  Tries := 0;
  Caught := False;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  Count := Count + 1;
  Label1.Caption := 'Басылды: ' + IntToStr(Count);
end;

procedure TForm1.Button2MouseMove(Sender: TObject;
  Shift: TShiftState; X, Y: Integer);
var
  AreaTop: Integer;
begin
  if not Caught then  // ұсталған батырма енді қашпайды
  begin
    Tries := Tries + 1;
    Label3.Caption := 'Әрекеттер саны: ' + IntToStr(Tries);
    AreaTop := Edit1.Top + Edit1.Height + 8;
    Button2.Left := Random(ClientWidth - Button2.Width);
    Button2.Top := AreaTop + Random(ClientHeight - AreaTop - Button2.Height);
  end;
end;

procedure TForm1.Edit1Change(Sender: TObject);
begin
  if Trim(Edit1.Text) = '' then
    Caption := 'Қашқын батырма'  // енгізу жолы бос: бастапқы тақырып
  else
    Caption := Edit1.Text;       // форманың тақырыбы
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Caught := True;
  Button2.Caption := 'Ұстадың!';
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    Button2: TButton;
    ListBox1: TListBox;
    Label1: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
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
  F: TextFile;
  i: Integer;
begin
  AssignFile(F, 'squares.txt');
  Rewrite(F);
  for i := 1 to 20 do
    WriteLn(F, i, ' ', i * i);
  CloseFile(F);
end;

procedure TForm1.Button2Click(Sender: TObject);
var
  F: TextFile;
  S: string;
begin
  if not FileExists('squares.txt') then
  begin
    ShowMessage('Алдымен файлды жазыңыз');
    Exit;
  end;
  ListBox1.Clear;
  AssignFile(F, 'squares.txt');
  Reset(F);
  while not Eof(F) do
  begin
    ReadLn(F, S);
    ListBox1.Items.Add(S);
  end;
  CloseFile(F);
  Label1.Caption := 'Оқылған жолдар: ' + IntToStr(ListBox1.Items.Count);
end;

end.

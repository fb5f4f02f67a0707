unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    Button2: TButton;
    Memo1: TMemo;
    OpenDialog1: TOpenDialog;
    SaveDialog1: TSaveDialog;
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
  S, Longest: string;
  Count, Empty: Integer;
begin
  if not OpenDialog1.Execute then
    Exit;
  Count := 0;
  Empty := 0;
  Longest := '';
  AssignFile(F, OpenDialog1.FileName);
  Reset(F);
  while not Eof(F) do
  begin
    ReadLn(F, S);
    Count := Count + 1;
    if Trim(S) = '' then
      Empty := Empty + 1;
    if Length(S) > Length(Longest) then
      Longest := S;
  end;
  CloseFile(F);
  Memo1.Lines.Clear;
  Memo1.Lines.Add('Файл: ' + ExtractFileName(OpenDialog1.FileName));
  Memo1.Lines.Add('Жолдар саны: ' + IntToStr(Count));
  Memo1.Lines.Add('Бос жолдар: ' + IntToStr(Empty));
  Memo1.Lines.Add('Ең ұзын жол (' + IntToStr(Length(Longest)) + ' таңба): ' + Longest);
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  if Memo1.Lines.Count = 0 then
    ShowMessage('Алдымен файлды ашыңыз')
  else if SaveDialog1.Execute then
    Memo1.Lines.SaveToFile(SaveDialog1.FileName);
end;

end.

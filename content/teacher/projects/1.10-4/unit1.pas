unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Button1: TButton;
    Button2: TButton;
    Memo1: TMemo;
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

const
  DiaryFile = 'diary.txt';

procedure TForm1.Button1Click(Sender: TObject);
var
  F: TextFile;
begin
  if Trim(Edit1.Text) = '' then
  begin
    ShowMessage('Жазба бос');
    Exit;
  end;
  AssignFile(F, DiaryFile);
  if FileExists(DiaryFile) then
    Append(F)    // бұрынғы жазбалар сақталады
  else
    Rewrite(F);  // бірінші жазба файлды жасайды
  WriteLn(F, DateToStr(Date) + ' ' + Edit1.Text);
  CloseFile(F);
  Edit1.Clear;
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  if FileExists(DiaryFile) then
    Memo1.Lines.LoadFromFile(DiaryFile)
  else
    ShowMessage('Күнделік әлі бос');
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Memo1: TMemo;
    Button1: TButton;
    Button2: TButton;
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
begin
  Memo1.Lines.SaveToFile('note.txt');
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  if FileExists('note.txt') then
    Memo1.Lines.LoadFromFile('note.txt')
  else
    ShowMessage('Файл әлі жасалмаған');
end;

end.

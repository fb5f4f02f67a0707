unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    lblWord1: TLabel;
    Edit1: TEdit;
    Edit2: TEdit;
    Edit3: TEdit;
    Edit4: TEdit;
    lblWord2: TLabel;
    Edit5: TEdit;
    Edit6: TEdit;
    Edit7: TEdit;
    Edit8: TEdit;
    Edit9: TEdit;
    Edit10: TEdit;
    lblWord3: TLabel;
    Edit11: TEdit;
    Edit12: TEdit;
    Edit13: TEdit;
    Edit14: TEdit;
    Edit15: TEdit;
    Label1: TLabel;
    Memo1: TMemo;
    Button1: TButton;
    Button2: TButton;
    Label2: TLabel;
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

function WordIs(const Cells: array of TEdit; const Word: string): Boolean;
var
  i: Integer;
begin
  Result := True;
  for i := 0 to High(Cells) do
    if AnsiUpperCase(Cells[i].Text) <> AnsiUpperCase(Copy(Word, i + 1, 1)) then
      Result := False;
end;

procedure CheckWord(const Cells: array of TEdit; const Word: string);
var
  i: Integer;
begin
  for i := 0 to High(Cells) do
    if WordIs(Cells, Word) then
    begin
      Cells[i].ReadOnly := True;
      Cells[i].Color := clSkyBlue;
    end
    else
      Cells[i].Text := '';
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  CheckWord([Edit1, Edit2, Edit3, Edit4], 'JOBA');
  CheckWord([Edit5, Edit6, Edit7, Edit8, Edit9, Edit10], 'MODULE');
  CheckWord([Edit11, Edit12, Edit13, Edit14, Edit15], 'FORMA');
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Button1Click(Sender);  // алдымен сөздерді тексереміз
  if Edit1.ReadOnly and Edit5.ReadOnly and Edit11.ReadOnly then
    Label2.Caption := 'Құттықтаймыз! Кілт сөз табылды.'
  else
    Label2.Caption := '';
end;

end.

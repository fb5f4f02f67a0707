unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, Menus,
  ComCtrls;

type
  TForm1 = class(TForm)
    Memo1: TMemo;
    MainMenu1: TMainMenu;
    mnuFile: TMenuItem;
    mnuNew: TMenuItem;
    mnuOpen: TMenuItem;
    mnuSave: TMenuItem;
    mnuSaveAs: TMenuItem;
    mnuNumbered: TMenuItem;
    N1: TMenuItem;
    mnuExit: TMenuItem;
    mnuFormat: TMenuItem;
    mnuFont: TMenuItem;
    mnuColor: TMenuItem;
    StatusBar1: TStatusBar;
    OpenDialog1: TOpenDialog;
    SaveDialog1: TSaveDialog;
    FontDialog1: TFontDialog;
    ColorDialog1: TColorDialog;
    procedure mnuNewClick(Sender: TObject);
    procedure mnuOpenClick(Sender: TObject);
    procedure mnuSaveAsClick(Sender: TObject);
    procedure mnuSaveClick(Sender: TObject);
    procedure mnuNumberedClick(Sender: TObject);
    procedure mnuExitClick(Sender: TObject);
    procedure mnuFontClick(Sender: TObject);
    procedure mnuColorClick(Sender: TObject);
    procedure FormCloseQuery(Sender: TObject; var CanClose: Boolean);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

var
  CurrentFile: string;  // ашық файлдың толық аты

procedure TForm1.mnuNewClick(Sender: TObject);
begin
  Memo1.Clear;
  Memo1.Modified := False;
  CurrentFile := '';
  Caption := 'Мәтін өңдегіш — жаңа мәтін';
  StatusBar1.SimpleText := '';
end;

procedure TForm1.mnuOpenClick(Sender: TObject);
begin
  if OpenDialog1.Execute then
  begin
    Memo1.Lines.LoadFromFile(OpenDialog1.FileName);
    Memo1.Modified := False;
    CurrentFile := OpenDialog1.FileName;
    Caption := 'Мәтін өңдегіш — ' +
      ExtractFileName(CurrentFile);
    StatusBar1.SimpleText := CurrentFile;
  end;
end;

procedure TForm1.mnuSaveAsClick(Sender: TObject);
begin
  if SaveDialog1.Execute then
  begin
    Memo1.Lines.SaveToFile(SaveDialog1.FileName);
    CurrentFile := SaveDialog1.FileName;  // файл жазылғаннан кейін ғана
    Memo1.Modified := False;
    Caption := 'Мәтін өңдегіш — ' +
      ExtractFileName(CurrentFile);
    StatusBar1.SimpleText := CurrentFile;
  end;
end;

procedure TForm1.mnuSaveClick(Sender: TObject);
begin
  if CurrentFile = '' then
    mnuSaveAsClick(Sender)
  else
  begin
    Memo1.Lines.SaveToFile(CurrentFile);
    Memo1.Modified := False;
  end;
end;

procedure TForm1.mnuNumberedClick(Sender: TObject);
var
  F: TextFile;
  i: Integer;
begin
  if not SaveDialog1.Execute then
    Exit;  // пайдаланушы бас тартты
  AssignFile(F, SaveDialog1.FileName);
  Rewrite(F);
  SetTextCodePage(F, CP_UTF8);  // қазақ әріптері сақталсын
  for i := 0 to Memo1.Lines.Count - 1 do
    WriteLn(F, IntToStr(i + 1) + '. ' + Memo1.Lines[i]);
  CloseFile(F);
  ShowMessage('Жазылған жолдар: ' +
    IntToStr(Memo1.Lines.Count));
end;

procedure TForm1.mnuExitClick(Sender: TObject);
begin
  Close;
end;

procedure TForm1.mnuFontClick(Sender: TObject);
begin
  FontDialog1.Font := Memo1.Font;
  if FontDialog1.Execute then
    Memo1.Font := FontDialog1.Font;
end;

procedure TForm1.mnuColorClick(Sender: TObject);
begin
  ColorDialog1.Color := Memo1.Color;
  if ColorDialog1.Execute then
    Memo1.Color := ColorDialog1.Color;
end;

procedure TForm1.FormCloseQuery(Sender: TObject;
  var CanClose: Boolean);
begin
  if not Memo1.Modified then
    Exit;
  case MessageDlg('Мәтін өзгертілді. Сақталсын ба?',
    mtConfirmation, [mbYes, mbNo, mbCancel], 0) of
    mrYes:
      begin
        mnuSaveClick(Sender);
        // сақтау терезесінде бас тартса, жабылмайды
        CanClose := not Memo1.Modified;
      end;
    mrCancel:
      CanClose := False;
  end;
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  ComCtrls, ExtDlgs;

type
  TForm1 = class(TForm)
    Button1: TButton;
    ListBox1: TListBox;
    Image1: TImage;
    StatusBar1: TStatusBar;
    OpenPictureDialog1: TOpenPictureDialog;
    procedure Button1Click(Sender: TObject);
    procedure ListBox1DblClick(Sender: TObject);
    procedure FormCreate(Sender: TObject);
    procedure FormClose(Sender: TObject; var Action: TCloseAction);
  private
    procedure OpenPicture(const FileName: string);
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

function HistoryFile: string;
begin
  Result := ExtractFilePath(Application.ExeName) + 'history.txt';
end;

procedure TForm1.OpenPicture(const FileName: string);
begin
  Image1.Picture.LoadFromFile(FileName);
  StatusBar1.SimpleText := FileName;
  if ListBox1.Items.IndexOf(FileName) < 0 then
    ListBox1.Items.Add(FileName);
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  if OpenPictureDialog1.Execute then
    OpenPicture(OpenPictureDialog1.FileName);
end;

procedure TForm1.ListBox1DblClick(Sender: TObject);
var
  Name: string;
begin
  if ListBox1.ItemIndex < 0 then
    Exit;
  Name := ListBox1.Items[ListBox1.ItemIndex];
  if FileExists(Name) then
    OpenPicture(Name)
  else
    ShowMessage('Файл табылмады: ' + Name);
end;

procedure TForm1.FormCreate(Sender: TObject);
begin
  if FileExists(HistoryFile) then
    ListBox1.Items.LoadFromFile(HistoryFile);
end;

procedure TForm1.FormClose(Sender: TObject; var Action: TCloseAction);
begin
  ListBox1.Items.SaveToFile(HistoryFile);
end;

end.

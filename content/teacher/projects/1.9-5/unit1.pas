unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, Menus,
  ComCtrls;

type
  TForm1 = class(TForm)
    MainMenu1: TMainMenu;
    mnuFile: TMenuItem;
    mnuNew: TMenuItem;
    N1: TMenuItem;
    mnuExit: TMenuItem;
    mnuEdit: TMenuItem;
    mnuCut: TMenuItem;
    mnuCopy: TMenuItem;
    mnuPaste: TMenuItem;
    N2: TMenuItem;
    mnuSelectAll: TMenuItem;
    mnuFormat: TMenuItem;
    mnuWrap: TMenuItem;
    mnuBold: TMenuItem;
    mnuHelp: TMenuItem;
    mnuAbout: TMenuItem;
    PopupMenu1: TPopupMenu;
    pmSelectAll: TMenuItem;
    pmCopy: TMenuItem;
    pmPaste: TMenuItem;
    ImageList1: TImageList;
    ToolBar1: TToolBar;
    ToolButton1: TToolButton;
    ToolButton2: TToolButton;
    ToolButton3: TToolButton;
    ToolButton4: TToolButton;
    ToolButton5: TToolButton;
    ToolButton6: TToolButton;
    ToolButton7: TToolButton;
    StatusBar1: TStatusBar;
    Memo1: TMemo;
    procedure mnuNewClick(Sender: TObject);
    procedure mnuExitClick(Sender: TObject);
    procedure mnuWrapClick(Sender: TObject);
    procedure mnuBoldClick(Sender: TObject);
    procedure mnuAboutClick(Sender: TObject);
    procedure pmSelectAllClick(Sender: TObject);
    procedure pmCopyClick(Sender: TObject);
    procedure pmPasteClick(Sender: TObject);
    procedure Memo1Change(Sender: TObject);
    procedure FormCreate(Sender: TObject);
    procedure mnuEditClick(Sender: TObject);
    procedure mnuCutClick(Sender: TObject);
    procedure mnuCopyClick(Sender: TObject);
    procedure mnuPasteClick(Sender: TObject);
    procedure mnuSelectAllClick(Sender: TObject);
  private
    procedure DrawImages;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.mnuNewClick(Sender: TObject);
begin
  Memo1.Clear;
  Memo1.SetFocus;
end;

procedure TForm1.mnuExitClick(Sender: TObject);
begin
  Close;
end;

procedure TForm1.mnuWrapClick(Sender: TObject);
begin
  mnuWrap.Checked := not mnuWrap.Checked;
  Memo1.WordWrap := mnuWrap.Checked;
  if Memo1.WordWrap then
    Memo1.ScrollBars := ssVertical
  else
    Memo1.ScrollBars := ssBoth;  // көлденең жолақ та керек
end;

procedure TForm1.mnuBoldClick(Sender: TObject);
begin
  mnuBold.Checked := not mnuBold.Checked;
  ToolButton2.Down := mnuBold.Checked;
  if mnuBold.Checked then
    Memo1.Font.Style := Memo1.Font.Style + [fsBold]
  else
    Memo1.Font.Style := Memo1.Font.Style - [fsBold];
end;

procedure TForm1.mnuAboutClick(Sender: TObject);
begin
  ShowMessage('Мәтін өңдегіш' + #13 +
    '1.9-тақырыптың практикалық жұмысы');
end;

procedure TForm1.pmSelectAllClick(Sender: TObject);
begin
  Memo1.SelectAll;
end;

procedure TForm1.pmCopyClick(Sender: TObject);
begin
  Memo1.CopyToClipboard;
end;

procedure TForm1.pmPasteClick(Sender: TObject);
begin
  Memo1.PasteFromClipboard;
end;

procedure TForm1.Memo1Change(Sender: TObject);
begin
  StatusBar1.Panels[0].Text :=
    'Жолдар: ' + IntToStr(Memo1.Lines.Count);
end;

procedure TForm1.FormCreate(Sender: TObject);
begin
  DrawImages;
  StatusBar1.Panels[0].Text := 'Жолдар: 0';
  StatusBar1.Panels[1].Text := 'Оң батырма — жанама мәзір';
end;

// Бес сурет 16 × 16: «жаңа парақ» (0), «қалың әріп B» (1), «шығу есігі» (2),
// «екі парақ» — көшіру (3), «парақ тақтайшада» — қою (4).
// Күлгін (clFuchsia) өң мөлдір болады.
procedure TForm1.DrawImages;
var
  B: TBitmap;
  i: Integer;
begin
  for i := 0 to 4 do
  begin
    B := TBitmap.Create;
    B.SetSize(16, 16);
    B.Canvas.Brush.Color := clFuchsia;
    B.Canvas.FillRect(Rect(0, 0, 16, 16));
    B.Canvas.Pen.Color := clBlack;
    case i of
      0:
        begin
          B.Canvas.Brush.Color := clWhite;
          B.Canvas.Rectangle(3, 1, 13, 15);
        end;
      1:
        begin
          B.Canvas.Font.Style := [fsBold];
          B.Canvas.Font.Quality := fqNonAntialiased;
          B.Canvas.Font.Height := 14;
          B.Canvas.Brush.Style := bsClear;
          B.Canvas.TextOut(4, 0, 'B');
        end;
      2:
        begin
          B.Canvas.Brush.Color := clMaroon;
          B.Canvas.Rectangle(4, 1, 12, 15);
          B.Canvas.Pixels[9, 8] := clYellow;
        end;
      3:
        begin
          B.Canvas.Brush.Color := clWhite;
          B.Canvas.Rectangle(1, 1, 10, 12);
          B.Canvas.Rectangle(6, 5, 15, 16);
        end;
      4:
        begin
          B.Canvas.Brush.Color := clOlive;
          B.Canvas.Rectangle(2, 2, 13, 16);
          B.Canvas.Brush.Color := clWhite;
          B.Canvas.Rectangle(7, 6, 15, 16);
        end;
    end;
    ImageList1.AddMasked(B, clFuchsia);
    B.Free;
  end;
end;

procedure TForm1.mnuEditClick(Sender: TObject);  // «Түзету» мәзірі ашылғанда
begin
  mnuCut.Enabled := Memo1.SelLength > 0;
  mnuCopy.Enabled := Memo1.SelLength > 0;
end;

procedure TForm1.mnuCutClick(Sender: TObject);
begin
  Memo1.CutToClipboard;
end;

procedure TForm1.mnuCopyClick(Sender: TObject);
begin
  Memo1.CopyToClipboard;
end;

procedure TForm1.mnuPasteClick(Sender: TObject);
begin
  Memo1.PasteFromClipboard;
end;

procedure TForm1.mnuSelectAllClick(Sender: TObject);
begin
  Memo1.SelectAll;
end;

end.

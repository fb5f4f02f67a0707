{ Stand-ins for the parts of the visual component library the course's samples
  use, so that Free Pascal can check the samples' own Object Pascal: types,
  names, statements, calls. Nothing here draws or shows a window; a message
  box prints its text, so that a sample's stated output can be compared. }
unit vclstub;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Types;

type
  TColor = Integer;
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;
  TPenStyle = (psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear);
  TBrushStyle = (bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross);
  TAlign = (alNone, alTop, alBottom, alLeft, alRight, alClient);
  TScrollStyle = (ssNone, ssHorizontal, ssVertical, ssBoth);
  TModalResult = Integer;
  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp);
  TMsgDlgButtons = set of TMsgDlgBtn;
  TCloseAction = (caNone, caHide, caFree, caMinimize);
  TDragState = (dsDragEnter, dsDragLeave, dsDragMove);
  TDragMode = (dmManual, dmAutomatic);
  TScrollCode = (scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll);
  TShiftState = set of (ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
  TMouseButton = (mbLeft, mbRight, mbMiddle);
  TCheckBoxState = (cbUnchecked, cbChecked, cbGrayed);
  TComboBoxStyle = (csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);
  TFormStyle = (fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
  TBorderStyle = (bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
  TPosition = (poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter);
  TWindowState = (wsNormal, wsMinimized, wsMaximized);
  TBitBtnKind = (bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll);
  TShapeType = (stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);
  TTimeFormat = (tfMilliseconds, tfHMS, tfMSF, tfFrames, tfSMPTE24, tfSMPTE25, tfSMPTE30, tfSMPTE30Drop, tfBytes, tfSamples, tfTMSF);
  TMPBtnType = (btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject);
  TButtonSet = set of TMPBtnType;
  TOpenOption = (ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
    ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt);
  TOpenOptions = set of TOpenOption;
  TNotifyEvent = procedure(Sender: TObject) of object;
  TMPModes = (mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen);

  TFont = class
  public
    Name: string;
    Size, Height: Integer;
    Color: TColor;
    Style: TFontStyles;
    procedure Assign(Source: TFont);
  end;

  TPen = class
  public
    Color: TColor;
    Width: Integer;
    Style: TPenStyle;
  end;

  TBrush = class
  public
    Color: TColor;
    Style: TBrushStyle;
  end;

  TCanvas = class
  private
    function GetPixel(X, Y: Integer): TColor;
    procedure SetPixel(X, Y: Integer; Value: TColor);
  public
    Pen: TPen;
    Brush: TBrush;
    Font: TFont;
    ClipRect: TRect;
    PenPos: TPoint;
    procedure MoveTo(X, Y: Integer);
    procedure LineTo(X, Y: Integer);
    procedure Rectangle(X1, Y1, X2, Y2: Integer);
    procedure RoundRect(X1, Y1, X2, Y2, X3, Y3: Integer);
    procedure Ellipse(X1, Y1, X2, Y2: Integer);
    procedure Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);
    procedure Pie(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);
    procedure Polygon(const Points: array of TPoint);
    procedure Polyline(const Points: array of TPoint);
    procedure FillRect(const R: TRect);
    procedure FloodFill(X, Y: Integer; Color: TColor; FillStyle: Integer);
    procedure TextOut(X, Y: Integer; const Text: string);
    function TextWidth(const Text: string): Integer;
    function TextHeight(const Text: string): Integer;
    procedure Draw(X, Y: Integer; Graphic: TObject);
    constructor Create;
    property Pixels[X, Y: Integer]: TColor read GetPixel write SetPixel;
  end;

  TPicture = class
  public
    procedure LoadFromFile(const FileName: string);
    procedure SaveToFile(const FileName: string);
  end;

  TControl = class(TComponent)
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  public
    Left, Top, Width, Height, ClientWidth, ClientHeight, Tag, TabOrder: Integer;
    Visible, Enabled, ShowHint, Transparent, AutoSize, WordWrap, ParentFont: Boolean;
    Caption, Text, Hint: string;
    Color: TColor;
    Font: TFont;
    Align: TAlign;
    Cursor: Integer;
    DragMode: TDragMode;
    OnClick: TNotifyEvent;
    Parent: TControl;
    ClientRect: TRect;
    procedure SetFocus;
    procedure Show;
    procedure Hide;
    procedure Repaint;
    procedure Invalidate;
    procedure Refresh;
    procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer);
    procedure BringToFront;
    function Focused: Boolean;
  end;

  TLabel = class(TControl);
  TPanel = class(TControl);
  TGroupBox = class(TControl);
  TBevel = class(TControl);

  TEdit = class(TControl)
  public
    MaxLength, SelStart, SelLength: Integer;
    ReadOnly, Modified: Boolean;
    PasswordChar: Char;
    SelText: string;
    procedure Clear;
    procedure SelectAll;
  end;

  TMemo = class(TEdit)
  public
    Lines: TStrings;
    constructor Create(AOwner: TComponent); override;
  public
    ScrollBars: TScrollStyle;
    procedure CutToClipboard;
    procedure CopyToClipboard;
    procedure PasteFromClipboard;
    procedure Undo;
  end;

  TParaAttributes = class
  public
    Alignment: TAlignment;
  end;

  TRichEdit = class(TMemo)
  public
    SelAttributes: TFont;
    Paragraph: TParaAttributes;
  end;

  TButton = class(TControl)
  public
    ModalResult: TModalResult;
    Default, Cancel: Boolean;
    procedure Click;
  end;

  TBitBtn = class(TButton)
  public
    Kind: TBitBtnKind;
  end;

  TSpeedButton = class(TButton)
  public
    Down, AllowAllUp, Flat: Boolean;
    GroupIndex: Integer;
  end;

  TCheckBox = class(TControl)
  public
    Checked, AllowGrayed: Boolean;
    State: TCheckBoxState;
  end;

  TRadioButton = class(TControl)
  public
    Checked: Boolean;
  end;

  TListBox = class(TControl)
  private
    FSelected: array of Boolean;
    function GetSelected(Index: Integer): Boolean;
    procedure SetSelected(Index: Integer; Value: Boolean);
  public
    Items: TStrings;
    ItemIndex, SelCount: Integer;
    constructor Create(AOwner: TComponent); override;
  public
    MultiSelect, ExtendedSelect, Sorted: Boolean;
    procedure Clear;
    function Count: Integer;
    property Selected[Index: Integer]: Boolean read GetSelected write SetSelected;
  end;

  TComboBox = class(TListBox)
  public
    Style: TComboBoxStyle;
    DropDownCount: Integer;
  end;

  TCheckListBox = class(TListBox)
  private
    function GetChecked(Index: Integer): Boolean;
    procedure SetChecked(Index: Integer; Value: Boolean);
  public
    property Checked[Index: Integer]: Boolean read GetChecked write SetChecked;
  end;

  TRadioGroup = class(TControl)
  public
    Items: TStrings;
    ItemIndex, Columns: Integer;
    constructor Create(AOwner: TComponent); override;
  end;

  TGraphicControl = class(TControl)
  public
    Canvas: TCanvas;
    constructor Create(AOwner: TComponent); override;
  end;

  TPaintBox = class(TGraphicControl);

  TImage = class(TGraphicControl)
  public
    Picture: TPicture;
    Stretch, Center, Proportional: Boolean;
  end;

  TShape = class(TGraphicControl)
  public
    Pen: TPen;
    Brush: TBrush;
    Shape: TShapeType;
  end;

  TTimer = class(TComponent)
  public
    Enabled: Boolean;
    Interval: Cardinal;
    OnTimer: TNotifyEvent;
  end;

  TScrollBar = class(TControl)
  public
    Position, Min, Max, SmallChange, LargeChange: Integer;
  end;
  TTrackBar = class(TScrollBar);
  TProgressBar = class(TScrollBar);

  TStatusPanel = class
  public
    Text: string;
    Width: Integer;
  end;

  TStatusPanels = class
  private
    FItems: array of TStatusPanel;
    function GetItem(Index: Integer): TStatusPanel;
  public
    function Add: TStatusPanel;
    property Items[Index: Integer]: TStatusPanel read GetItem; default;
  end;

  TStatusBar = class(TControl)
  public
    Panels: TStatusPanels;
    SimplePanel: Boolean;
    SimpleText: string;
  end;

  TMenuItem = class(TControl)
  public
    Checked, RadioItem: Boolean;
    GroupIndex, ShortCut: Integer;
  end;

  TToolButton = class(TSpeedButton);

  TPopupMenu = class(TComponent)
  public
    procedure Popup(X, Y: Integer);
  end;

  TMouse = class
  public
    CursorPos: TPoint;
  end;

  TStringGrid = class(TControl)
  private
    function GetCell(ACol, ARow: Integer): string;
    procedure SetCell(ACol, ARow: Integer; const Value: string);
  public
    ColCount, RowCount, FixedCols, FixedRows: Integer;
    property Cells[ACol, ARow: Integer]: string read GetCell write SetCell;
  end;

  TOpenDialog = class(TComponent)
  public
    FileName, Filter, DefaultExt, InitialDir, Title: string;
    FilterIndex: Integer;
    Options: TOpenOptions;
    function Execute: Boolean;
  end;
  TSaveDialog = class(TOpenDialog);

  TFontDialog = class(TComponent)
  public
    Font: TFont;
    function Execute: Boolean;
  end;

  TColorDialog = class(TComponent)
  public
    Color: TColor;
    function Execute: Boolean;
  end;

  TMediaPlayer = class(TControl)
  public
    FileName: string;
    Position, Length, TrackLength: Integer;
    TimeFormat: TTimeFormat;
    VisibleButtons: TButtonSet;
    Display: TControl;
    DisplayRect: TRect;
    DeviceID: Integer;
    Mode: TMPModes;
    AutoOpen: Boolean;
    procedure Open;
    procedure Play;
    procedure Pause;
    procedure Stop;
    procedure Close;
    procedure Rewind;
  end;

  TAnimate = class(TControl)
  public
    Active: Boolean;
    FileName: string;
    CommonAVI: Integer;
  end;

  TDateTimePicker = class(TControl)
  public
    Date, Time, DateTime: TDateTime;
  end;

  TForm = class(TControl)
  public
    Canvas: TCanvas;
    { The controls a routine outside the form class reaches as Form1.Memo1. }
    Memo1: TMemo;
    Label1: TLabel;
    Edit1, Edit2: TEdit;
    ListBox1: TListBox;
    PaintBox1: TPaintBox;
    constructor Create(AOwner: TComponent); override;
  public
    BorderStyle: TBorderStyle;
    FormStyle: TFormStyle;
    Position: TPosition;
    WindowState: TWindowState;
    ModalResult: TModalResult;
    KeyPreview: Boolean;
    AlphaBlend: Boolean;
    AlphaBlendValue: Byte;
    procedure Close;
    function ShowModal: Integer;
  end;

  TApplication = class
  public
    Title: string;
    procedure Terminate;
    procedure ProcessMessages;
    function MessageBox(Text, Caption: PChar; Flags: Integer): Integer;
  end;

const
  clBlack = TColor($000000);  clMaroon = TColor($000080);  clGreen = TColor($008000);
  clOlive = TColor($008080);  clNavy = TColor($800000);    clPurple = TColor($800080);
  clTeal = TColor($808000);   clGray = TColor($808080);    clSilver = TColor($C0C0C0);
  clRed = TColor($0000FF);    clLime = TColor($00FF00);    clYellow = TColor($00FFFF);
  clBlue = TColor($FF0000);   clFuchsia = TColor($FF00FF); clAqua = TColor($FFFF00);
  clWhite = TColor($FFFFFF);  clSkyBlue = TColor($F0CAA6); clMoneyGreen = TColor($C0DCC0);
  clCream = TColor($F0FBFF);  clBtnFace = TColor($8000000F);
  mrNone = 0; mrOk = 1; mrCancel = 2; mrAbort = 3; mrRetry = 4; mrIgnore = 5; mrYes = 6; mrNo = 7;
  VK_LEFT = $25; VK_UP = $26; VK_RIGHT = $27; VK_DOWN = $28; VK_RETURN = $0D; VK_ESCAPE = $1B;
  VK_SPACE = $20; VK_F1 = $70;
  SND_ASYNC = 1; SND_FILENAME = $20000; SND_ALIAS = $10000; SND_SYNC = 0; SND_LOOP = 8;
  MB_OK = 0; MB_YESNO = 4; MB_ICONQUESTION = $20; IDYES = 6;
  aviCopyFile = 1; aviFindFile = 2; aviRecycleFile = 3;

var
  Application: TApplication;
  { The controls of the course's forms, by the names the pages give them. }
  Form1, Form2, Form3, Self: TForm;
  Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10: TLabel;
  Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10: TEdit;
  Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23,
  Edit24: TEdit;
  TntLabel1: TLabel;
  TntButton1: TButton;
  TntEdit1, TntEdit2, TntEdit3, TntEdit4, TntEdit5, TntEdit6, TntEdit7, TntEdit8, TntEdit9, TntEdit10,
  TntEdit11, TntEdit12, TntEdit13, TntEdit14, TntEdit15, TntEdit16, TntEdit17, TntEdit18, TntEdit19,
  TntEdit20, TntEdit21, TntEdit22, TntEdit23, TntEdit24: TEdit;
  ListBox4, ListBox5, ListBox6, ListBox7, ListBox8: TListBox;
  mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuExit, mnuWrap, mnuBold, mnuItalic, mnuFont, mnuColor,
  mnuAbout: TMenuItem;
  ToolButton1, ToolButton2, ToolButton3, ToolButton4: TToolButton;
  PopupMenu1: TPopupMenu;
  Mouse: TMouse;
  StringGrid1: TStringGrid;
  AlphaBlend, KeyPreview: Boolean;
  AlphaBlendValue: Byte;
  ModalResult: TModalResult;
  Memo1, Memo2: TMemo;
  RichEdit1: TRichEdit;
  Button1, Button2, Button3, Button4, Button5, Button6: TButton;
  BitBtn1, BitBtn2: TBitBtn;
  SpeedButton1, SpeedButton2, SpeedButton3: TSpeedButton;
  CheckBox1, CheckBox2, CheckBox3: TCheckBox;
  RadioButton1, RadioButton2, RadioButton3: TRadioButton;
  RadioGroup1: TRadioGroup;
  ListBox1, ListBox2, ListBox3: TListBox;
  ComboBox1, ComboBox2: TComboBox;
  CheckListBox1: TCheckListBox;
  Image1, Image2: TImage;
  PaintBox1: TPaintBox;
  Shape1, Shape2: TShape;
  Timer1, Timer2, Timer3, Timer4: TTimer;
  Panel1: TPanel;
  ScrollBar1: TScrollBar;
  TrackBar1: TTrackBar;
  ProgressBar1: TProgressBar;
  StatusBar1: TStatusBar;
  OpenDialog1: TOpenDialog;
  SaveDialog1: TSaveDialog;
  FontDialog1: TFontDialog;
  ColorDialog1: TColorDialog;
  MediaPlayer1: TMediaPlayer;
  Animate1: TAnimate;
  DateTimePicker1: TDateTimePicker;
  { What a form's own methods reach without a prefix. }
  Canvas: TCanvas;
  Caption: string;
  Color: TColor;
  Width, Height, ClientWidth, ClientHeight, Left, Top: Integer;
  Font: TFont;

procedure ShowMessage(const Text: string);
function MessageDlg(const Text: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Integer): Integer;
function InputBox(const ACaption, APrompt, ADefault: string): string;
function RGB(R, G, B: Byte): TColor;
procedure Close;
procedure Beep;
function PlaySound(Sound: PChar; Module: Cardinal; Flags: Cardinal): Boolean;
procedure Randomize;

{ Topics 1.2–1.5, the teacher's solutions: the names their forms give
  controls, and the form's own properties a handler sets without a prefix. }
var
  edtName, edtClass: TEdit;
  lblResult: TLabel;
  chkUpper: TCheckBox;
  WindowState: TWindowState;
  FormStyle: TFormStyle;
{ End of topics 1.2–1.5. }
{ Topics 1.6–1.9, the teacher's solutions: the extra controls they name and the
  menu routine they call. }
var
  Button7, Button8: TButton;
  Shape3: TShape;
  mnuWhite, mnuYellow, mnuBlue, mnuAdd, mnuSub, mnuMul, mnuDiv, mnuCut, mnuCopy: TMenuItem;

function StripHotkey(const Text: string): string;
{ End of topics 1.6–1.9. }
{ Topics 1.10–1.12: files and dialogs, painting on a canvas, multimedia. }
type
  TMPNotifyValues = (nvSuccessful, nvSuperseded, nvAborted, nvFailure);
  TOpenPictureDialog = class(TOpenDialog);

  TOpenDialogFiles = class helper for TOpenDialog
  private
    function GetFiles: TStrings;
  public
    { The names chosen with ofAllowMultiSelect; one list serves every dialog. }
    property Files: TStrings read GetFiles;
  end;

  TMediaPlayerNotify = class helper for TMediaPlayer
  private
    function GetNotify: Boolean;
    procedure SetNotify(Value: Boolean);
    function GetNotifyValue: TMPNotifyValues;
    procedure SetNotifyValue(Value: TMPNotifyValues);
  public
    property Notify: Boolean read GetNotify write SetNotify;
    { Writable here, so that a run can say how the last command ended. }
    property NotifyValue: TMPNotifyValues read GetNotifyValue write SetNotifyValue;
  end;

  TApplicationExeName = class helper for TApplication
  private
    function GetExeName: string;
  public
    property ExeName: string read GetExeName;
  end;

const
  aviNone = 0; aviCopyFiles = 4;

var
  { What the dialogs' Execute answers: False is the user's Cancel. }
  DialogsAccept: Boolean;
  { The last sound PlaySound was given. }
  LastSound: string;
  { When assigned, every drawing call on a canvas adds a line: the call, and the pen's and brush's colours. }
  CanvasLog: TStrings;
  OpenPictureDialog1: TOpenPictureDialog;

{ The colour as its constant's name (clRed) or, for any other, as $BBGGRR. }
function ColorName(Color: TColor): string;
procedure TraceCanvas(Canvas: TCanvas; const Call: string; const Numbers: array of Integer; const Tools: string);
procedure TraceText(Canvas: TCanvas; X, Y: Integer; const Text: string);
procedure TracePixel(X, Y: Integer; Color: TColor);
{ End of topics 1.10–1.12. }

implementation

procedure TFont.Assign(Source: TFont);
begin
  Name := Source.Name; Size := Source.Size; Height := Source.Height;
  Color := Source.Color; Style := Source.Style;
end;

constructor TCanvas.Create;
begin
  Pen := TPen.Create; Brush := TBrush.Create; Font := TFont.Create;
  Pen.Width := 1; Brush.Color := clWhite;
end;

constructor TControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Font := TFont.Create;
  Visible := True; Enabled := True;
end;

destructor TControl.Destroy;
begin
  Font.Free;
  inherited Destroy;
end;

constructor TMemo.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Lines := TStringList.Create;
end;

constructor TListBox.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Items := TStringList.Create;
  ItemIndex := -1;
end;

constructor TRadioGroup.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Items := TStringList.Create;
  ItemIndex := -1;
end;

constructor TGraphicControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Canvas := TCanvas.Create;
end;

constructor TForm.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Canvas := TCanvas.Create;
end;
function TCanvas.GetPixel(X, Y: Integer): TColor; begin Result := 0; end;
procedure TCanvas.SetPixel(X, Y: Integer; Value: TColor); begin TracePixel(X, Y, Value); end;
procedure TCanvas.MoveTo(X, Y: Integer); begin TraceCanvas(Self, 'MoveTo', [X, Y], ''); end;
procedure TCanvas.LineTo(X, Y: Integer); begin TraceCanvas(Self, 'LineTo', [X, Y], 'p'); end;
procedure TCanvas.Rectangle(X1, Y1, X2, Y2: Integer); begin TraceCanvas(Self, 'Rectangle', [X1, Y1, X2, Y2], 'pb'); end;
procedure TCanvas.RoundRect(X1, Y1, X2, Y2, X3, Y3: Integer); begin end;
procedure TCanvas.Ellipse(X1, Y1, X2, Y2: Integer); begin TraceCanvas(Self, 'Ellipse', [X1, Y1, X2, Y2], 'pb'); end;
procedure TCanvas.Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer); begin end;
procedure TCanvas.Pie(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer); begin end;
procedure TCanvas.Polygon(const Points: array of TPoint); begin end;
procedure TCanvas.Polyline(const Points: array of TPoint); begin end;
procedure TCanvas.FillRect(const R: TRect); begin TraceCanvas(Self, 'FillRect', [R.Left, R.Top, R.Right, R.Bottom], 'b'); end;
procedure TCanvas.FloodFill(X, Y: Integer; Color: TColor; FillStyle: Integer); begin end;
procedure TCanvas.TextOut(X, Y: Integer; const Text: string); begin TraceText(Self, X, Y, Text); end;
function TCanvas.TextWidth(const Text: string): Integer; begin Result := Length(Text) * 8; end;
function TCanvas.TextHeight(const Text: string): Integer; begin Result := 16; end;
procedure TCanvas.Draw(X, Y: Integer; Graphic: TObject); begin end;
procedure TPicture.LoadFromFile(const FileName: string); begin end;
procedure TPicture.SaveToFile(const FileName: string); begin end;
procedure TControl.SetFocus; begin end;
procedure TControl.Show; begin end;
procedure TControl.Hide; begin end;
procedure TControl.Repaint; begin end;
procedure TControl.Invalidate; begin end;
procedure TControl.Refresh; begin end;
procedure TControl.SetBounds(ALeft, ATop, AWidth, AHeight: Integer); begin end;
procedure TControl.BringToFront; begin end;
function TControl.Focused: Boolean; begin Result := False; end;
procedure TEdit.Clear; begin Text := ''; end;
procedure TEdit.SelectAll; begin end;
procedure TMemo.CutToClipboard; begin end;
procedure TMemo.CopyToClipboard; begin end;
procedure TMemo.PasteFromClipboard; begin end;
procedure TMemo.Undo; begin end;
procedure TButton.Click; begin end;
function TListBox.GetSelected(Index: Integer): Boolean;
begin
  Result := (Index < System.Length(FSelected)) and FSelected[Index];
end;

procedure TListBox.SetSelected(Index: Integer; Value: Boolean);
begin
  if Index >= System.Length(FSelected) then
    SetLength(FSelected, Index + 1);
  FSelected[Index] := Value;
end;

procedure TListBox.Clear; begin Items.Clear; end;
function TListBox.Count: Integer; begin Result := Items.Count; end;
function TCheckListBox.GetChecked(Index: Integer): Boolean; begin Result := False; end;
procedure TCheckListBox.SetChecked(Index: Integer; Value: Boolean); begin end;
function TStatusPanels.GetItem(Index: Integer): TStatusPanel;
begin
  { A status bar has the panels its editor gave it: any index a sample uses. }
  while System.Length(FItems) <= Index do
    Add;
  Result := FItems[Index];
end;

function TStatusPanels.Add: TStatusPanel;
begin
  Result := TStatusPanel.Create;
  SetLength(FItems, System.Length(FItems) + 1);
  FItems[High(FItems)] := Result;
end;
function TOpenDialog.Execute: Boolean; begin Result := DialogsAccept; end;
function TFontDialog.Execute: Boolean; begin Result := DialogsAccept; end;
function TColorDialog.Execute: Boolean; begin Result := DialogsAccept; end;
procedure TMediaPlayer.Open; begin end;
procedure TMediaPlayer.Play; begin end;
procedure TMediaPlayer.Pause; begin end;
procedure TMediaPlayer.Stop; begin end;
procedure TMediaPlayer.Close; begin end;
procedure TMediaPlayer.Rewind; begin end;
procedure TForm.Close; begin end;
procedure TPopupMenu.Popup(X, Y: Integer); begin end;
function TStringGrid.GetCell(ACol, ARow: Integer): string; begin Result := ''; end;
procedure TStringGrid.SetCell(ACol, ARow: Integer; const Value: string); begin end;
function TForm.ShowModal: Integer; begin Result := mrOk; end;
procedure TApplication.Terminate; begin end;
procedure TApplication.ProcessMessages; begin end;
function TApplication.MessageBox(Text, Caption: PChar; Flags: Integer): Integer; begin Result := IDYES; end;

procedure ShowMessage(const Text: string);
begin
  WriteLn(Text);
end;

function MessageDlg(const Text: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Integer): Integer;
begin
  WriteLn(Text);
  Result := mrYes;
end;

function InputBox(const ACaption, APrompt, ADefault: string): string;
begin
  Result := ADefault;
end;

function RGB(R, G, B: Byte): TColor;
begin
  Result := R or (G shl 8) or (B shl 16);
end;

procedure Close; begin end;
procedure Beep; begin end;
function PlaySound(Sound: PChar; Module: Cardinal; Flags: Cardinal): Boolean; begin LastSound := Sound; Result := True; end;

procedure Randomize;
begin
  { Samples that print random numbers are not compared; a fixed seed keeps runs repeatable. }
  RandSeed := 1;
end;

{ Topics 1.6–1.9, the teacher's solutions. }
function StripHotkey(const Text: string): string;
begin
  Result := StringReplace(Text, '&', '', [rfReplaceAll]);
end;
{ End of topics 1.6–1.9. }
{ Topics 1.10–1.12: files and dialogs, painting on a canvas, multimedia. }
var
  DialogFiles: TStrings;
  PlayerNotify: Boolean;
  PlayerNotifyValue: TMPNotifyValues;

function TOpenDialogFiles.GetFiles: TStrings; begin Result := DialogFiles; end;
function TMediaPlayerNotify.GetNotify: Boolean; begin Result := PlayerNotify; end;
procedure TMediaPlayerNotify.SetNotify(Value: Boolean); begin PlayerNotify := Value; end;
function TMediaPlayerNotify.GetNotifyValue: TMPNotifyValues; begin Result := PlayerNotifyValue; end;
procedure TMediaPlayerNotify.SetNotifyValue(Value: TMPNotifyValues); begin PlayerNotifyValue := Value; end;
function TApplicationExeName.GetExeName: string; begin Result := ExpandFileName(ParamStr(0)); end;

function ColorName(Color: TColor): string;
const
  Names: array[0..19] of string = ('clBlack', 'clMaroon', 'clGreen', 'clOlive', 'clNavy', 'clPurple', 'clTeal',
    'clGray', 'clSilver', 'clRed', 'clLime', 'clYellow', 'clBlue', 'clFuchsia', 'clAqua', 'clWhite', 'clSkyBlue',
    'clMoneyGreen', 'clCream', 'clBtnFace');
  Values: array[0..19] of TColor = (clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
    clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite, clSkyBlue, clMoneyGreen, clCream,
    clBtnFace);
var
  i: Integer;
begin
  for i := 0 to High(Values) do
    if Values[i] = Color then
      Exit(Names[i]);
  Result := '$' + IntToHex(Color, 6);
end;

procedure TraceCanvas(Canvas: TCanvas; const Call: string; const Numbers: array of Integer; const Tools: string);
var
  Line: string;
  i: Integer;
begin
  if CanvasLog = nil then
    Exit;
  Line := Call + '(';
  for i := 0 to High(Numbers) do
  begin
    if i > 0 then
      Line := Line + ', ';
    Line := Line + IntToStr(Numbers[i]);
  end;
  Line := Line + ')';
  if Pos('p', Tools) > 0 then
    Line := Line + ' pen ' + ColorName(Canvas.Pen.Color) + '/' + IntToStr(Canvas.Pen.Width);
  if Pos('b', Tools) > 0 then
    if Canvas.Brush.Style = bsClear then
      Line := Line + ' brush none'
    else
      Line := Line + ' brush ' + ColorName(Canvas.Brush.Color);
  CanvasLog.Add(Line);
end;

procedure TraceText(Canvas: TCanvas; X, Y: Integer; const Text: string);
begin
  if CanvasLog <> nil then
    CanvasLog.Add(Format('TextOut(%d, %d, ''%s'') font %s', [X, Y, Text, ColorName(Canvas.Font.Color)]));
end;

procedure TracePixel(X, Y: Integer; Color: TColor);
begin
  if CanvasLog <> nil then
    CanvasLog.Add(Format('Pixels[%d, %d] := %s', [X, Y, ColorName(Color)]));
end;
{ End of topics 1.10–1.12. }

initialization
  Application := TApplication.Create;
  Form1 := TForm.Create(nil); Form2 := TForm.Create(nil); Form3 := TForm.Create(nil); Self := Form1;
  Label1 := TLabel.Create(nil); Label2 := TLabel.Create(nil); Label3 := TLabel.Create(nil);
  Label4 := TLabel.Create(nil); Label5 := TLabel.Create(nil); Label6 := TLabel.Create(nil);
  Label7 := TLabel.Create(nil); Label8 := TLabel.Create(nil); Label9 := TLabel.Create(nil);
  Label10 := TLabel.Create(nil);
  Edit1 := TEdit.Create(nil); Edit2 := TEdit.Create(nil); Edit3 := TEdit.Create(nil);
  Edit4 := TEdit.Create(nil); Edit5 := TEdit.Create(nil); Edit6 := TEdit.Create(nil);
  Edit7 := TEdit.Create(nil); Edit8 := TEdit.Create(nil); Edit9 := TEdit.Create(nil);
  Edit10 := TEdit.Create(nil);
  TntLabel1 := TLabel.Create(nil);
  Edit11 := TEdit.Create(nil); Edit12 := TEdit.Create(nil); Edit13 := TEdit.Create(nil);
  Edit14 := TEdit.Create(nil); Edit15 := TEdit.Create(nil); Edit16 := TEdit.Create(nil);
  Edit17 := TEdit.Create(nil); Edit18 := TEdit.Create(nil); Edit19 := TEdit.Create(nil);
  Edit20 := TEdit.Create(nil); Edit21 := TEdit.Create(nil); Edit22 := TEdit.Create(nil);
  Edit23 := TEdit.Create(nil); Edit24 := TEdit.Create(nil);
  Mouse := TMouse.Create;
  RichEdit1 := TRichEdit.Create(nil); RichEdit1.SelAttributes := TFont.Create;
  RichEdit1.Paragraph := TParaAttributes.Create;
  Memo1 := TMemo.Create(nil); Memo2 := TMemo.Create(nil);
  Button1 := TButton.Create(nil); Button2 := TButton.Create(nil); Button3 := TButton.Create(nil);
  Button4 := TButton.Create(nil); Button5 := TButton.Create(nil); Button6 := TButton.Create(nil);
  BitBtn1 := TBitBtn.Create(nil); BitBtn2 := TBitBtn.Create(nil);
  SpeedButton1 := TSpeedButton.Create(nil); SpeedButton2 := TSpeedButton.Create(nil);
  SpeedButton3 := TSpeedButton.Create(nil);
  CheckBox1 := TCheckBox.Create(nil); CheckBox2 := TCheckBox.Create(nil); CheckBox3 := TCheckBox.Create(nil);
  RadioButton1 := TRadioButton.Create(nil); RadioButton2 := TRadioButton.Create(nil);
  RadioButton3 := TRadioButton.Create(nil); RadioGroup1 := TRadioGroup.Create(nil);
  ListBox1 := TListBox.Create(nil); ListBox2 := TListBox.Create(nil); ListBox3 := TListBox.Create(nil);
  ComboBox1 := TComboBox.Create(nil); ComboBox2 := TComboBox.Create(nil);
  CheckListBox1 := TCheckListBox.Create(nil);
  Image1 := TImage.Create(nil); Image2 := TImage.Create(nil); PaintBox1 := TPaintBox.Create(nil);
  Shape1 := TShape.Create(nil); Shape2 := TShape.Create(nil);
  Timer1 := TTimer.Create(nil); Timer2 := TTimer.Create(nil); Timer3 := TTimer.Create(nil);
  Timer4 := TTimer.Create(nil);
  Panel1 := TPanel.Create(nil); ScrollBar1 := TScrollBar.Create(nil); TrackBar1 := TTrackBar.Create(nil);
  ProgressBar1 := TProgressBar.Create(nil); StatusBar1 := TStatusBar.Create(nil);
  OpenDialog1 := TOpenDialog.Create(nil); SaveDialog1 := TSaveDialog.Create(nil);
  FontDialog1 := TFontDialog.Create(nil); ColorDialog1 := TColorDialog.Create(nil);
  MediaPlayer1 := TMediaPlayer.Create(nil); Animate1 := TAnimate.Create(nil);
  DateTimePicker1 := TDateTimePicker.Create(nil);
  Canvas := Form1.Canvas;
  Form1.Memo1 := Memo1; Form1.Label1 := Label1; Form1.Edit1 := Edit1; Form1.Edit2 := Edit2;
  Form1.ListBox1 := ListBox1; Form1.PaintBox1 := PaintBox1;
  Font := TFont.Create;
  { Topics 1.2–1.5. }
  edtName := TEdit.Create(nil); edtClass := TEdit.Create(nil); lblResult := TLabel.Create(nil);
  chkUpper := TCheckBox.Create(nil);
  { End of topics 1.2–1.5. }
  { Topics 1.6–1.9: their controls, shapes that can be painted, a status bar with panels. }
  Button7 := TButton.Create(nil); Button8 := TButton.Create(nil); Shape3 := TShape.Create(nil);
  Shape1.Brush := TBrush.Create; Shape2.Brush := TBrush.Create; Shape3.Brush := TBrush.Create;
  mnuWhite := TMenuItem.Create(nil); mnuYellow := TMenuItem.Create(nil); mnuBlue := TMenuItem.Create(nil);
  mnuAdd := TMenuItem.Create(nil); mnuSub := TMenuItem.Create(nil); mnuMul := TMenuItem.Create(nil);
  mnuDiv := TMenuItem.Create(nil); mnuCut := TMenuItem.Create(nil); mnuCopy := TMenuItem.Create(nil);
  StatusBar1.Panels := TStatusPanels.Create;
  ListBox4 := TListBox.Create(nil); ListBox5 := TListBox.Create(nil); ListBox6 := TListBox.Create(nil);
  ListBox7 := TListBox.Create(nil); ListBox8 := TListBox.Create(nil);
  ToolButton1 := TToolButton.Create(nil); ToolButton2 := TToolButton.Create(nil);
  ToolButton3 := TToolButton.Create(nil);
  { End of topics 1.6–1.9. }
  { Topics 1.10–1.12. }
  DialogFiles := TStringList.Create;
  FontDialog1.Font := TFont.Create;
  Shape1.Pen := TPen.Create; Shape2.Pen := TPen.Create;
  OpenPictureDialog1 := TOpenPictureDialog.Create(nil);
  { End of topics 1.10–1.12. }
end.

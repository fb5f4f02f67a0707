{ Stand-ins for the parts of the visual component library the course's samples
  use, so that Free Pascal checks the samples' own Object Pascal as Delphi
  would: types, names, statements, calls, and which members each control has.
  The classes follow the library's tree (TComponent, TControl, TWinControl,
  TGraphicControl ... TEdit, TLabel) and each one shows only the members its
  namesake publishes: a TLabel has Caption and no Text, a TEdit has Text and no
  Caption, a TShape has no OnClick. What only some descendants publish is kept
  in private fields of the common ancestor: private is visible to this unit
  alone, so a sample reaches it only through the class that publishes it.

  Nothing here draws or shows a window. A message box prints its text and the
  drawing calls can be logged, so that a sample's stated output can be
  compared; the dialogs' Execute answers DialogsAccept. }
unit vclstub;

{$mode delphi}{$H+}

interface

uses
  SysUtils, Classes, Types;

type
  TColor = Integer;
  TCaption = type string;
  TCursor = Integer;
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;
  TFontName = type string;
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
  TListBoxStyle = (lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw);
  TEditCharCase = (ecNormal, ecUpperCase, ecLowerCase);
  TFormStyle = (fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop);
  TFormBorderStyle = (bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
  TBorderStyle = bsNone..bsSingle;
  TBorderIcon = (biSystemMenu, biMinimize, biMaximize, biHelp);
  TBorderIcons = set of TBorderIcon;
  TPosition = (poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter);
  TWindowState = (wsNormal, wsMinimized, wsMaximized);
  TBitBtnKind = (bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll);
  TButtonLayout = (blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
  TShapeType = (stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);
  TBevelShape = (bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);
  TBevelStyle = (bsLowered, bsRaised);
  TPanelBevel = (bvNone, bvLowered, bvRaised, bvSpace);
  TTextLayout = (tlTop, tlCenter, tlBottom);
  TScrollBarKind = (sbHorizontal, sbVertical);
  TTrackBarOrientation = (trHorizontal, trVertical);
  TToolButtonStyle = (tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider);
  TDateTimeKind = (dtkDate, dtkTime);
  TTimeFormat = (tfMilliseconds, tfHMS, tfMSF, tfFrames, tfSMPTE24, tfSMPTE25, tfSMPTE30, tfSMPTE30Drop, tfBytes, tfSamples, tfTMSF);
  TMPBtnType = (btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject);
  TButtonSet = set of TMPBtnType;
  TMPModes = (mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen);
  TMPNotifyValues = (nvSuccessful, nvSuperseded, nvAborted, nvFailure);
  TMPDeviceTypes = (dtAutoSelect, dtAVIVideo, dtCDAudio, dtDAT, dtDigitalVideo, dtMMMovie, dtOther, dtOverlay,
    dtScanner, dtSequencer, dtVCR, dtVideodisc, dtWaveAudio);
  TCommonAVI = (aviNone, aviFindFolder, aviFindFile, aviFindComputer, aviCopyFiles, aviCopyFile, aviRecycleFile,
    aviEmptyRecycle, aviDeleteFile);
  TOpenOption = (ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
    ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt);
  TOpenOptions = set of TOpenOption;
  TGridOption = (goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
    goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor,
    goThumbTracking);
  TGridOptions = set of TGridOption;
  TGridDrawState = set of (gdSelected, gdFocused, gdFixed);
  TShortCut = Word;

  TMouseEvent = procedure(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer) of object;
  TMouseMoveEvent = procedure(Sender: TObject; Shift: TShiftState; X, Y: Integer) of object;
  TKeyEvent = procedure(Sender: TObject; var Key: Word; Shift: TShiftState) of object;
  TKeyPressEvent = procedure(Sender: TObject; var Key: Char) of object;
  TDragDropEvent = procedure(Sender, Source: TObject; X, Y: Integer) of object;
  TDragOverEvent = procedure(Sender, Source: TObject; X, Y: Integer; State: TDragState; var Accept: Boolean) of object;
  TCloseEvent = procedure(Sender: TObject; var Action: TCloseAction) of object;
  TCloseQueryEvent = procedure(Sender: TObject; var CanClose: Boolean) of object;
  TScrollEvent = procedure(Sender: TObject; ScrollCode: TScrollCode; var ScrollPos: Integer) of object;
  TSelectCellEvent = procedure(Sender: TObject; ACol, ARow: Integer; var CanSelect: Boolean) of object;
  TDrawCellEvent = procedure(Sender: TObject; ACol, ARow: Integer; Rect: TRect; State: TGridDrawState) of object;
  TMPNotifyEvent = procedure(Sender: TObject; Button: TMPBtnType; var DoDefault: Boolean) of object;

  TFont = class(TPersistent)
  public
    Name: TFontName;
    Size, Height: Integer;
    Color: TColor;
    Style: TFontStyles;
    procedure Assign(Source: TPersistent); override;
  end;

  TPen = class(TPersistent)
  public
    Color: TColor;
    Width: Integer;
    Style: TPenStyle;
  end;

  TBrush = class(TPersistent)
  public
    Color: TColor;
    Style: TBrushStyle;
  end;

  TCanvas = class(TPersistent)
  private
    function GetPixel(X, Y: Integer): TColor;
    procedure SetPixel(X, Y: Integer; Value: TColor);
  public
    Pen: TPen;
    Brush: TBrush;
    Font: TFont;
    ClipRect: TRect;
    PenPos: TPoint;
    constructor Create;
    procedure MoveTo(X, Y: Integer);
    procedure LineTo(X, Y: Integer);
    procedure Rectangle(X1, Y1, X2, Y2: Integer); overload;
    procedure Rectangle(const R: TRect); overload;
    procedure RoundRect(X1, Y1, X2, Y2, X3, Y3: Integer);
    procedure Ellipse(X1, Y1, X2, Y2: Integer); overload;
    procedure Ellipse(const R: TRect); overload;
    procedure Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);
    procedure Pie(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);
    procedure Chord(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);
    procedure Polygon(const Points: array of TPoint);
    procedure Polyline(const Points: array of TPoint);
    procedure FillRect(const R: TRect);
    procedure FrameRect(const R: TRect);
    procedure FloodFill(X, Y: Integer; Color: TColor; FillStyle: Integer);
    procedure TextOut(X, Y: Integer; const Text: string);
    procedure TextRect(const R: TRect; X, Y: Integer; const Text: string);
    function TextWidth(const Text: string): Integer;
    function TextHeight(const Text: string): Integer;
    procedure Draw(X, Y: Integer; Graphic: TPersistent);
    procedure StretchDraw(const R: TRect; Graphic: TPersistent);
    property Pixels[X, Y: Integer]: TColor read GetPixel write SetPixel;
  end;

  TBitmap = class(TPersistent)
  public
    Width, Height: Integer;
    Canvas: TCanvas;
    constructor Create;
    procedure LoadFromFile(const FileName: string);
    procedure SaveToFile(const FileName: string);
  end;

  TPicture = class(TPersistent)
  public
    Bitmap: TBitmap;
    Width, Height: Integer;
    constructor Create;
    procedure LoadFromFile(const FileName: string);
    procedure SaveToFile(const FileName: string);
  end;

  TWinControl = class;
  TPopupMenu = class;

  { A memo's lines and a list's items: with SampleTrace set, each line added is printed. }
  TTracedStrings = class(TStringList)
  protected
    procedure InsertItem(Index: Integer; const S: string; O: TObject); override;
  end;

  { What every control has in public. The members that only some controls
    publish (Caption, Text, Color, Font, the events) are private fields here,
    published by the classes below that have them. }
  TControl = class(TComponent)
  private
    FText: TCaption;
    FColor: TColor;
    FFont: TFont;
    FParentFont, FParentColor, FAutoSize, FTransparent, FWordWrap: Boolean;
    FDragMode: TDragMode;
    FPopupMenu: TPopupMenu;
    FAlignment: TAlignment;
    FParent: TWinControl;
    FOnClick, FOnDblClick, FOnResize, FOnChange, FOnEnter, FOnExit, FOnMouseEnter, FOnMouseLeave: TNotifyEvent;
    FOnMouseDown, FOnMouseUp: TMouseEvent;
    FOnMouseMove: TMouseMoveEvent;
    FOnDragDrop: TDragDropEvent;
    FOnDragOver: TDragOverEvent;
    FOnKeyDown, FOnKeyUp: TKeyEvent;
    FOnKeyPress: TKeyPressEvent;
    FOnPaint: TNotifyEvent;
    procedure SetParent(Value: TWinControl);
    procedure SetShownText(const Value: TCaption);
    function GetClientRect: TRect;
    function GetBoundsRect: TRect;
  public
    Left, Top, Width, Height, ClientWidth, ClientHeight: Integer;
    Visible, Enabled, ShowHint: Boolean;
    Hint: string;
    Align: TAlign;
    Cursor: TCursor;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Show;
    procedure Hide;
    procedure Repaint;
    procedure Invalidate;
    procedure Refresh;
    procedure Update;
    procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer);
    procedure BringToFront;
    procedure SendToBack;
    procedure BeginDrag(Immediate: Boolean);
    procedure EndDrag(Drop: Boolean);
    function Dragging: Boolean;
    function ClientToScreen(const Point: TPoint): TPoint;
    function ScreenToClient(const Point: TPoint): TPoint;
    property Parent: TWinControl read FParent write SetParent;
    property ClientRect: TRect read GetClientRect;
    property BoundsRect: TRect read GetBoundsRect;
  end;

  TWinControl = class(TControl)
  private
    FControls: TList;
    function GetControl(Index: Integer): TControl;
    function GetControlCount: Integer;
  public
    TabOrder: Integer;
    TabStop: Boolean;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure SetFocus;
    function Focused: Boolean;
    function CanFocus: Boolean;
    property ControlCount: Integer read GetControlCount;
    property Controls[Index: Integer]: TControl read GetControl;
  end;

  { Canvas is protected in the library: only the controls that publish it have it. }
  TGraphicControl = class(TControl)
  private
    FCanvas: TCanvas;
  public
    constructor Create(AOwner: TComponent); override;
  end;

  TCustomControl = class(TWinControl)
  private
    FCanvas: TCanvas;
  public
    constructor Create(AOwner: TComponent); override;
  end;

  TCustomEdit = class(TWinControl)
  private
    FReadOnly, FModified: Boolean;
  public
    MaxLength, SelStart, SelLength: Integer;
    PasswordChar: Char;
    CharCase: TEditCharCase;
    SelText: string;
    procedure Clear;
    procedure SelectAll;
    procedure ClearSelection;
    procedure CutToClipboard;
    procedure CopyToClipboard;
    procedure PasteFromClipboard;
    procedure Undo;
    function CanUndo: Boolean;
    property Text: TCaption read FText write FText;
    property Modified: Boolean read FModified write FModified;
  end;

  TEdit = class(TCustomEdit)
  published
    property ReadOnly: Boolean read FReadOnly write FReadOnly;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property AutoSize: Boolean read FAutoSize write FAutoSize;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TCustomMemo = class(TCustomEdit)
  public
    Lines: TStrings;
    ScrollBars: TScrollStyle;
    WantReturns, WantTabs: Boolean;
    CaretPos: TPoint;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  end;

  TMemo = class(TCustomMemo)
  published
    property ReadOnly: Boolean read FReadOnly write FReadOnly;
    property Alignment: TAlignment read FAlignment write FAlignment;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property WordWrap: Boolean read FWordWrap write FWordWrap;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TTextAttributes = class(TPersistent)
  public
    Name: TFontName;
    Size, Height: Integer;
    Color: TColor;
    Style: TFontStyles;
    procedure Assign(Source: TPersistent); override;
  end;

  TParaAttributes = class(TPersistent)
  public
    Alignment: TAlignment;
    FirstIndent, LeftIndent, RightIndent: Integer;
  end;

  TRichEdit = class(TCustomMemo)
  public
    SelAttributes, DefAttributes: TTextAttributes;
    Paragraph: TParaAttributes;
    PlainText: Boolean;
    constructor Create(AOwner: TComponent); override;
  published
    property ReadOnly: Boolean read FReadOnly write FReadOnly;
    property Alignment: TAlignment read FAlignment write FAlignment;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property WordWrap: Boolean read FWordWrap write FWordWrap;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TButton = class(TWinControl)
  public
    ModalResult: TModalResult;
    Default, Cancel: Boolean;
    procedure Click;
  published
    property Caption: TCaption read FText write FText;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TBitBtn = class(TButton)
  public
    Kind: TBitBtnKind;
    Glyph: TBitmap;
    Layout: TButtonLayout;
  end;

  TCheckBox = class(TWinControl)
  public
    Checked, AllowGrayed: Boolean;
    State: TCheckBoxState;
  published
    property Caption: TCaption read FText write FText;
    property Alignment: TAlignment read FAlignment write FAlignment;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TRadioButton = class(TWinControl)
  public
    Checked: Boolean;
  published
    property Caption: TCaption read FText write FText;
    property Alignment: TAlignment read FAlignment write FAlignment;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TCustomListBox = class(TWinControl)
  private
    FCanvas: TCanvas;
    FSelected: array of Boolean;
    function GetSelected(Index: Integer): Boolean;
    procedure SetSelected(Index: Integer; Value: Boolean);
    function GetCount: Integer;
    function GetSelCount: Integer;
  public
    Items: TStrings;
    ItemIndex, TopIndex: Integer;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Clear;
    procedure ClearSelection;
    procedure SelectAll;
    procedure DeleteSelected;
    function ItemAtPos(Pos: TPoint; Existing: Boolean): Integer;
    property Count: Integer read GetCount;
    property SelCount: Integer read GetSelCount;
    property Selected[Index: Integer]: Boolean read GetSelected write SetSelected;
    property Canvas: TCanvas read FCanvas;
  end;

  TListBox = class(TCustomListBox)
  public
    MultiSelect, ExtendedSelect, Sorted: Boolean;
    Columns, ItemHeight: Integer;
    Style: TListBoxStyle;
  published
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TCheckListBox = class(TListBox)
  private
    FChecked: array of Boolean;
    function GetChecked(Index: Integer): Boolean;
    procedure SetChecked(Index: Integer; Value: Boolean);
  public
    AllowGrayed: Boolean;
    property Checked[Index: Integer]: Boolean read GetChecked write SetChecked;
  end;

  TComboBox = class(TWinControl)
  private
    FOnSelect, FOnDropDown: TNotifyEvent;
  public
    Items: TStrings;
    ItemIndex, DropDownCount, MaxLength, SelStart, SelLength: Integer;
    Style: TComboBoxStyle;
    Sorted, DroppedDown: Boolean;
    CharCase: TEditCharCase;
    SelText: string;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Clear;
  published
    property OnSelect: TNotifyEvent read FOnSelect write FOnSelect;
    property OnDropDown: TNotifyEvent read FOnDropDown write FOnDropDown;
    property Text: TCaption read FText write FText;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TPanel = class(TCustomControl)
  public
    BevelInner, BevelOuter: TPanelBevel;
    BevelWidth, BorderWidth: Integer;
    BorderStyle: TBorderStyle;
  published
    property Caption: TCaption read FText write SetShownText;
    property Alignment: TAlignment read FAlignment write FAlignment;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnResize: TNotifyEvent read FOnResize write FOnResize;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
  end;

  TGroupBox = class(TCustomControl)
  published
    property Caption: TCaption read FText write FText;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
  end;

  TRadioGroup = class(TCustomControl)
  public
    Items: TStrings;
    ItemIndex, Columns: Integer;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Caption: TCaption read FText write FText;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
  end;

  TLabel = class(TGraphicControl)
  public
    Layout: TTextLayout;
    FocusControl: TWinControl;
    ShowAccelChar: Boolean;
    { Public in the library, so that a label's text can be measured. }
    property Canvas: TCanvas read FCanvas;
  published
    property Caption: TCaption read FText write SetShownText;
    property Alignment: TAlignment read FAlignment write FAlignment;
    property AutoSize: Boolean read FAutoSize write FAutoSize;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property Transparent: Boolean read FTransparent write FTransparent;
    property WordWrap: Boolean read FWordWrap write FWordWrap;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property OnMouseEnter: TNotifyEvent read FOnMouseEnter write FOnMouseEnter;
    property OnMouseLeave: TNotifyEvent read FOnMouseLeave write FOnMouseLeave;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TBevel = class(TGraphicControl)
  public
    Shape: TBevelShape;
    Style: TBevelStyle;
  end;

  TPaintBox = class(TGraphicControl)
  published
    property Canvas: TCanvas read FCanvas;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnPaint: TNotifyEvent read FOnPaint write FOnPaint;
  end;

  TImage = class(TGraphicControl)
  public
    Picture: TPicture;
    Stretch, Center, Proportional: Boolean;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Canvas: TCanvas read FCanvas;
    property AutoSize: Boolean read FAutoSize write FAutoSize;
    property Transparent: Boolean read FTransparent write FTransparent;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TShape = class(TGraphicControl)
  public
    Pen: TPen;
    Brush: TBrush;
    Shape: TShapeType;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TSpeedButton = class(TGraphicControl)
  public
    Down, AllowAllUp, Flat: Boolean;
    GroupIndex: Integer;
    Glyph: TBitmap;
    Layout: TButtonLayout;
    procedure Click;
  published
    property Caption: TCaption read FText write FText;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property Transparent: Boolean read FTransparent write FTransparent;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
  end;

  TTimer = class(TComponent)
  private
    FOnTimer: TNotifyEvent;
  public
    Enabled: Boolean;
    Interval: Cardinal;
    constructor Create(AOwner: TComponent); override;
  published
    property OnTimer: TNotifyEvent read FOnTimer write FOnTimer;
  end;

  TScrollBar = class(TWinControl)
  private
    FOnScroll: TScrollEvent;
  public
    Kind: TScrollBarKind;
    Position, Min, Max, SmallChange, LargeChange, PageSize: Integer;
  published
    property OnScroll: TScrollEvent read FOnScroll write FOnScroll;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TTrackBar = class(TWinControl)
  public
    Orientation: TTrackBarOrientation;
    Position, Min, Max, Frequency, LineSize, PageSize: Integer;
  published
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TProgressBar = class(TWinControl)
  public
    Position, Min, Max, Step: Integer;
    Smooth: Boolean;
    procedure StepIt;
    procedure StepBy(Delta: Integer);
  published
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TStatusPanel = class(TCollectionItem)
  public
    Text: string;
    Width: Integer;
    Alignment: TAlignment;
  end;

  TStatusPanels = class(TCollection)
  private
    function GetItem(Index: Integer): TStatusPanel;
  public
    function Add: TStatusPanel;
    property Items[Index: Integer]: TStatusPanel read GetItem; default;
  end;

  TStatusBar = class(TWinControl)
  private
    FCanvas: TCanvas;
  public
    Panels: TStatusPanels;
    SimplePanel: Boolean;
    SimpleText: string;
    property Canvas: TCanvas read FCanvas;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnResize: TNotifyEvent read FOnResize write FOnResize;
  end;

  TMenuItem = class(TComponent)
  private
    FItems: TList;
    FCaption: TCaption;
    FOnClick: TNotifyEvent;
    function GetItem(Index: Integer): TMenuItem;
    function GetCount: Integer;
  public
    Checked, RadioItem, Enabled, Visible, AutoCheck, Default: Boolean;
    GroupIndex: Byte;
    ImageIndex: Integer;
    ShortCut: TShortCut;
    Hint: string;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Add(Item: TMenuItem);
    procedure Click;
    property Count: Integer read GetCount;
    property Items[Index: Integer]: TMenuItem read GetItem; default;
  published
    property Caption: TCaption read FCaption write FCaption;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
  end;

  TMenu = class(TComponent)
  public
    Items: TMenuItem;
    constructor Create(AOwner: TComponent); override;
  end;

  TMainMenu = class(TMenu)
  end;

  TPopupMenu = class(TMenu)
  private
    FOnPopup: TNotifyEvent;
  public
    AutoPopup: Boolean;
    PopupComponent: TComponent;
    procedure Popup(X, Y: Integer);
  published
    property OnPopup: TNotifyEvent read FOnPopup write FOnPopup;
  end;

  TToolBar = class(TWinControl)
  public
    Flat, ShowCaptions: Boolean;
    ButtonWidth, ButtonHeight: Integer;
  published
    property Caption: TCaption read FText write FText;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
    property OnResize: TNotifyEvent read FOnResize write FOnResize;
  end;

  TToolButton = class(TGraphicControl)
  public
    Down, Grouped, AllowAllUp, Marked, Indeterminate, Wrap: Boolean;
    ImageIndex: Integer;
    Style: TToolButtonStyle;
    MenuItem: TMenuItem;
    procedure Click;
  published
    property Caption: TCaption read FText write FText;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TStringGrid = class(TCustomControl)
  private
    FCells: array of array of string;
    FOnSelectCell: TSelectCellEvent;
    FOnDrawCell: TDrawCellEvent;
    function GetCell(ACol, ARow: Integer): string;
    procedure SetCell(ACol, ARow: Integer; const Value: string);
    function GetColWidth(Index: Integer): Integer;
    procedure SetColWidth(Index: Integer; Value: Integer);
  public
    ColCount, RowCount, FixedCols, FixedRows, Col, Row, DefaultColWidth, DefaultRowHeight, GridLineWidth: Integer;
    FixedColor: TColor;
    Options: TGridOptions;
    ScrollBars: TScrollStyle;
    constructor Create(AOwner: TComponent); override;
    property Cells[ACol, ARow: Integer]: string read GetCell write SetCell;
    property ColWidths[Index: Integer]: Integer read GetColWidth write SetColWidth;
  published
    property OnSelectCell: TSelectCellEvent read FOnSelectCell write FOnSelectCell;
    property OnDrawCell: TDrawCellEvent read FOnDrawCell write FOnDrawCell;
    property Canvas: TCanvas read FCanvas;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TCommonDialog = class(TComponent)
  public
    function Execute: Boolean; virtual;
  end;

  TOpenDialog = class(TCommonDialog)
  private
    FFiles: TStrings;
  public
    FileName: TFileName;
    Filter, DefaultExt, InitialDir, Title: string;
    FilterIndex: Integer;
    Options: TOpenOptions;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    { The names chosen with ofAllowMultiSelect. }
    property Files: TStrings read FFiles;
  end;

  TSaveDialog = class(TOpenDialog)
  end;

  TOpenPictureDialog = class(TOpenDialog)
  end;

  TSavePictureDialog = class(TSaveDialog)
  end;

  TFontDialog = class(TCommonDialog)
  public
    Font: TFont;
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  end;

  TColorDialog = class(TCommonDialog)
  public
    Color: TColor;
  end;

  TMediaPlayer = class(TCustomControl)
  private
    FNotify: Boolean;
    FNotifyValue: TMPNotifyValues;
    FOnNotify: TNotifyEvent;
    FOnMPClick, FOnPostClick: TMPNotifyEvent;
  public
    FileName: string;
    Position, Length, TrackLength, Start, Tracks, DeviceID: Integer;
    TimeFormat: TTimeFormat;
    DeviceType: TMPDeviceTypes;
    VisibleButtons, EnabledButtons: TButtonSet;
    Display: TWinControl;
    DisplayRect: TRect;
    Mode: TMPModes;
    AutoOpen, AutoRewind, AutoEnable, Wait: Boolean;
    procedure Open;
    procedure Play;
    procedure Pause;
    procedure Resume;
    procedure Stop;
    procedure Close;
    procedure Rewind;
    procedure Next;
    procedure Previous;
    procedure Eject;
    property Notify: Boolean read FNotify write FNotify;
    { Read-only in the library; writable here, so that a run can say how the last command ended. }
    property NotifyValue: TMPNotifyValues read FNotifyValue write FNotifyValue;
  published
    property OnNotify: TNotifyEvent read FOnNotify write FOnNotify;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    { A click on one of the player's own buttons: which one, and whether it does its usual command. }
    property OnClick: TMPNotifyEvent read FOnMPClick write FOnMPClick;
    property OnPostClick: TMPNotifyEvent read FOnPostClick write FOnPostClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TAnimate = class(TWinControl)
  private
    FOnOpen, FOnStart, FOnStop: TNotifyEvent;
  public
    Active, Center: Boolean;
    FileName: string;
    CommonAVI: TCommonAVI;
    Repetitions, StartFrame, StopFrame, FrameCount: Integer;
    procedure Play(FromFrame, ToFrame: Word; Count: Integer);
    procedure Stop;
    procedure Reset;
  published
    property OnOpen: TNotifyEvent read FOnOpen write FOnOpen;
    property OnStart: TNotifyEvent read FOnStart write FOnStart;
    property OnStop: TNotifyEvent read FOnStop write FOnStop;
    property Color: TColor read FColor write FColor;
    property ParentColor: Boolean read FParentColor write FParentColor;
    property Transparent: Boolean read FTransparent write FTransparent;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TDateTimePicker = class(TWinControl)
  public
    Date, Time, DateTime, MinDate, MaxDate: TDateTime;
    Kind: TDateTimeKind;
    Format: string;
    Checked: Boolean;
    constructor Create(AOwner: TComponent); override;
  published
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnEnter: TNotifyEvent read FOnEnter write FOnEnter;
    property OnExit: TNotifyEvent read FOnExit write FOnExit;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  { The Unicode controls of the TntWare library, which the course installs for Kazakh letters. }
  TTntEdit = class(TEdit);
  TTntLabel = class(TLabel);
  TTntButton = class(TButton);

  TCustomForm = class(TCustomControl)
  public
    function ShowModal: Integer; virtual;
    procedure Close;
    procedure Release;
  end;

  TForm = class(TCustomForm)
  private
    FOnCreate, FOnDestroy, FOnShow, FOnHide, FOnActivate, FOnDeactivate: TNotifyEvent;
    FOnClose: TCloseEvent;
    FOnCloseQuery: TCloseQueryEvent;
  public
    BorderStyle: TFormBorderStyle;
    BorderIcons: TBorderIcons;
    FormStyle: TFormStyle;
    Position: TPosition;
    WindowState: TWindowState;
    ModalResult: TModalResult;
    KeyPreview, AlphaBlend, TransparentColor: Boolean;
    AlphaBlendValue: Byte;
    TransparentColorValue: TColor;
    Menu: TMainMenu;
    ActiveControl: TWinControl;
  published
    property OnCreate: TNotifyEvent read FOnCreate write FOnCreate;
    property OnDestroy: TNotifyEvent read FOnDestroy write FOnDestroy;
    property OnShow: TNotifyEvent read FOnShow write FOnShow;
    property OnHide: TNotifyEvent read FOnHide write FOnHide;
    property OnActivate: TNotifyEvent read FOnActivate write FOnActivate;
    property OnDeactivate: TNotifyEvent read FOnDeactivate write FOnDeactivate;
    property OnClose: TCloseEvent read FOnClose write FOnClose;
    property OnCloseQuery: TCloseQueryEvent read FOnCloseQuery write FOnCloseQuery;
    property Caption: TCaption read FText write SetShownText;
    property Canvas: TCanvas read FCanvas;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write FFont;
    property ParentFont: Boolean read FParentFont write FParentFont;
    property PopupMenu: TPopupMenu read FPopupMenu write FPopupMenu;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
    property OnDblClick: TNotifyEvent read FOnDblClick write FOnDblClick;
    property OnResize: TNotifyEvent read FOnResize write FOnResize;
    property OnPaint: TNotifyEvent read FOnPaint write FOnPaint;
    property OnKeyDown: TKeyEvent read FOnKeyDown write FOnKeyDown;
    property OnKeyPress: TKeyPressEvent read FOnKeyPress write FOnKeyPress;
    property OnKeyUp: TKeyEvent read FOnKeyUp write FOnKeyUp;
    property OnMouseDown: TMouseEvent read FOnMouseDown write FOnMouseDown;
    property OnMouseMove: TMouseMoveEvent read FOnMouseMove write FOnMouseMove;
    property OnMouseUp: TMouseEvent read FOnMouseUp write FOnMouseUp;
    property DragMode: TDragMode read FDragMode write FDragMode;
    property OnDragDrop: TDragDropEvent read FOnDragDrop write FOnDragDrop;
    property OnDragOver: TDragOverEvent read FOnDragOver write FOnDragOver;
  end;

  TFormClass = class of TForm;

  TApplication = class(TComponent)
  private
    function GetExeName: string;
  public
    Title: string;
    MainForm: TForm;
    procedure Initialize;
    procedure CreateForm(InstanceClass: TComponentClass; var Reference);
    procedure Run;
    procedure Terminate;
    procedure ProcessMessages;
    procedure Minimize;
    function MessageBox(Text, Caption: PChar; Flags: Integer): Integer;
    property ExeName: string read GetExeName;
  end;

  TMouse = class
  public
    CursorPos: TPoint;
  end;

  TScreen = class(TComponent)
  public
    Width, Height: Integer;
    Cursor: TCursor;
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
  crDefault = 0; crHandPoint = -21; crHourGlass = -11; crCross = -3;

var
  Application: TApplication;
  Mouse: TMouse;
  Screen: TScreen;
  { What the dialogs' Execute answers: False is the user's Cancel. }
  DialogsAccept: Boolean;
  { The last sound PlaySound was given. }
  LastSound: string;
  { When assigned, every drawing call on a canvas adds a line: the call, and the pen's and brush's colours. }
  CanvasLog: TStrings;
  { When set, a form's Close prints "Close", so that a run shows where a form closed itself. }
  TraceClose: Boolean;
  { Set by a sample run from its page: captions of labels, panels and forms, lines added to memos and
    lists, and what InputBox reads are printed as they happen, so that the student sees a handler's effect. }
  SampleTrace: Boolean;

procedure ShowMessage(const Text: string);
function MessageDlg(const Text: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Integer): Integer;
function InputBox(const ACaption, APrompt, ADefault: string): string;
{ The next line of the run's input (the page's input field), or Default when there is none. }
function InputLine(const Default: string): string;
function InputQuery(const ACaption, APrompt: string; var Value: string): Boolean;
function RGB(R, G, B: Byte): TColor;
function ColorToRGB(Color: TColor): Integer;
procedure Beep;
function PlaySound(Sound: PChar; Module: Cardinal; Flags: Cardinal): Boolean;
procedure Randomize;
function StripHotkey(const Text: string): string;
function ShortCut(Key: Word; Shift: TShiftState): TShortCut;

{ Creates a control of a form as the form file would: owned by the form, on it. }
function PlaceControl(Form: TForm; ControlClass: TComponentClass): TComponent;
{ The colour as its constant's name (clRed) or, for any other, as $BBGGRR. }
function ColorName(Color: TColor): string;
procedure TraceCanvas(Canvas: TCanvas; const Call: string; const Numbers: array of Integer; const Tools: string);
procedure TraceText(Canvas: TCanvas; X, Y: Integer; const Text: string);
procedure TracePixel(X, Y: Integer; Color: TColor);

implementation

procedure TFont.Assign(Source: TPersistent);
begin
  if Source is TFont then
  begin
    Name := TFont(Source).Name; Size := TFont(Source).Size; Height := TFont(Source).Height;
    Color := TFont(Source).Color; Style := TFont(Source).Style;
  end
  else if Source is TTextAttributes then
  begin
    Name := TTextAttributes(Source).Name; Size := TTextAttributes(Source).Size;
    Color := TTextAttributes(Source).Color; Style := TTextAttributes(Source).Style;
  end
  else
    inherited Assign(Source);
end;

procedure TTextAttributes.Assign(Source: TPersistent);
begin
  if Source is TFont then
  begin
    Name := TFont(Source).Name; Size := TFont(Source).Size; Height := TFont(Source).Height;
    Color := TFont(Source).Color; Style := TFont(Source).Style;
  end
  else
    inherited Assign(Source);
end;

constructor TCanvas.Create;
begin
  Pen := TPen.Create; Brush := TBrush.Create; Font := TFont.Create;
  Pen.Width := 1; Brush.Color := clWhite;
end;

function TCanvas.GetPixel(X, Y: Integer): TColor; begin Result := 0; end;
procedure TCanvas.SetPixel(X, Y: Integer; Value: TColor); begin TracePixel(X, Y, Value); end;
procedure TCanvas.MoveTo(X, Y: Integer); begin TraceCanvas(Self, 'MoveTo', [X, Y], ''); PenPos := Point(X, Y); end;
procedure TCanvas.LineTo(X, Y: Integer); begin TraceCanvas(Self, 'LineTo', [X, Y], 'p'); PenPos := Point(X, Y); end;
procedure TCanvas.Rectangle(X1, Y1, X2, Y2: Integer); begin TraceCanvas(Self, 'Rectangle', [X1, Y1, X2, Y2], 'pb'); end;
procedure TCanvas.Rectangle(const R: TRect); begin Rectangle(R.Left, R.Top, R.Right, R.Bottom); end;
procedure TCanvas.RoundRect(X1, Y1, X2, Y2, X3, Y3: Integer); begin end;
procedure TCanvas.Ellipse(X1, Y1, X2, Y2: Integer); begin TraceCanvas(Self, 'Ellipse', [X1, Y1, X2, Y2], 'pb'); end;
procedure TCanvas.Ellipse(const R: TRect); begin Ellipse(R.Left, R.Top, R.Right, R.Bottom); end;
procedure TCanvas.Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer); begin end;
procedure TCanvas.Pie(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer); begin end;
procedure TCanvas.Chord(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer); begin end;
procedure TCanvas.Polygon(const Points: array of TPoint); begin end;
procedure TCanvas.Polyline(const Points: array of TPoint); begin end;
procedure TCanvas.FillRect(const R: TRect); begin TraceCanvas(Self, 'FillRect', [R.Left, R.Top, R.Right, R.Bottom], 'b'); end;
procedure TCanvas.FrameRect(const R: TRect); begin end;
procedure TCanvas.FloodFill(X, Y: Integer; Color: TColor; FillStyle: Integer); begin end;
procedure TCanvas.TextOut(X, Y: Integer; const Text: string); begin TraceText(Self, X, Y, Text); end;
procedure TCanvas.TextRect(const R: TRect; X, Y: Integer; const Text: string); begin TraceText(Self, X, Y, Text); end;
function TCanvas.TextWidth(const Text: string): Integer; begin Result := Length(Text) * 8; end;
function TCanvas.TextHeight(const Text: string): Integer; begin Result := 16; end;
procedure TCanvas.Draw(X, Y: Integer; Graphic: TPersistent); begin end;
procedure TCanvas.StretchDraw(const R: TRect; Graphic: TPersistent); begin end;

constructor TBitmap.Create; begin Canvas := TCanvas.Create; end;
procedure TBitmap.LoadFromFile(const FileName: string); begin end;
procedure TBitmap.SaveToFile(const FileName: string); begin end;
constructor TPicture.Create; begin Bitmap := TBitmap.Create; end;
procedure TPicture.LoadFromFile(const FileName: string); begin end;
procedure TPicture.SaveToFile(const FileName: string); begin end;

constructor TControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FFont := TFont.Create;
  Visible := True; Enabled := True;
end;

destructor TControl.Destroy;
begin
  FFont.Free;
  inherited Destroy;
end;

procedure TControl.SetParent(Value: TWinControl);
begin
  if FParent <> nil then
    FParent.FControls.Remove(Self);
  FParent := Value;
  if FParent <> nil then
    FParent.FControls.Add(Self);
end;

function TControl.GetClientRect: TRect; begin Result := Rect(0, 0, ClientWidth, ClientHeight); end;
function TControl.GetBoundsRect: TRect; begin Result := Rect(Left, Top, Left + Width, Top + Height); end;
procedure TControl.Show; begin Visible := True; end;
procedure TControl.Hide; begin Visible := False; end;
procedure TControl.Repaint; begin end;
procedure TControl.Invalidate; begin end;
procedure TControl.Refresh; begin end;
procedure TControl.Update; begin end;

procedure TControl.SetBounds(ALeft, ATop, AWidth, AHeight: Integer);
begin
  Left := ALeft; Top := ATop; Width := AWidth; Height := AHeight;
end;

procedure TControl.BringToFront; begin end;
procedure TControl.SendToBack; begin end;
procedure TControl.BeginDrag(Immediate: Boolean); begin end;
procedure TControl.EndDrag(Drop: Boolean); begin end;
function TControl.Dragging: Boolean; begin Result := False; end;
function TControl.ClientToScreen(const Point: TPoint): TPoint; begin Result := Point; end;
function TControl.ScreenToClient(const Point: TPoint): TPoint; begin Result := Point; end;

constructor TWinControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FControls := TList.Create;
end;

destructor TWinControl.Destroy;
begin
  FControls.Free;
  inherited Destroy;
end;

function TWinControl.GetControl(Index: Integer): TControl; begin Result := TControl(FControls[Index]); end;
function TWinControl.GetControlCount: Integer; begin Result := FControls.Count; end;
procedure TWinControl.SetFocus; begin end;
function TWinControl.Focused: Boolean; begin Result := False; end;
function TWinControl.CanFocus: Boolean; begin Result := Visible and Enabled; end;

constructor TGraphicControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FCanvas := TCanvas.Create;
end;

constructor TCustomControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FCanvas := TCanvas.Create;
end;

procedure TCustomEdit.Clear; begin FText := ''; end;
procedure TCustomEdit.SelectAll; begin end;
procedure TCustomEdit.ClearSelection; begin end;
procedure TCustomEdit.CutToClipboard; begin end;
procedure TCustomEdit.CopyToClipboard; begin end;
procedure TControl.SetShownText(const Value: TCaption);
begin
  FText := Value;
  if SampleTrace then
    WriteLn(Value);
end;

procedure TCustomEdit.PasteFromClipboard; begin end;
procedure TCustomEdit.Undo; begin end;
function TCustomEdit.CanUndo: Boolean; begin Result := False; end;

constructor TCustomMemo.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Lines := TTracedStrings.Create;
end;

destructor TCustomMemo.Destroy;
begin
  Lines.Free;
  inherited Destroy;
end;

constructor TRichEdit.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  SelAttributes := TTextAttributes.Create; DefAttributes := TTextAttributes.Create;
  Paragraph := TParaAttributes.Create;
end;

procedure TButton.Click; begin if Assigned(FOnClick) then FOnClick(Self); end;

constructor TCustomListBox.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Items := TTracedStrings.Create;
  FCanvas := TCanvas.Create;
  ItemIndex := -1;
end;

destructor TCustomListBox.Destroy;
begin
  Items.Free;
  inherited Destroy;
end;

function TCustomListBox.GetSelected(Index: Integer): Boolean;
begin
  Result := (Index < System.Length(FSelected)) and FSelected[Index];
end;

procedure TCustomListBox.SetSelected(Index: Integer; Value: Boolean);
begin
  if Index >= System.Length(FSelected) then
    SetLength(FSelected, Index + 1);
  FSelected[Index] := Value;
end;

function TCustomListBox.GetCount: Integer; begin Result := Items.Count; end;

function TCustomListBox.GetSelCount: Integer;
var
  i: Integer;
begin
  Result := 0;
  for i := 0 to Items.Count - 1 do
    if Selected[i] then
      Inc(Result);
end;

procedure TCustomListBox.Clear; begin Items.Clear; end;
procedure TCustomListBox.ClearSelection; begin FSelected := nil; end;

procedure TCustomListBox.SelectAll;
var
  i: Integer;
begin
  for i := 0 to Items.Count - 1 do
    Selected[i] := True;
end;

procedure TCustomListBox.DeleteSelected;
var
  i: Integer;
begin
  for i := Items.Count - 1 downto 0 do
    if Selected[i] then
      Items.Delete(i);
  FSelected := nil;
end;

function TCustomListBox.ItemAtPos(Pos: TPoint; Existing: Boolean): Integer; begin Result := -1; end;
function TCheckListBox.GetChecked(Index: Integer): Boolean;
begin
  Result := (Index < System.Length(FChecked)) and FChecked[Index];
end;

procedure TCheckListBox.SetChecked(Index: Integer; Value: Boolean);
begin
  if Index >= System.Length(FChecked) then
    SetLength(FChecked, Index + 1);
  FChecked[Index] := Value;
end;

constructor TComboBox.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Items := TStringList.Create;
  ItemIndex := -1; DropDownCount := 8;
end;

destructor TComboBox.Destroy;
begin
  Items.Free;
  inherited Destroy;
end;

procedure TComboBox.Clear; begin Items.Clear; FText := ''; ItemIndex := -1; end;

constructor TRadioGroup.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Items := TStringList.Create;
  ItemIndex := -1;
end;

destructor TRadioGroup.Destroy;
begin
  Items.Free;
  inherited Destroy;
end;

constructor TImage.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Picture := TPicture.Create;
end;

destructor TImage.Destroy;
begin
  Picture.Free;
  inherited Destroy;
end;

constructor TShape.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Pen := TPen.Create; Brush := TBrush.Create;
  Brush.Color := clWhite;
end;

destructor TShape.Destroy;
begin
  Pen.Free; Brush.Free;
  inherited Destroy;
end;

procedure TSpeedButton.Click; begin if Assigned(FOnClick) then FOnClick(Self); end;

constructor TTimer.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Interval := 1000;
end;

procedure TProgressBar.StepIt; begin Position := Position + Step; end;
procedure TProgressBar.StepBy(Delta: Integer); begin Position := Position + Delta; end;

function TStatusPanels.GetItem(Index: Integer): TStatusPanel;
begin
  { A status bar has the panels its editor gave it: any index a sample uses. }
  while Count <= Index do
    Add;
  Result := TStatusPanel(inherited Items[Index]);
end;

function TStatusPanels.Add: TStatusPanel; begin Result := TStatusPanel(inherited Add); end;

constructor TStatusBar.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Panels := TStatusPanels.Create(TStatusPanel);
  FCanvas := TCanvas.Create;
end;

destructor TStatusBar.Destroy;
begin
  Panels.Free;
  inherited Destroy;
end;

constructor TMenuItem.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FItems := TList.Create;
  Enabled := True; Visible := True;
end;

destructor TMenuItem.Destroy;
begin
  FItems.Free;
  inherited Destroy;
end;

function TMenuItem.GetItem(Index: Integer): TMenuItem; begin Result := TMenuItem(FItems[Index]); end;
function TMenuItem.GetCount: Integer; begin Result := FItems.Count; end;
procedure TMenuItem.Add(Item: TMenuItem); begin FItems.Add(Item); end;
procedure TMenuItem.Click; begin if Assigned(FOnClick) then FOnClick(Self); end;

constructor TMenu.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Items := TMenuItem.Create(Self);
end;

procedure TPopupMenu.Popup(X, Y: Integer); begin end;
procedure TToolButton.Click; begin if Assigned(FOnClick) then FOnClick(Self); end;

constructor TStringGrid.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  ColCount := 5; RowCount := 5; FixedCols := 1; FixedRows := 1;
  DefaultColWidth := 64; DefaultRowHeight := 24;
end;

function TStringGrid.GetCell(ACol, ARow: Integer): string;
begin
  if (ACol < System.Length(FCells)) and (ARow < System.Length(FCells[ACol])) then
    Result := FCells[ACol][ARow]
  else
    Result := '';
end;

procedure TStringGrid.SetCell(ACol, ARow: Integer; const Value: string);
begin
  if ACol >= System.Length(FCells) then
    SetLength(FCells, ACol + 1);
  if ARow >= System.Length(FCells[ACol]) then
    SetLength(FCells[ACol], ARow + 1);
  FCells[ACol][ARow] := Value;
end;

function TStringGrid.GetColWidth(Index: Integer): Integer; begin Result := DefaultColWidth; end;
procedure TStringGrid.SetColWidth(Index: Integer; Value: Integer); begin end;

function TCommonDialog.Execute: Boolean; begin Result := DialogsAccept; end;

constructor TOpenDialog.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FFiles := TStringList.Create;
end;

destructor TOpenDialog.Destroy;
begin
  FFiles.Free;
  inherited Destroy;
end;

constructor TFontDialog.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Font := TFont.Create;
end;

destructor TFontDialog.Destroy;
begin
  Font.Free;
  inherited Destroy;
end;

procedure TMediaPlayer.Open; begin end;
procedure TMediaPlayer.Play; begin end;
procedure TMediaPlayer.Pause; begin end;
procedure TMediaPlayer.Resume; begin end;
procedure TMediaPlayer.Stop; begin end;
procedure TMediaPlayer.Close; begin end;
procedure TMediaPlayer.Rewind; begin end;
procedure TMediaPlayer.Next; begin end;
procedure TMediaPlayer.Previous; begin end;
procedure TMediaPlayer.Eject; begin end;
procedure TAnimate.Play(FromFrame, ToFrame: Word; Count: Integer); begin Active := True; end;
procedure TAnimate.Stop; begin Active := False; end;
procedure TAnimate.Reset; begin end;

constructor TDateTimePicker.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  DateTime := Now; Date := SysUtils.Date; Time := SysUtils.Time;
end;

function TCustomForm.ShowModal: Integer; begin Result := mrOk; end;
procedure TCustomForm.Close; begin if TraceClose then WriteLn('Close'); end;
procedure TCustomForm.Release; begin end;

function TApplication.GetExeName: string; begin Result := ExpandFileName(ParamStr(0)); end;
procedure TApplication.Initialize; begin end;

procedure TApplication.CreateForm(InstanceClass: TComponentClass; var Reference);
begin
  TComponent(Reference) := InstanceClass.Create(Self);
end;

procedure TApplication.Run; begin end;
procedure TApplication.Terminate; begin end;
procedure TApplication.ProcessMessages; begin end;
procedure TApplication.Minimize; begin end;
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
  if SampleTrace then
    Result := InputLine(ADefault)
  else
    Result := ADefault;
end;

function InputLine(const Default: string): string;
begin
  if EOF(Input) then
    Result := Default
  else
    ReadLn(Result);
end;

procedure TTracedStrings.InsertItem(Index: Integer; const S: string; O: TObject);
begin
  inherited InsertItem(Index, S, O);
  if SampleTrace then
    WriteLn(S);
end;

function InputQuery(const ACaption, APrompt: string; var Value: string): Boolean;
begin
  Result := DialogsAccept;
end;

function RGB(R, G, B: Byte): TColor;
begin
  Result := R or (G shl 8) or (B shl 16);
end;

function ColorToRGB(Color: TColor): Integer; begin Result := Color and $FFFFFF; end;
procedure Beep; begin end;

function PlaySound(Sound: PChar; Module: Cardinal; Flags: Cardinal): Boolean;
begin
  LastSound := Sound;
  Result := True;
end;

procedure Randomize;
begin
  { Samples that print random numbers are not compared; a fixed seed keeps runs repeatable. }
  RandSeed := 1;
end;

function StripHotkey(const Text: string): string;
begin
  Result := StringReplace(Text, '&', '', [rfReplaceAll]);
end;

function ShortCut(Key: Word; Shift: TShiftState): TShortCut; begin Result := Key; end;

function PlaceControl(Form: TForm; ControlClass: TComponentClass): TComponent;
begin
  Result := ControlClass.Create(Form);
  if Result is TControl then
    TControl(Result).Parent := Form;
end;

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

initialization
  Application := TApplication.Create(nil);
  Mouse := TMouse.Create;
  Screen := TScreen.Create(nil);
  Screen.Width := 1366; Screen.Height := 768;
end.

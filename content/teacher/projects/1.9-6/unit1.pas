unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Menus, ComCtrls;

type
  TForm1 = class(TForm)
    ToolBar1: TToolBar;
    ToolButton1: TToolButton;
    StatusBar1: TStatusBar;
    Memo1: TMemo;
    MainMenu1: TMainMenu;
    mnuFormat: TMenuItem;
    mnuFont: TMenuItem;
    mnuArial: TMenuItem;
    mnuTimes: TMenuItem;
    mnuCourier: TMenuItem;
    mnuSize: TMenuItem;
    mnuSize10: TMenuItem;
    mnuSize14: TMenuItem;
    mnuSize18: TMenuItem;
    PopupMenu1: TPopupMenu;
    pmSize10: TMenuItem;
    pmSize14: TMenuItem;
    pmSize18: TMenuItem;
    procedure FormCreate(Sender: TObject);
    procedure FontNameClick(Sender: TObject);
    procedure FontSizeClick(Sender: TObject);
  private
    procedure ShowFont;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.ShowFont;
begin
  StatusBar1.SimpleText := 'Қаріп: ' + Memo1.Font.Name + ', ' +
    IntToStr(Memo1.Font.Size);
end;

procedure TForm1.FormCreate(Sender: TObject);
begin
  Memo1.Font.Name := 'Arial';
  Memo1.Font.Size := 10;
  ShowFont;
end;

procedure TForm1.FontNameClick(Sender: TObject);  // үш қаріп пунктіне ортақ
begin
  (Sender as TMenuItem).Checked := True;
  // Delphi пункттің жазуына & таңбасын өзі қоса алады: оны алып тастаймыз
  Memo1.Font.Name := StripHotkey((Sender as TMenuItem).Caption);
  ShowFont;
end;

procedure TForm1.FontSizeClick(Sender: TObject);  // өлшем пункттеріне ортақ
begin
  Memo1.Font.Size := StrToInt(StripHotkey((Sender as TMenuItem).Caption));
  ShowFont;
end;

end.

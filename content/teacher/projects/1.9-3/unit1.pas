unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Menus, ComCtrls;

type
  TForm1 = class(TForm)
    ToolBar1: TToolBar;
    ToolButton1: TToolButton;
    ToolButton2: TToolButton;
    ToolButton3: TToolButton;
    MainMenu1: TMainMenu;
    mnuColor: TMenuItem;
    mnuWhite: TMenuItem;
    mnuYellow: TMenuItem;
    mnuBlue: TMenuItem;
    procedure ColorClick(Sender: TObject);
  private
    procedure SelectColor(AColor: TColor; Item: TMenuItem; Button: TToolButton);
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.SelectColor(AColor: TColor; Item: TMenuItem;
  Button: TToolButton);
begin
  Color := AColor;
  Item.Checked := True;  // топтағы басқа пункттердің құсбелгісі өзі алынады
  Button.Down := True;   // топтағы басқа батырмалар өзі босайды
end;

procedure TForm1.ColorClick(Sender: TObject);
begin
  if (Sender = mnuWhite) or (Sender = ToolButton1) then
    SelectColor(clWhite, mnuWhite, ToolButton1)
  else if (Sender = mnuYellow) or (Sender = ToolButton2) then
    SelectColor(clYellow, mnuYellow, ToolButton2)
  else
    SelectColor(clBlue, mnuBlue, ToolButton3);
end;

end.

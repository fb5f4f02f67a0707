unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Menus;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    MainMenu1: TMainMenu;
    mnuColor: TMenuItem;
    mnuWhite: TMenuItem;
    mnuYellow: TMenuItem;
    mnuBlue: TMenuItem;
    N1: TMenuItem;
    mnuExit: TMenuItem;
    procedure mnuWhiteClick(Sender: TObject);
    procedure mnuYellowClick(Sender: TObject);
    procedure mnuBlueClick(Sender: TObject);
    procedure mnuExitClick(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.mnuWhiteClick(Sender: TObject);
begin
  Color := clWhite;
end;

procedure TForm1.mnuYellowClick(Sender: TObject);
begin
  Color := clYellow;
end;

procedure TForm1.mnuBlueClick(Sender: TObject);
begin
  Color := clBlue;
end;

procedure TForm1.mnuExitClick(Sender: TObject);
begin
  Close;
end;

end.

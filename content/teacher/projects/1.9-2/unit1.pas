unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Menus, ComCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    StatusBar1: TStatusBar;
    PopupMenu1: TPopupMenu;
    pmBigger: TMenuItem;
    pmSmaller: TMenuItem;
    pmNormal: TMenuItem;
    procedure FormCreate(Sender: TObject);
    procedure pmBiggerClick(Sender: TObject);
    procedure pmSmallerClick(Sender: TObject);
    procedure pmNormalClick(Sender: TObject);
  private
    procedure ShowSize;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.ShowSize;
begin
  StatusBar1.SimpleText := 'Қаріп өлшемі: ' + IntToStr(Label1.Font.Size);
end;

procedure TForm1.FormCreate(Sender: TObject);
begin
  Label1.Font.Size := 10;
  ShowSize;
end;

procedure TForm1.pmBiggerClick(Sender: TObject);  // Үлкейту
begin
  Label1.Font.Size := Label1.Font.Size + 2;
  ShowSize;
end;

procedure TForm1.pmSmallerClick(Sender: TObject);  // Кішірейту
begin
  if Label1.Font.Size > 4 then  // тым кішкентай жазу оқылмайды
    Label1.Font.Size := Label1.Font.Size - 2;
  ShowSize;
end;

procedure TForm1.pmNormalClick(Sender: TObject);  // Қалыпқа келтіру
begin
  Label1.Font.Size := 10;
  ShowSize;
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, Menus, ComCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    Label2: TLabel;
    Edit2: TEdit;
    StatusBar1: TStatusBar;
    MainMenu1: TMainMenu;
    mnuOperation: TMenuItem;
    mnuAdd: TMenuItem;
    mnuSub: TMenuItem;
    mnuMul: TMenuItem;
    mnuDiv: TMenuItem;
    procedure mnuOperationClick(Sender: TObject);
    procedure OperationClick(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.mnuOperationClick(Sender: TObject);  // «Амал» мәзірі ашылғанда
var
  B: Double;
begin
  mnuDiv.Enabled := not TryStrToFloat(Edit2.Text, B) or (B <> 0);
end;

procedure TForm1.OperationClick(Sender: TObject);  // төрт амалға ортақ
var
  A, B, R: Double;
begin
  if not TryStrToFloat(Edit1.Text, A) or not TryStrToFloat(Edit2.Text, B) then
  begin
    ShowMessage('Сандарды дұрыс жазыңыз.');
    Exit;
  end;
  if Sender = mnuAdd then
    R := A + B
  else if Sender = mnuSub then
    R := A - B
  else if Sender = mnuMul then
    R := A * B
  else if B <> 0 then
    R := A / B
  else
    Exit;  // пункт сұр болғандықтан, бұл жолға жетпейміз
  StatusBar1.Panels[0].Text := 'Нәтиже: ' + FloatToStr(R);
  StatusBar1.Panels[1].Text := StripHotkey((Sender as TMenuItem).Caption);
end;

end.

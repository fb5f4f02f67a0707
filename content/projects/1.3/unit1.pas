unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Shape1: TShape;
    Label1: TLabel;
    Label2: TLabel;
    Label3: TLabel;
    Button1: TButton;
    Button2: TButton;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.Button1Click(Sender: TObject);
begin
  // сары болса — жасыл, әйтпесе — сары
  if Shape1.Brush.Color = clYellow then
    Shape1.Brush.Color := clLime
  else
    Shape1.Brush.Color := clYellow;
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Close; // форманы жабу
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Bevel1: TBevel;
    Shape1: TShape;
    Shape2: TShape;
    Shape3: TShape;
    Button1: TButton;
    procedure Button1Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

var
  Light: Integer = 0;  // жанып тұрған шам: 0 — қызыл, 1 — сары, 2 — жасыл

procedure TForm1.Button1Click(Sender: TObject);
begin
  Light := (Light + 1) mod 3;
  Shape1.Brush.Color := clGray;
  Shape2.Brush.Color := clGray;
  Shape3.Brush.Color := clGray;
  case Light of
    0: Shape1.Brush.Color := clRed;
    1: Shape2.Brush.Color := clYellow;
    2: Shape3.Brush.Color := clLime;
  end;
end;

end.

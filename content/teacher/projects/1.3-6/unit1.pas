unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Shape1: TShape;
    Shape2: TShape;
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
  Label1.Visible := False;
  Label2.Visible := False;
  Label3.Visible := False;
  Shape1.Visible := False;
  Shape2.Visible := False;
  Button1.Enabled := False;  // жасыратын ештеңе қалмады
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Label1.Visible := True;
  Label2.Visible := True;
  Label3.Visible := True;
  Shape1.Visible := True;
  Shape2.Visible := True;
  Button1.Enabled := True;
end;

end.

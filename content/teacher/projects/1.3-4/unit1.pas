unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    Button2: TButton;
    Button3: TButton;
    Button4: TButton;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure Button3Click(Sender: TObject);
    procedure Button4Click(Sender: TObject);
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
  Form1.Color := clRed;
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Form1.Color := clGreen;
end;

procedure TForm1.Button3Click(Sender: TObject);
begin
  Form1.Color := clBlue;
end;

procedure TForm1.Button4Click(Sender: TObject);
begin
  Form1.Color := clWhite;
end;

end.

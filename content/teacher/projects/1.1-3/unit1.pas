unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Button1: TButton;
    Button2: TButton;
    Button3: TButton;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure Button3Click(Sender: TObject);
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
  Label1.Caption := 'Сәлем!';
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Label1.Caption := 'Привет!';
end;

procedure TForm1.Button3Click(Sender: TObject);
begin
  Label1.Caption := 'Hello!';
end;

end.

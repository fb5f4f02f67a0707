unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    Timer1: TTimer;
    procedure FormCreate(Sender: TObject);
    procedure Button1Click(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
    procedure FormCloseQuery(Sender: TObject; var CanClose: Boolean);
  private
    FadeOut: Boolean;  // False — терезе пайда болып жатыр, True — жоғалып жатыр
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.FormCreate(Sender: TObject);
begin
  AlphaBlend := True;
  AlphaBlendValue := 0;
  Timer1.Interval := 100;
  FadeOut := False;  // алдымен пайда болады
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  FadeOut := True;            // енді жоғалады
  Button1.Enabled := False;
  Timer1.Enabled := True;     // пайда болу біткенде таймер тоқтап тұр
end;

procedure TForm1.Timer1Timer(Sender: TObject);
begin
  if not FadeOut then
  begin
    if AlphaBlendValue < 250 then
      AlphaBlendValue := AlphaBlendValue + 10
    else
      Timer1.Enabled := False;
  end
  else if AlphaBlendValue > 10 then
    AlphaBlendValue := AlphaBlendValue - 10
  else
  begin
    AlphaBlendValue := 0;
    Timer1.Enabled := False;
    Close;  // терезе көрінбей қалғанда ғана жабылады
  end;
end;

procedure TForm1.FormCloseQuery(Sender: TObject;
  var CanClose: Boolean);
begin
  // терезе толық жоғалғанда ғана жабылады; әйтпесе жоғала бастайды
  CanClose := FadeOut and (AlphaBlendValue = 0);
  if not FadeOut then
    Button1Click(Sender);
end;

end.

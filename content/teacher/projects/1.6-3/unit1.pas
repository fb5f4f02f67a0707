unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, Buttons;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Label2: TLabel;
    Edit1: TEdit;
    Edit2: TEdit;
    Button1: TButton;
    Button2: TButton;
    Button3: TButton;
    Button4: TButton;
    Label3: TLabel;
    Button5: TButton;
    BitBtn1: TBitBtn;
    Button6: TButton;
    Button7: TButton;
    procedure Button1Click(Sender: TObject);
    procedure Edit1Change(Sender: TObject);
    procedure Button5Click(Sender: TObject);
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
var
  A, B, R: Double;
  OneNumber: Boolean;
begin
  // x² пен √x батырмаларына екінші сан керек емес
  OneNumber := (Sender = Button6) or (Sender = Button7);
  if not TryStrToFloat(Edit1.Text, A) or
     (not OneNumber and not TryStrToFloat(Edit2.Text, B)) then
  begin
    ShowMessage('Сандарды дұрыс жазыңыз.');
    Exit;
  end;
  if Sender = Button1 then
    R := A + B
  else if Sender = Button2 then
    R := A - B
  else if Sender = Button3 then
    R := A * B
  else if Sender = Button6 then
    R := Sqr(A)
  else if Sender = Button7 then
  begin
    if A < 0 then
    begin
      ShowMessage('Теріс саннан квадрат түбір алуға болмайды!');
      Exit;
    end;
    R := Sqrt(A);
  end
  else
  begin
    if B = 0 then
    begin
      ShowMessage('Нөлге бөлуге болмайды!');
      Exit;
    end;
    R := A / B;
  end;
  Label3.Caption := 'Нәтиже: ' + FloatToStr(R);
end;

procedure TForm1.Edit1Change(Sender: TObject);
var
  Ok: Boolean;
begin
  Ok := (Edit1.Text <> '') and (Edit2.Text <> '');
  Button1.Enabled := Ok;
  Button2.Enabled := Ok;
  Button3.Enabled := Ok;
  Button4.Enabled := Ok;
  Button6.Enabled := Edit1.Text <> '';  // бірінші сан жеткілікті
  Button7.Enabled := Edit1.Text <> '';
end;

procedure TForm1.Button5Click(Sender: TObject);
begin
  Edit1.Clear;  // OnChange батырмаларды сөндіреді
  Edit2.Clear;
  Label3.Caption := 'Нәтиже:';
  Edit1.SetFocus;
end;

end.

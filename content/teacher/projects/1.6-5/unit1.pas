unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Button1: TButton;
    Button2: TButton;
    Button3: TButton;
    Button4: TButton;
    Button5: TButton;
    Button6: TButton;
    Button7: TButton;
    Button8: TButton;
    Button9: TButton;
    Button10: TButton;
    Button11: TButton;
    Button12: TButton;
    Button13: TButton;
    Button14: TButton;
    Button15: TButton;
    Button16: TButton;
    Button17: TButton;
    procedure FormCreate(Sender: TObject);
    procedure DigitClick(Sender: TObject);
    procedure CommaClick(Sender: TObject);
    procedure EqualsClick(Sender: TObject);
    procedure OperationClick(Sender: TObject);
    procedure ClearClick(Sender: TObject);
  private
    First: Double;       // бірінші сан
    Operation: Char;     // амал: '+', '-', '*', '/' немесе #0 (амал жоқ)
    NewNumber: Boolean;  // келесі цифр жаңа санды бастайды
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}


procedure TForm1.FormCreate(Sender: TObject);
begin
  Edit1.Text := '0';
  Operation := #0;
  NewNumber := True;
end;

procedure TForm1.DigitClick(Sender: TObject);
begin
  if NewNumber then
  begin
    Edit1.Text := '';
    NewNumber := False;
  end;
  Edit1.Text := Edit1.Text + (Sender as TButton).Caption;
end;

procedure TForm1.CommaClick(Sender: TObject);
begin
  if NewNumber then
  begin
    Edit1.Text := '0';
    NewNumber := False;
  end;
  // бөлгіш Windows баптауынан алынады: StrToFloat оны таниды
  if Pos(DecimalSeparator, Edit1.Text) = 0 then
    Edit1.Text := Edit1.Text + DecimalSeparator;
end;

procedure TForm1.EqualsClick(Sender: TObject);
var
  B, R: Double;
begin
  if Operation = #0 then
    Exit;  // амал таңдалмаған
  B := StrToFloat(Edit1.Text);
  case Operation of
    '+': R := First + B;
    '-': R := First - B;
    '*': R := First * B;
  else
    if B = 0 then
    begin
      ShowMessage('Нөлге бөлуге болмайды!');
      Exit;
    end;
    R := First / B;
  end;
  Edit1.Text := FloatToStr(R);
  Operation := #0;
  NewNumber := True;
end;

procedure TForm1.OperationClick(Sender: TObject);
begin
  // 2 + 3 + … : алдыңғы амалды алдымен есептейміз
  if (Operation <> #0) and not NewNumber then
    EqualsClick(Sender);
  First := StrToFloat(Edit1.Text);
  Operation := (Sender as TButton).Caption[1];
  NewNumber := True;
end;

procedure TForm1.ClearClick(Sender: TObject);
begin
  FormCreate(Sender);
end;

end.

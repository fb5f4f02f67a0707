unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    Label3: TLabel;
    ListBox1: TListBox;
    Label2: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    Label4: TLabel;
    procedure FormCreate(Sender: TObject);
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

procedure TForm1.FormCreate(Sender: TObject);
begin
  ListBox1.ItemIndex := 0;  // «Ресей» таңдалады
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  K, Pounds, Kg: Double;
begin
  case ListBox1.ItemIndex of
    0: K := 0.4095;        // Ресей фунты
    1: K := 0.453592;      // ағылшын фунты
    2: K := 0.56001;       // Австрия
    3, 4, 5, 7: K := 0.5;  // Германия, Дания,
                           // Исландия, Нидерланды
    6: K := 0.31762;       // Италия
  else
    K := 0;
  end;
  Pounds := StrToFloat(Edit1.Text);
  Kg := K * Pounds;
  Label4.Caption := Edit1.Text + ' фунт. - ' +
    FloatToStrF(Kg, ffFixed, 6, 3) + ' кг.';
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    ComboBox1: TComboBox;
    Label1: TLabel;
    procedure ComboBox1Change(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.ComboBox1Change(Sender: TObject);
const
  // ComboBox1.Items: Қарағанды, Ақтөбе, Павлодар, Өскемен, Тараз
  Regions: array[0..4] of string = ('Қарағанды облысы', 'Ақтөбе облысы',
    'Павлодар облысы', 'Шығыс Қазақстан облысы', 'Жамбыл облысы');
  People: array[0..4] of Integer = (500, 570, 360, 350, 430);  // мың адам
var
  i: Integer;
begin
  i := ComboBox1.ItemIndex;
  if i < 0 then
    Exit;
  Label1.Caption := ComboBox1.Items[i] + ': ' + Regions[i] +
    ', халқы шамамен ' + IntToStr(People[i]) + ' мың адам';
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    RadioGroup1: TRadioGroup;
    Label1: TLabel;
    procedure RadioGroup1Click(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.RadioGroup1Click(Sender: TObject);
const
  // қыс, көктем, жаз, күз; қызғылт сары — RGB(255, 128, 0)
  SeasonColors: array[0..3] of TColor = (clWhite, clGreen, clYellow, $0080FF);
begin
  if RadioGroup1.ItemIndex < 0 then
    Exit;  // ештеңе таңдалмаған
  Color := SeasonColors[RadioGroup1.ItemIndex];
  Label1.Caption := 'Сіз «' + RadioGroup1.Items[RadioGroup1.ItemIndex] +
    '» мезгілін таңдадыңыз';
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls, DateTimePicker;

type
  TForm1 = class(TForm)
    DateTimePicker1: TDateTimePicker;
    Label1: TLabel;
    Label2: TLabel;
    procedure DateTimePicker1Change(Sender: TObject);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.DateTimePicker1Change(Sender: TObject);
begin
  Label1.Caption := 'Өмір сүрген күндер: ' +
    IntToStr(Trunc(Date - DateTimePicker1.Date));
  Label2.Caption := 'Туған күні: ' + FormatDateTime('dddd', DateTimePicker1.Date);
end;

end.

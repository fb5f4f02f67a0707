unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  DateTimePicker;

type
  TForm1 = class(TForm)
    Label3: TLabel;
    Button1: TButton;
    Button2: TButton;
    Label1: TLabel;
    Edit1: TEdit;
    Label4: TLabel;
    Label2: TLabel;
    DateTimePicker1: TDateTimePicker;
    Label5: TLabel;
    Timer1: TTimer;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure DateTimePicker1Change(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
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
  Label1.Caption := TimeToStr(Time);
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Edit1.Text := DateToStr(Date);
end;

procedure TForm1.DateTimePicker1Change(Sender: TObject);
begin
  Label2.Caption := DateToStr(DateTimePicker1.Date);
end;

procedure TForm1.Timer1Timer(Sender: TObject);
begin
  Label1.Caption := TimeToStr(Time);
  Label5.Caption :=
    FormatDateTime('dddd, dd.mm.yyyy', Now);
end;

end.

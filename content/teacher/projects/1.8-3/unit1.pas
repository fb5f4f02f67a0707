unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Button1: TButton;
    ListBox1: TListBox;
    Button2: TButton;
    CheckBox1: TCheckBox;
    Label1: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure CheckBox1Click(Sender: TObject);
  private
    procedure ShowCount;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

procedure TForm1.ShowCount;
begin
  Label1.Caption := 'Оқушылар саны: ' + IntToStr(ListBox1.Items.Count);
end;

procedure TForm1.Button1Click(Sender: TObject);  // Қосу
var
  Pupil: string;
begin
  Pupil := Trim(Edit1.Text);
  if Pupil = '' then
    ShowMessage('Оқушының аты-жөнін жазыңыз.')
  else if ListBox1.Items.IndexOf(Pupil) >= 0 then
    ShowMessage(Pupil + ' тізімде бар.')
  else
  begin
    ListBox1.Items.Add(Pupil);
    Edit1.Clear;
  end;
  ShowCount;
  Edit1.SetFocus;
end;

procedure TForm1.Button2Click(Sender: TObject);  // Өшіру
begin
  if ListBox1.ItemIndex >= 0 then
    ListBox1.Items.Delete(ListBox1.ItemIndex);
  ShowCount;
end;

procedure TForm1.CheckBox1Click(Sender: TObject);  // Сұрыптау
begin
  ListBox1.Sorted := CheckBox1.Checked;
end;

end.

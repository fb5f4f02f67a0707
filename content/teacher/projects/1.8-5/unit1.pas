unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    ListBox1: TListBox;
    Button1: TButton;
    Button2: TButton;
    ListBox2: TListBox;
    Label1: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure ListBox2DragOver(Sender, Source: TObject; X, Y: Integer; State: TDragState; var Accept: Boolean);
    procedure ListBox2DragDrop(Sender, Source: TObject; X, Y: Integer);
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
  Label1.Caption := 'Себетте: ' + IntToStr(ListBox2.Items.Count) + ' тауар';
end;

procedure TForm1.Button1Click(Sender: TObject);  // --->
var
  i: Integer;
begin
  for i := 0 to ListBox1.Items.Count - 1 do
    if ListBox1.Selected[i] then
    begin
      ListBox2.Items.Add(ListBox1.Items[i]);
      ListBox1.Selected[i] := False;
    end;
  ShowCount;
end;

procedure TForm1.Button2Click(Sender: TObject);  // <---
var
  i: Integer;
begin
  // соңынан жүреміз: жол өшкенде кейінгі жолдардың нөмірі кемиді
  for i := ListBox2.Items.Count - 1 downto 0 do
    if ListBox2.Selected[i] then
      ListBox2.Items.Delete(i);
  ShowCount;
end;

procedure TForm1.ListBox2DragOver(Sender, Source: TObject;
  X, Y: Integer; State: TDragState; var Accept: Boolean);
begin
  Accept := Source = ListBox1;
end;

procedure TForm1.ListBox2DragDrop(Sender, Source: TObject;
  X, Y: Integer);
begin
  if ListBox1.ItemIndex >= 0 then
    ListBox2.Items.Add(ListBox1.Items[ListBox1.ItemIndex]);
  ShowCount;
end;

end.

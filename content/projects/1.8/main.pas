unit Main;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  Buttons;

type
  TForm1 = class(TForm)
    Label1: TLabel;
    ListBox1: TListBox;
    ComboBox1: TComboBox;
    ListBox2: TListBox;
    Button1: TButton;
    Button2: TButton;
    BitBtn1: TBitBtn;
    Panel1: TPanel;
    Label2: TLabel;
    Label3: TLabel;
    Label4: TLabel;
    Label5: TLabel;
    Label6: TLabel;
    Label7: TLabel;
    ListBox3: TListBox;
    ListBox4: TListBox;
    ListBox5: TListBox;
    ListBox6: TListBox;
    ListBox7: TListBox;
    ListBox8: TListBox;
    ScrollBar1: TScrollBar;
    procedure FormCreate(Sender: TObject);
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure BitBtn1Click(Sender: TObject);
    procedure ComboBox1Change(Sender: TObject);
    procedure ListBox2DragOver(Sender, Source: TObject; X, Y: Integer;
      State: TDragState; var Accept: Boolean);
    procedure ListBox2DragDrop(Sender, Source: TObject; X, Y: Integer);
    procedure ScrollBar1Scroll(Sender: TObject; ScrollCode: TScrollCode;
      var ScrollPos: Integer);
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
  ListBox1.Sorted := True;
  ListBox1.MultiSelect := True;
  ListBox1.ExtendedSelect := True;
  ListBox2.MultiSelect := True;
  ListBox2.ExtendedSelect := True;
  ListBox2.Items.Clear;
  ListBox1.DragMode := dmAutomatic;
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  i: Integer;
begin
  for i := ListBox1.Items.Count - 1 downto 0 do
    if ListBox1.Selected[i] then
      ListBox2.Items.Add(ListBox1.Items[i]);
  for i := 0 to ListBox1.Items.Count - 1 do
    ListBox1.Selected[i] := False;
end;

procedure TForm1.Button2Click(Sender: TObject);
var
  i: Integer;
begin
  for i := ListBox2.Items.Count - 1 downto 0 do
    if ListBox2.Selected[i] then
      ListBox2.Items.Delete(i);
end;

procedure TForm1.BitBtn1Click(Sender: TObject);
var
  Day: TListBox;
  i: Integer;
begin
  case ComboBox1.ItemIndex of
    0: Day := ListBox3;
    1: Day := ListBox4;
    2: Day := ListBox5;
    3: Day := ListBox6;
    4: Day := ListBox7;
    5: Day := ListBox8;
  else
    Exit;  // күн таңдалмаған
  end;
  Day.Items.Clear;
  for i := 0 to ListBox2.Items.Count - 1 do
    Day.Items.Add(ListBox2.Items[i]);
end;

procedure TForm1.ComboBox1Change(Sender: TObject);
begin
  ListBox2.Items.Clear;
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
end;

procedure TForm1.ScrollBar1Scroll(Sender: TObject;
  ScrollCode: TScrollCode; var ScrollPos: Integer);
begin
  Panel1.Left := -ScrollPos;
end;

end.

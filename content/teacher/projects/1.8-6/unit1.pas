unit Unit1;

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
    Button3: TButton;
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
    procedure Button3Click(Sender: TObject);
  private
    function CanAdd(const Subject: string): Boolean;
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

function TForm1.CanAdd(const Subject: string): Boolean;
var
  i, Same: Integer;
begin
  Result := False;
  if ListBox2.Items.Count >= 7 then
  begin
    ShowMessage('Бір күнге 7 сабақтан артық қосуға болмайды.');
    Exit;
  end;
  Same := 0;
  for i := 0 to ListBox2.Items.Count - 1 do
    if ListBox2.Items[i] = Subject then
      Inc(Same);
  if Same >= 2 then
  begin
    ShowMessage('«' + Subject + '» пәні бір күнге екі реттен артық қойылмайды.');
    Exit;
  end;
  Result := True;
end;

procedure TForm1.Button1Click(Sender: TObject);  // --->
var
  i: Integer;
begin
  for i := ListBox1.Items.Count - 1 downto 0 do
    if ListBox1.Selected[i] then
      if CanAdd(ListBox1.Items[i]) then
        ListBox2.Items.Add(ListBox1.Items[i])
      else
        Break;  // бір хабар жеткілікті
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
  if (ListBox1.ItemIndex >= 0) and CanAdd(ListBox1.Items[ListBox1.ItemIndex]) then
    ListBox2.Items.Add(ListBox1.Items[ListBox1.ItemIndex]);
end;

procedure TForm1.ScrollBar1Scroll(Sender: TObject;
  ScrollCode: TScrollCode; var ScrollPos: Integer);
begin
  Panel1.Left := -ScrollPos;
end;

procedure TForm1.Button3Click(Sender: TObject);  // Тазалау
begin
  ListBox3.Items.Clear;
  ListBox4.Items.Clear;
  ListBox5.Items.Clear;
  ListBox6.Items.Clear;
  ListBox7.Items.Clear;
  ListBox8.Items.Clear;
  ListBox2.Items.Clear;
end;

end.

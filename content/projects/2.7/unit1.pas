unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls;

type
  TForm1 = class(TForm)
    Button1: TButton;
    Button2: TButton;
    Label1: TLabel;
    procedure Button1Click(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure Label1Click(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
  private
    { Private declarations }
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

uses Unit2;

procedure ShowSum(A, B: Integer);
begin
  ShowMessage(Format('%d + %d = %d', [A, B, A + B]));
end;

function SumOf(A, B: Integer): Integer;
begin
  Result := A + B;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  ShowSum(1, 2);
  ShowSum(245, 62);
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  ShowMessage(Format('%d + %d = %d',
    [1, 2, SumOf(1, 2)]));
  ShowMessage(Format('%d + %d = %d',
    [62, 444, SumOf(62, 444)]));
end;

procedure TForm1.Label1Click(Sender: TObject);
begin
  Form2.ShowModal;
end;

procedure TForm1.FormClose(Sender: TObject;
  var CloseAction: TCloseAction);
begin
  Application.Terminate;  // бағдарламаны аяқтау
end;

end.

unit Unit1;

{$mode delphi}

interface

uses
  Classes, SysUtils, Forms, Controls, Graphics, Dialogs, StdCtrls, ExtCtrls,
  Process, FileUtil, LCLIntf;

type
  // ойнатқыштың күйі (Delphi-дегі Mode қасиетінің mpStopped, mpPlaying,
  // mpPaused мәндері сияқты)
  TPlayerMode = (pmStopped, pmPlaying, pmPaused);

  TForm1 = class(TForm)
    Panel1: TPanel;
    btPlay: TButton;
    btPause: TButton;
    btStop: TButton;
    btPrev: TButton;
    Button1: TButton;
    Button2: TButton;
    Label1: TLabel;
    Label2: TLabel;
    OpenDialog1: TOpenDialog;
    Timer1: TTimer;
    procedure FormCreate(Sender: TObject);
    procedure Button1Click(Sender: TObject);
    procedure btPlayClick(Sender: TObject);
    procedure btPauseClick(Sender: TObject);
    procedure btStopClick(Sender: TObject);
    procedure btPrevClick(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
    procedure Button2Click(Sender: TObject);
    procedure FormClose(Sender: TObject; var CloseAction: TCloseAction);
  private
    Player: TProcess;    // жүйенің ойнатқышы
    FileName: string;    // ойнатылатын файл
    Mode: TPlayerMode;
    Elapsed: Integer;    // өткен уақыт, миллисекунд
    procedure StartPlayer;
    procedure StopPlayer;
  public
    { Public declarations }
  end;

var
  Form1: TForm1;

implementation

{$R *.lfm}

{$IFDEF UNIX}
uses
  BaseUnix;  // fpKill: ойнатқышты кідірту және жалғастыру
{$ENDIF}

procedure TForm1.FormCreate(Sender: TObject);
begin
  OpenDialog1.Filter :=
    'Дыбыс және бейне|*.wav;*.ogg;*.mp3;*.webm;*.avi|' +
    'Барлық файлдар (*.*)|*.*';
  Label1.Caption := 'Файл таңдалмаған';
  Label2.Caption := '';
  Player := TProcess.Create(Self);
  Mode := pmStopped;
end;

// Файлды жүйеде бар бірінші ойнатқышпен ашады.
procedure TForm1.StartPlayer;
var
  Exe: string;
begin
  StopPlayer;
  Player.Parameters.Clear;
  Exe := FindDefaultExecutablePath('gst-play-1.0');
  if Exe <> '' then
    Player.Parameters.Add('--no-interactive')
  else
  begin
    Exe := FindDefaultExecutablePath('ffplay');
    if Exe <> '' then
      Player.Parameters.Add('-autoexit')
    else
    begin
      Exe := FindDefaultExecutablePath('mpv');
      if Exe = '' then
      begin
        Exe := FindDefaultExecutablePath('cvlc');
        if Exe <> '' then
          Player.Parameters.Add('--play-and-exit');
      end;
    end;
  end;
  if Exe = '' then
  begin
    ShowMessage('Ойнатқыш табылмады. Орнатыңыз: sudo apt install gstreamer1.0-tools');
    Exit;
  end;
  Player.Executable := Exe;
  Player.Parameters.Add(FileName);
  Player.Execute;
  Mode := pmPlaying;
  Elapsed := 0;
  Timer1.Enabled := True;
end;

procedure TForm1.StopPlayer;
begin
  if Player.Running then
  begin
    {$IFDEF UNIX}
    if Mode = pmPaused then
      fpKill(Player.ProcessID, SIGCONT);  // тоқтап тұрған процесс те жабылсын
    {$ENDIF}
    Player.Terminate(0);
  end;
  Mode := pmStopped;
end;

procedure TForm1.Button1Click(Sender: TObject);
begin
  if not OpenDialog1.Execute then
    Exit;
  Timer1.Enabled := False;
  FileName := OpenDialog1.FileName;
  Label1.Caption := ExtractFileName(FileName);
  StartPlayer;
end;

procedure TForm1.btPlayClick(Sender: TObject);
begin
  if FileName = '' then
    Exit;
  {$IFDEF UNIX}
  if Mode = pmPaused then
  begin
    fpKill(Player.ProcessID, SIGCONT);  // кідіртілген жерінен жалғастыру
    Mode := pmPlaying;
    Exit;
  end;
  {$ENDIF}
  if Mode = pmStopped then
    StartPlayer;
end;

procedure TForm1.btPauseClick(Sender: TObject);
begin
  {$IFDEF UNIX}
  if Mode = pmPlaying then
  begin
    fpKill(Player.ProcessID, SIGSTOP);
    Mode := pmPaused;
  end;
  {$ENDIF}
end;

procedure TForm1.btStopClick(Sender: TObject);
begin
  StopPlayer;
end;

procedure TForm1.btPrevClick(Sender: TObject);
begin
  if FileName <> '' then
    StartPlayer;  // басынан қайта ойнату
end;

procedure TForm1.Timer1Timer(Sender: TObject);
begin
  if (Mode = pmPlaying) and not Player.Running then
    Mode := pmStopped;  // файл соңына дейін ойнатылды
  if Mode = pmPlaying then
    Elapsed := Elapsed + Timer1.Interval;
  Label2.Caption := IntToStr(Elapsed div 1000) + ' с';
  if Mode = pmPlaying then
    Label2.Font.Color := clGreen
  else
    Label2.Font.Color := clGray;
end;

procedure TForm1.Button2Click(Sender: TObject);
begin
  Beep;
end;

procedure TForm1.FormClose(Sender: TObject;
  var CloseAction: TCloseAction);
begin
  Timer1.Enabled := False;
  StopPlayer;
end;

end.

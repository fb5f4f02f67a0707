program player;
// «Медиа ойнатқыш».
// Беттен айырмашылығы: Lazarus-та Windows-тың TMediaPlayer компоненті жоқ.
// Оның орнына бағдарлама файлды жүйеде орнатылған ойнатқышпен (gst-play-1.0,
// ffplay, mpv немесе cvlc) TProcess арқылы іске қосады. btPlay, btPause, btStop,
// btPrev — кәдімгі батырмалар; кідірту ойнатқышты тоқтатып тұрады (SIGSTOP),
// ойнату оны жалғастырады (SIGCONT). Бейне панельдің ішінде емес, ойнатқыштың
// өз терезесінде көрсетіледі; Label2 өткен уақытты ғана көрсетеді.
// «Дыбыс белгісі» PlaySound орнына Beep процедурасын шақырады.

{$mode delphi}

uses
  {$IFDEF UNIX}
  clocale, // жүйенің тіл баптаулары: бөлшек санның үтірі не нүктесі, күн пішімі
  {$ENDIF}
  Interfaces, // LCL-дің терезелер жүйесімен байланысы (gtk2, qt5, win32)
  Forms, Unit1;

begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.Run;
end.

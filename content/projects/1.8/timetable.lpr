program timetable;
// «Апталық сабақ кестесі»: пәндер тізімінен күннің жұмыс тізіміне, одан күннің
// бағанына; алты бағанды панельді айналдыру жолағы жылжытады. Терезедегі
// жазулар мысалдағыдай орыс тілінде.

{$mode delphi}

uses
  {$IFDEF UNIX}
  clocale, // жүйенің тіл баптаулары: бөлшек санның үтірі не нүктесі, күн пішімі
  {$ENDIF}
  Interfaces, // LCL-дің терезелер жүйесімен байланысы (gtk2, qt5, win32)
  Forms, Main;

begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.Run;
end.

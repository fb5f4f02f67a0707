program project1;
// «Графиктер»: спираль, синусоида, раушан гүлі және парабола while циклдерімен
// нүкте-нүктесімен салынады.
// Мысалдан айырмашылығы: әр қисықтың беттегідей өз түсі бар, ал сурет есте
// сақталмайды (терезе қайта салынғанда өшуі мүмкін).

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

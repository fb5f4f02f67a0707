program editor;
// Файлдармен жұмыс істейтін мәтін өңдегіш: ашу, сақтау, нөмірлеп сақтау,
// қаріп пен өң түсінің диалогтары, жабар алдында сұрау.
// Lazarus-та жолдар UTF-8 түрінде сақталады, сондықтан SaveToFile қазақ
// әріптерін кодталусыз-ақ дұрыс жазады.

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

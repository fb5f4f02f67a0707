program project1;
// Екі формалы «Анкета»: Form2 модальді түрде ашылады, жауабы басты терезеде шығады.

{$mode delphi}

uses
  {$IFDEF UNIX}
  clocale, // жүйенің тіл баптаулары: бөлшек санның үтірі не нүктесі, күн пішімі
  {$ENDIF}
  Interfaces, // LCL-дің терезелер жүйесімен байланысы (gtk2, qt5, win32)
  Forms, Unit1, Unit2;

begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.CreateForm(TForm2, Form2);
  Application.Run;
end.

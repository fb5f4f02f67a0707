program project1;
// «String типті деректер»: жолдағы ең ұзын сөзді символ-символымен қарап табу.
// Беттен айырмашылығы: жолдар string емес, UnicodeString типті. Lazarus-та
// string — UTF-8 жолы: онда қазақ және орыс әріптері екі байт алады, ал S[i]
// мен Length байттарды санайды. UnicodeString-те әр әріп бір символ.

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

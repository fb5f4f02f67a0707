program project1;
// «Case операторы»: мемлекеттің фунтын килограмға айналдыру.
// Мысалдан айырмашылығы: мемлекеттердің атаулары беттегідей қазақша, ал Ресей
// фунтының коэффициенті — дұрыс мәні 0,4095 (мысалда 0,4059).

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

#include "Book.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace shell {

Book::Book(const QString &programFolder)
{
    m_windows.programFolder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    // The order of creation is fixed: the start screen first, as the main
    // window; the secondary windows belong to it.
    m_form4 = std::make_unique<TForm4>(m_windows);
    m_windows.Form4 = m_form4.get();
    m_form1 = std::make_unique<TForm1>(m_windows);
    m_windows.Form1 = m_form1.get();
    m_windows.Form2 = new TForm2(m_windows, m_form4.get());
    m_windows.Form3 = new TForm3(m_windows, m_form4.get());
    m_windows.Form5 = new TForm5(m_windows, m_form4.get());
}

Book::~Book() = default;

} // namespace shell

/*
 * Builds a tool window filled by one HTML view; no page is loaded here, which leaves navigation to
 * users of the public WebBrowser1.
 */
#include "Unit5.h"

#include "HtmlView.h"
#include "common/Messages.h"
#include "common/Window.h"

namespace shell {

TForm5::TForm5(Windows &, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("       Бейне сабақ - Delphi ортасында жұмыс негізі "));
    common::setupWindow(this, common::Border::Tool, QSize(631, 344));
    common::centreOnFirstShow(this);

    WebBrowser1 = new HtmlView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // rect() is read once, so the window's size must be settled before this line.
    WebBrowser1->setGeometry(rect());
    WebBrowser1->setAccessibleName(QStringLiteral("Бейне сабақ"));

    common::guarded([this] { FormCreate(); });
}

TForm5::~TForm5() = default;

void TForm5::FormCreate()
{
}

} // namespace shell

/*
 * Shows the user guide: the constructor lays out a heading and an HTML view, then FormCreate loads
 * the help page into that view.
 */
#include "Unit3.h"

#include "Catalogue.h"
#include "HtmlView.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QDir>
#include <QLabel>

namespace shell {

// The Windows argument is left unnamed because this window opens no others.
TForm3::TForm3(Windows &, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString(22, u' '));
    common::setupWindow(this, common::Border::Tool, QSize(865, 580));
    move(203, 76);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    TntLabel1 = new QLabel(QStringLiteral("  Қолданушыға  көмек  "), this);
    TntLabel1->setObjectName(QStringLiteral("TntLabel1"));
    TntLabel1->setFont(common::pixelFont(QStringLiteral("Tahoma"), 21));
    TntLabel1->setStyleSheet(QStringLiteral("color: blue"));
    TntLabel1->move(312, 1);
    TntLabel1->adjustSize();

    WebBrowser1 = new HtmlView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(6, 46, 854, 536);
    WebBrowser1->setAccessibleName(QStringLiteral("Қолданушыға көмек"));

    // Must come after the view is created, since FormCreate navigates it.
    common::guarded([this] { FormCreate(); });
}

TForm3::~TForm3() = default;

// The path is worked out from the current directory at construction, so a later change of
// directory does not affect the page already requested.
void TForm3::FormCreate()
{
    // Built once: later openings show whatever page the view shows by then.
    WebBrowser1->navigate(helpPagePath(QDir::currentPath()));
}

} // namespace shell

/*
 * Builds a fixed-size window around one HTML view and points that view at the help page under the
 * folder that is current during construction. The window is not visible yet, so navigate() just
 * records the address; the page loads once the view is prepared.
 */
#include "shell/HelpWindow.h"

#include "common/Label.h"
#include "common/Window.h"
#include "shell/Catalogue.h"
#include "shell/HtmlView.h"

#include <QDir>
#include <QLabel>

namespace shell {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString(22, u' '));
    common::setupWindow(this, common::Border::Tool, QSize(865, 580));
    move(203, 76);
    setAutoFillBackground(true);
    // The palette is copied and one role changed, so the other colours stay as they were.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    TntLabel1 = common::makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral("  Қолданушыға  көмек  "), {312, 1},
                                  {.font = common::pixelFont(QStringLiteral("Tahoma"), 21), .colour = Qt::blue});

    WebBrowser1 = new HtmlView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(6, 46, 854, 536);
    WebBrowser1->setAccessibleName(QStringLiteral("Қолданушыға көмек"));
    common::closeOnEscape(this);
    // Built once: later openings show whatever page the view shows by then.
    WebBrowser1->navigate(helpPagePath(QDir::currentPath()));
}

HelpWindow::~HelpWindow() = default;

} // namespace shell

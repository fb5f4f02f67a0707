// The Help window: the user guide page in an HTML view.
#pragma once

#include <QWidget>

class QLabel;

namespace shell {

class HtmlView;

class HelpWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(QWidget *parent = nullptr);
    ~HelpWindow() override;

private:
    QLabel *TntLabel1;
    HtmlView *WebBrowser1;
};

} // namespace shell

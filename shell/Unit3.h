// The Help window: the user guide page in an HTML view.
#pragma once

#include <QWidget>

class QLabel;

namespace shell {

class HtmlView;
struct Windows;

class TForm3 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(Windows &windows, QWidget *parent = nullptr);
    ~TForm3() override;

    QLabel *TntLabel1;
    HtmlView *WebBrowser1;

public Q_SLOTS:
    void FormCreate();
};

} // namespace shell

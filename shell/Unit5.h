// The video lesson window: the video page in an HTML view, beside the
// textbook (it is not modal).
#pragma once

#include <QWidget>

namespace shell {

class HtmlView;
struct Windows;

class TForm5 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm5)

public:
    explicit TForm5(Windows &windows, QWidget *parent = nullptr);
    ~TForm5() override;

    HtmlView *WebBrowser1;

public Q_SLOTS:
    void FormCreate();
};

} // namespace shell

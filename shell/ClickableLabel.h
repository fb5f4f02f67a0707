// A label or picture that acts on a click, as the shell's caption links and
// close and help pictures do.
#pragma once

#include <QLabel>

namespace shell {

class ClickableLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    explicit ClickableLabel(QWidget *parent = nullptr) : QLabel(parent) { }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// A picture drawn from an SVG resource at the label's size.
void setSvgPicture(QLabel *label, const QString &resource);

} // namespace shell

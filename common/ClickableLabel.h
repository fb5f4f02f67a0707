// A label or picture that acts on a click: caption links such as "Келесi"
// and the shell's pictures.
// A screen reader meets it as a link whose press action clicks it.
#pragma once

#include <QLabel>

namespace common {

class ClickableLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    explicit ClickableLabel(QWidget *parent = nullptr);
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);
    ~ClickableLabel() override;

Q_SIGNALS:
    // A left-button press and release on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Space or Enter follows it once it has the keyboard focus (a caller
    // that wants it in the Tab order gives it a focus policy).
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace common

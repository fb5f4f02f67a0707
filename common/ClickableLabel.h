// A label or picture that acts on a click: caption links such as "Келесi"
// and the shell's pictures.
// A screen reader meets it as a link whose press action clicks it; Tab
// reaches it, a focus frame shows it, and Enter or Space clicks it.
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
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace common

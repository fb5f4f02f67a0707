// A label that acts on a click, as the "Келесi" labels that lead on to the
// next window do.
#pragma once

#include <QLabel>

namespace subroutines {

class ClickableLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);
    ~ClickableLabel() override;

Q_SIGNALS:
    // A left-button press and release on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// The "Келесi" label of the first two windows: Times New Roman 19 px bold,
// maroon, with the hand cursor.
ClickableLabel *nextLabel(QWidget *parent, QPoint place);

} // namespace subroutines

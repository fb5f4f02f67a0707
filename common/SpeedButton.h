// A raised button drawn like a tool button that still serves the keyboard:
// a click leaves the focus where it was, as a speed button does, while Tab
// reaches it, the style draws its focus frame only then, and Enter or Space
// presses it. Its accessible name is its caption.
#pragma once

#include <QToolButton>

namespace common {

class SpeedButton : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeedButton)

public:
    explicit SpeedButton(QWidget *parent = nullptr);
    ~SpeedButton() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace common

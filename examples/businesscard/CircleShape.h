// The card's circle: a shape control of the circle kind, filled with its
// brush colour and outlined with a black one-pixel pen.
#pragma once

#include <QColor>
#include <QWidget>

namespace businesscard {

class CircleShape : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CircleShape)

public:
    explicit CircleShape(QWidget *parent = nullptr);
    ~CircleShape() override;

    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brush = Qt::white;
};

} // namespace businesscard

#include "common/Button.h"

#include <QPushButton>

namespace common {

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setGeometry(place);
    return button;
}

} // namespace common

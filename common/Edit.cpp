#include "common/Edit.h"

#include <QLabel>
#include <QLineEdit>

namespace common {

QLineEdit *makeEdit(QWidget *parent, const QString &objectName, QLabel *label, const QRect &place, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setGeometry(place);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    // A caption broken over two lines is read as one.
    edit->setAccessibleName(label->text().simplified());
    label->setBuddy(edit);
    return edit;
}

} // namespace common

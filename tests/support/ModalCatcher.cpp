#include "ModalCatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalCatcher::ModalCatcher(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalCatcher::poll);
    m_timer.start();
}

QStringList ModalCatcher::texts() const
{
    QStringList result;
    for (const Box &box : m_boxes)
        result << box.text;
    return result;
}

void ModalCatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_boxes.append({box->windowTitle(), box->text(), box->icon(), box->frameGeometry(), box->standardButtons()});
    if (QAbstractButton *button = box->button(m_answer)) {
        button->click();
        return;
    }
    box->accept();
}

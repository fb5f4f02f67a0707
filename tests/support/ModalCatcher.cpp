/*
 * Polls every 5 ms for the active modal window, records what it shows and closes it, so that a
 * test can click something that blocks in a dialog and read the records afterwards.
 */
#include "tests/support/ModalCatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalCatcher::ModalCatcher(Catch what, QObject *parent) : QObject(parent), m_catch(what)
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
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_boxes.append({box->windowTitle(), box->text(), box->icon(), box->frameGeometry(), box->standardButtons()});
        if (QAbstractButton *button = box->button(m_answer)) {
            button->click();
            return;
        }
        // Without the m_answer button the box is still accepted, or the blocked caller would never
        // return.
        box->accept();
    } else if (m_catch == AllModals) {
        m_boxes.append({modal->windowTitle(), QString(), QMessageBox::NoIcon, modal->frameGeometry(), {}});
        modal->hide();
    }
}

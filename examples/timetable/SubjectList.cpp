#include "examples/timetable/SubjectList.h"

#include "examples/timetable/Timetable.h"

#include <QDrag>
#include <QMimeData>

namespace timetable {

namespace {
// Items compare by the Russian collation instead of by character codes, which
// would put "МХК" before every lower-case subject.
class SubjectItem : public QListWidgetItem
{
public:
    SubjectItem(const QString &text, QListWidget *list) : QListWidgetItem(text, list) { }
    bool operator<(const QListWidgetItem &other) const override { return subjectLessThan(text(), other.text()); }
};
} // namespace

SubjectList::SubjectList(QWidget *parent) : QListWidget(parent) { }

void SubjectList::addSubject(const QString &subject)
{
    new SubjectItem(subject, this);
}

void SubjectList::setSorted(bool sorted)
{
    setSortingEnabled(sorted);
    if (sorted)
        sortItems(Qt::AscendingOrder);
}

QMimeData *SubjectList::dragData() const
{
    const QListWidgetItem *item = currentItem();
    return item ? subjectMimeData(item->text()) : nullptr;
}

void SubjectList::startDrag(Qt::DropActions)
{
    QMimeData *data = dragData();
    if (!data)
        return;
    // The subject is copied: it stays in the subject list for the next day.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

} // namespace timetable

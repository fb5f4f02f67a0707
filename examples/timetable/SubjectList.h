// The subject list: keeps its subjects in Russian alphabetical order once
// sorting is on, and hands the subject under the mouse to a drag.
#pragma once

#include <QListWidget>

class QMimeData;

namespace timetable {

class SubjectList : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubjectList)

public:
    explicit SubjectList(QWidget *parent);

    // Adds a subject; with sorting on it lands at its alphabetical place.
    void addSubject(const QString &subject);

    // Turns sorting on (and sorts at once) or off.
    void setSorted(bool sorted);

    // What a drag started now carries: the focused subject, or nothing when
    // no item has the focus.
    QMimeData *dragData() const;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

} // namespace timetable

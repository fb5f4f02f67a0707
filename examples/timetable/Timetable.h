// The timetable's fixed data and rules, free of widgets: the subjects and the
// weekdays, the Russian alphabetical order of the subject list, which day the
// day field names, and how a dragged subject travels between the lists.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

namespace timetable {

inline constexpr int DayCount = 6;

// The subjects in the order they are defined, before the list sorts them.
QStringList definedSubjects();

// "понедельник" to "суббота".
QStringList dayNames();

// Russian alphabetical order ignoring letter case, whatever the system's
// locale is: the subjects are Russian words.
bool subjectLessThan(const QString &left, const QString &right);
QStringList sortedSubjects(QStringList subjects);

// The day (0 to 5) whose name the day field shows, or -1 when it shows
// anything else (text typed by hand that names no day).
int dayIndex(const QString &fieldText);

// A subject on its way from the subject list to the working list travels
// under a type of its own, so nothing else is taken for a subject.
inline constexpr char SubjectMimeType[] = "application/x-ondaskor-timetable-subject";
QMimeData *subjectMimeData(const QString &subject);
std::optional<QString> subjectFromMimeData(const QMimeData *data);

} // namespace timetable

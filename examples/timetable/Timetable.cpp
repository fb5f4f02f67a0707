/*
 * Supplies the subject and weekday names and the rules applied to them. One comparison,
 * subjectLessThan(), defines the alphabetical order, and dayIndex() turns a name into its position
 * in dayNames(). subjectMimeData() and subjectFromMimeData() are the two ends of a drag and must
 * agree on the type and on UTF-8.
 */
#include "examples/timetable/Timetable.h"

#include <QCollator>
#include <QLocale>
#include <QMimeData>

#include <algorithm>

namespace timetable {

QStringList definedSubjects()
{
    return {
        QStringLiteral("алгебра"),     QStringLiteral("геометрия"),      QStringLiteral("русский язык"),
        QStringLiteral("литература"),  QStringLiteral("физика"),         QStringLiteral("химия"),
        QStringLiteral("биология"),    QStringLiteral("иностр.язык"),    QStringLiteral("география"),
        QStringLiteral("физкультура"), QStringLiteral("история"),        QStringLiteral("обществознание"),
        QStringLiteral("информатика"), QStringLiteral("МХК"),            QStringLiteral("элективный курс"),
    };
}

QStringList dayNames()
{
    return {
        QStringLiteral("понедельник"), QStringLiteral("вторник"), QStringLiteral("среда"),
        QStringLiteral("четверг"),     QStringLiteral("пятница"), QStringLiteral("суббота"),
    };
}

bool subjectLessThan(const QString &left, const QString &right)
{
    // Built on the first call and reused by later comparisons. Ignoring case puts "МХК" between
    // "литература" and "обществознание".
    static const QCollator collator = [] {
        QCollator russian(QLocale(QLocale::Russian, QLocale::Russia));
        russian.setCaseSensitivity(Qt::CaseInsensitive);
        return russian;
    }();
    return collator.compare(left, right) < 0;
}

QStringList sortedSubjects(QStringList subjects)
{
    // Subjects that compare equal keep their incoming order.
    std::stable_sort(subjects.begin(), subjects.end(), subjectLessThan);
    return subjects;
}

int dayIndex(const QString &fieldText)
{
    // The match is exact, including case: "среда" gives 2, "Среда" gives -1.
    return int(dayNames().indexOf(fieldText));
}

QMimeData *subjectMimeData(const QString &subject)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(SubjectMimeType), subject.toUtf8());
    return data;
}

std::optional<QString> subjectFromMimeData(const QMimeData *data)
{
    const QString type = QString::fromLatin1(SubjectMimeType);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    const QString subject = QString::fromUtf8(data->data(type));
    // An empty subject counts as none, so a drop cannot add a blank line.
    if (subject.isEmpty())
        return std::nullopt;
    return subject;
}

} // namespace timetable

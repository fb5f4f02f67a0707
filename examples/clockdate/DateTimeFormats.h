// The locale's long time and short date formats as the textbook's desktop
// showed them: the time without a time-zone name, the date with a four-digit
// year. Qt's own formats add the zone and, for several locales (Kazakh among
// them), shorten the year to two digits.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace clockdate {

// The locale's long time format with its time-zone field and the blanks or
// brackets around that field taken out ("HH:mm:ss t" gives "HH:mm:ss").
QString longTimeFormat(const QLocale &locale);

// The locale's short date format with every year field written in four digits
// ("dd.MM.yy" gives "dd.MM.yyyy").
QString shortDateFormat(const QLocale &locale);

QString timeText(QTime time, const QLocale &locale);
QString dateText(QDate date, const QLocale &locale);

} // namespace clockdate

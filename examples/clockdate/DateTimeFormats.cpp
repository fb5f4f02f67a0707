// Edits Qt's format strings field by field; quoted literal text ('ж'., 'г'.)
// is copied untouched, so a letter inside quotes is never taken for a field.
#include "examples/clockdate/DateTimeFormats.h"

namespace clockdate {

namespace {

// Copies the quoted literal that starts at format[pos] (a quote) to out and
// moves pos past its closing quote; "''" inside it is an escaped quote.
void copyQuoted(const QString &format, qsizetype &pos, QString &out)
{
    out += format[pos++];
    while (pos < format.size()) {
        const QChar c = format[pos++];
        out += c;
        if (c == u'\'') {
            if (pos < format.size() && format[pos] == u'\'') {
                out += format[pos++];
                continue;
            }
            return;
        }
    }
}

// The run of equal characters starting at format[pos].
qsizetype runLength(const QString &format, qsizetype pos)
{
    qsizetype end = pos;
    while (end < format.size() && format[end] == format[pos])
        ++end;
    return end - pos;
}

void chopTrailingSpace(QString &text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
}

} // namespace

QString longTimeFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool skipSpace = false; // after a zone field that opened the format
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c == u'\'') {
            skipSpace = false;
            copyQuoted(format, pos, out);
        } else if (c == u't') {
            pos += runLength(format, pos);
            // "(t)" goes as a whole, and so does the blank that set it apart.
            if (out.endsWith(u'(') && pos < format.size() && format[pos] == u')') {
                out.chop(1);
                ++pos;
            }
            chopTrailingSpace(out);
            skipSpace = out.isEmpty();
        } else {
            if (!(skipSpace && c.isSpace())) {
                out += c;
                skipSpace = false;
            }
            ++pos;
        }
    }
    chopTrailingSpace(out);
    return out;
}

QString shortDateFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString out;
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c == u'\'') {
            copyQuoted(format, pos, out);
        } else if (c == u'y') {
            pos += runLength(format, pos);
            out += QStringLiteral("yyyy");
        } else {
            out += c;
            ++pos;
        }
    }
    return out;
}

QString timeText(QTime time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormat(locale));
}

QString dateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

} // namespace clockdate

// Telling UTF-8 from Windows-1251 and decoding both: the rule quiz files and
// the texts a student opens share.
#include "common/TextEncoding.h"

#include <QTest>

using common::TextEncoding;

Q_DECLARE_METATYPE(std::optional<common::TextEncoding>)

class TestTextEncoding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detection_data();
    void detection();
    void decoding_data();
    void decoding();
};

void TestTextEncoding::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<TextEncoding>>("encoding");
    const std::optional<TextEncoding> utf8 = TextEncoding::Utf8;
    const std::optional<TextEncoding> windows1251 = TextEncoding::Windows1251;
    const std::optional<TextEncoding> refused;
    QTest::newRow("Kazakh letters") << QString::fromUtf8("әғқңөұүһі ӘҒҚҢӨҰҮҺІ").toUtf8() << utf8;
    QTest::newRow("plain ASCII") << QByteArray("Quiz\n") << utf8;
    QTest::newRow("no bytes") << QByteArray() << utf8;
    QTest::newRow("four-byte form") << QByteArray("\xF0\x9F\x98\x80") << utf8;
    QTest::newRow("letter after a long ASCII run") << QByteArray("abcdefghijklmnopq\xD3\x99") << utf8;
    QTest::newRow("Windows-1251 word") << QByteArray("\xD2\xE5\xF1\xF2") << windows1251;
    QTest::newRow("lone continuation byte") << QByteArray("\x80") << windows1251;
    QTest::newRow("form cut at the end") << QByteArray("abc\xD3") << windows1251;
    QTest::newRow("overlong form") << QByteArray("\xC0\x80") << windows1251;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << windows1251;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << windows1251;
    QTest::newRow("mark, then UTF-8") << QByteArray("\xEF\xBB\xBFСынақ") << utf8;
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << utf8;
    QTest::newRow("mark, then Windows-1251") << QByteArray("\xEF\xBB\xBF\xD2\xE5\xF1\xF2") << refused;
    QTest::newRow("mark, then a cut form") << QByteArray("\xEF\xBB\xBFok\xD3") << refused;
    QTest::newRow("cut mark is not a mark") << QByteArray("\xEF\xBB") << windows1251;
}

void TestTextEncoding::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<TextEncoding>, encoding);
    QCOMPARE(common::detectEncoding(bytes), encoding);
}

void TestTextEncoding::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Сынақ әғқңөұүһі") << TextEncoding::Utf8
                           << QStringLiteral("Сынақ әғқңөұүһі");
    QTest::newRow("UTF-8, mark dropped") << QByteArray("\xEF\xBB\xBFҚай?") << TextEncoding::Utf8
                                         << QStringLiteral("Қай?");
    QTest::newRow("a mark later on stays") << QByteArray("a\xEF\xBB\xBF") << TextEncoding::Utf8
                                           << QStringLiteral("a\uFEFF");
    QTest::newRow("Windows-1251 letters and signs")
        << QByteArray("\xC2\xE8\xEA\xF2\xEE\xF0\xE8\xED\xE0 \xA8\xB8\xB9\xAB\xBB\xB2\xB3") << TextEncoding::Windows1251
        << QStringLiteral("Викторина Ёё№«»Іі");
    QTest::newRow("Windows-1251 ASCII and NUL") << QByteArray("a\0b", 3) << TextEncoding::Windows1251
                                                << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QTest::newRow("Windows-1251 dash and euro") << QByteArray("\x96\x88") << TextEncoding::Windows1251
                                                << QStringLiteral("–€");
    QTest::newRow("no bytes") << QByteArray() << TextEncoding::Windows1251 << QString();
}

void TestTextEncoding::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QCOMPARE(common::decodeText(bytes, encoding), text);
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"

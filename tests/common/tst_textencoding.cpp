// Telling UTF-8 from Windows-1251 and decoding both: the rule quiz files and
// the texts a student opens share.
#include "common/TextEncoding.h"

#include <QRandomGenerator>
#include <QTest>
#include <QUtf8StringView>

using common::TextEncoding;

// The detection table keeps this optional in a column, and Qt's meta-type system has to know a
// type before it can be stored there. An empty optional stands for bytes that are refused.
Q_DECLARE_METATYPE(std::optional<common::TextEncoding>)

class TestTextEncoding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detection_data();
    void detection();
    void agreesWithQtsCheck();
    void decoding_data();
    void decoding();
};

void TestTextEncoding::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<TextEncoding>>("encoding");
    // A row's values must have the exact type of their column, so the answers are made optionals
    // here; a bare TextEncoding::Utf8 in a row would not match.
    const std::optional<TextEncoding> utf8 = TextEncoding::Utf8;
    const std::optional<TextEncoding> windows1251 = TextEncoding::Windows1251;
    const std::optional<TextEncoding> refused;
    QTest::newRow("Kazakh letters") << QString::fromUtf8("әғқңөұүһі ӘҒҚҢӨҰҮҺІ").toUtf8() << utf8;
    QTest::newRow("plain ASCII") << QByteArray("Quiz\n") << utf8;
    QTest::newRow("no bytes") << QByteArray() << utf8;
    QTest::newRow("four-byte form") << QByteArray("\xF0\x9F\x98\x80") << utf8;
    // Seventeen ASCII letters fill two eight-byte words and one byte more, so the two-byte letter
    // starts at offset 17.
    QTest::newRow("letter after a long ASCII run") << QByteArray("abcdefghijklmnopq\xD3\x99") << utf8;
    // 0xD2 opens a two-byte form, but 0xE5 is no continuation byte, so the word cannot be UTF-8.
    QTest::newRow("Windows-1251 word") << QByteArray("\xD2\xE5\xF1\xF2") << windows1251;
    QTest::newRow("lone continuation byte") << QByteArray("\x80") << windows1251;
    QTest::newRow("form cut at the end") << QByteArray("abc\xD3") << windows1251;
    QTest::newRow("overlong form") << QByteArray("\xC0\x80") << windows1251;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << windows1251;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << windows1251;
    QTest::newRow("mark, then UTF-8") << QByteArray("\xEF\xBB\xBFСынақ") << utf8;
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << utf8;
    // The mark already claims UTF-8, so faulty bytes after it do not fall back to Windows-1251: no
    // encoding is given.
    QTest::newRow("mark, then Windows-1251") << QByteArray("\xEF\xBB\xBF\xD2\xE5\xF1\xF2") << refused;
    QTest::newRow("mark, then a cut form") << QByteArray("\xEF\xBB\xBFok\xD3") << refused;
    // Two of the mark's three bytes are only a form cut short, so the answer is the one for
    // unmarked faults, not a refusal.
    QTest::newRow("cut mark is not a mark") << QByteArray("\xEF\xBB") << windows1251;
}

void TestTextEncoding::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<TextEncoding>, encoding);
    QCOMPARE(common::detectEncoding(bytes), encoding);
}

void TestTextEncoding::agreesWithQtsCheck()
{
    // Texts pieced together from letters of every length and from faults, at
    // every offset to the eight-byte words the check reads.
    const QList<QByteArray> pieces = {
        "a", "Delphi ", "\xD3\x99", "\xD2\x9B", "\xD0\x90", "\xDF\xBF", "\xC2\x80", "\xE2\x80\x94",
        "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF",
        "\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xD3", "\xE0\x9F\x80", "\xED\xA0\x80", "\xE2\x80",
        "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\xD3\xD3\x99",
    };
    // The fixed seed gives the same samples on every run, so a disagreement can be repeated.
    QRandomGenerator random(2024);
    for (int sample = 0; sample < 20000; ++sample) {
        QByteArray bytes;
        // From 1 to 23 pieces, the upper bound being left out. About one draw in eight takes from
        // the whole list, the others from its first 13 entries, the sound ones; a sound piece
        // added there moves the 13 as well.
        const int count = random.bounded(1, 24);
        // Mostly sound pieces, so that a fault sits among many good words.
        for (int i = 0; i < count; ++i)
            bytes += pieces.at(random.bounded(random.bounded(8) == 0 ? pieces.size() : 13));
        // Qt judges the joined bytes, not the pieces, because neighbours can mend each other: a
        // lone 0xD3 followed by 0x80 is a sound letter.
        const bool valid = QUtf8StringView(bytes).isValidUtf8();
        // Two answers are enough: no joining of these pieces gives EF BB BF, so no sample begins
        // with a mark.
        const auto expected = valid ? TextEncoding::Utf8 : TextEncoding::Windows1251;
        if (common::detectEncoding(bytes) != expected)
            QFAIL(qPrintable(QStringLiteral("disagrees with Qt on %1").arg(QString::fromLatin1(bytes.toHex(' ')))));
    }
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
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // the first letter.
    QTest::newRow("Windows-1251 ASCII and NUL") << QByteArray("a\0b", 3) << TextEncoding::Windows1251
                                                << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // Latin-1 has control characters at these two bytes, so this row tells the two code pages
    // apart.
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

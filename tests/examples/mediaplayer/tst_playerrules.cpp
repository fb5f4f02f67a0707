// The player's rules without a window: which bar buttons can act in each
// mode, the time line, and the message for a file that cannot be played.
#include "examples/mediaplayer/PlayerRules.h"

#include <QTest>

using mediaplayer::BarButtons;
using mediaplayer::Mode;

// Checks the player's free functions with tables of plain values, so modes and positions can be
// combined without a media file. The two declarations here make Mode and BarButtons known to Qt's
// meta-type system, which QtTest's data columns need, and they have to come before the code that
// uses those columns. Each _data() slot fills a table, and the slot of the same name runs once for
// each of its rows.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(BarButtons)

class TestPlayerRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledButtons_data();
    void enabledButtons();
    void timeText_data();
    void timeText();
    void timeColour();
    void playErrorText_data();
    void playErrorText();
    void openFilterOffersSoundVideoAndAll();
};

void TestPlayerRules::enabledButtons_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<BarButtons>("buttons");

    // play, pause, stop, prev
    QTest::newRow("nothing open") << Mode::NotOpen << qint64(0) << BarButtons{false, false, false, false};
    // The mode outweighs the position: with nothing open, even 1500 must not enable the way back.
    QTest::newRow("failed file, position left over") << Mode::NotOpen << qint64(1500)
                                                     << BarButtons{false, false, false, false};
    QTest::newRow("stopped at the beginning") << Mode::Stopped << qint64(0) << BarButtons{true, false, false, false};
    // While stopped, only prev depends on the position: off at 0, on at 3580, where there is
    // something to go back over.
    QTest::newRow("stopped at the end") << Mode::Stopped << qint64(3580) << BarButtons{true, false, false, true};
    // Unlike in the stopped mode, prev is enabled here even at position 0.
    QTest::newRow("playing") << Mode::Playing << qint64(0) << BarButtons{false, true, true, true};
    QTest::newRow("paused") << Mode::Paused << qint64(800) << BarButtons{true, false, true, true};
}

void TestPlayerRules::enabledButtons()
{
    QFETCH(Mode, mode);
    QFETCH(qint64, position);
    QFETCH(BarButtons, buttons);

    // BarButtons is compared as a whole, so one wrong button fails the row.
    QCOMPARE(mediaplayer::enabledButtons(mode, position), buttons);
}

void TestPlayerRules::timeText_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("text");

    QTest::newRow("start") << qint64(0) << qint64(3580) << QStringLiteral("0 / 3 с");
    // Milliseconds become whole seconds without rounding: 1999 gives 1, not 2, and 4168 gives 4.
    QTest::newRow("whole seconds, cut down") << qint64(1999) << qint64(4168) << QStringLiteral("1 / 4 с");
    QTest::newRow("at the end") << qint64(3580) << qint64(3580) << QStringLiteral("3 / 3 с");
    QTest::newRow("length not known yet") << qint64(0) << qint64(0) << QStringLiteral("0 / 0 с");
    QTest::newRow("negative from a backend") << qint64(-5) << qint64(-1) << QStringLiteral("0 / 0 с");
    // Seconds are not split into minutes or hours: 3725000 ms reads 3725.
    QTest::newRow("an hour and more") << qint64(3725000) << qint64(7200000) << QStringLiteral("3725 / 7200 с");
}

void TestPlayerRules::timeText()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QString, text);

    QCOMPARE(mediaplayer::timeText(position, duration), text);
}

void TestPlayerRules::timeColour()
{
    QCOMPARE(mediaplayer::timeColour(Mode::Playing), QColor(0, 128, 0));
    // Green is for playing alone; the other three modes share one grey.
    for (Mode mode : {Mode::NotOpen, Mode::Stopped, Mode::Paused})
        QCOMPARE(mediaplayer::timeColour(mode), QColor(128, 128, 128));
}

void TestPlayerRules::playErrorText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");

    // Only the file name is shown, without its folders, and the reason follows on a line of its
    // own.
    QTest::newRow("with the player's reason")
        << QStringLiteral("/home/оқушы/Музыка/әуен.wav") << QStringLiteral("Could not determine type of stream.")
        << QStringLiteral("«әуен.wav» файлын ойнату мүмкін болмады.\nCould not determine type of stream.");
    // A reason made of blanks counts as none, so no line break may be left at the end.
    QTest::newRow("without a reason") << QStringLiteral("/tmp/a.avi") << QStringLiteral("  ")
                                      << QStringLiteral("«a.avi» файлын ойнату мүмкін болмады.");
}

void TestPlayerRules::playErrorText()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, text);

    QCOMPARE(mediaplayer::playErrorText(path, reason), text);
}

void TestPlayerRules::openFilterOffersSoundVideoAndAll()
{
    // QFileDialog separates its filters with two semicolons.
    const QStringList filters = mediaplayer::openFilter().split(QStringLiteral(";;"));
    // Sound and video share the first entry, so there are two filters and not three.
    QCOMPARE(filters.size(), 2);
    for (const char *pattern : {"*.wav", "*.mp3", "*.avi", "*.ogg", "*.webm"})
        QVERIFY2(filters.first().contains(QLatin1String(pattern)), pattern);
    QCOMPARE(filters.last(), QStringLiteral("Барлық файлдар (*)"));
}

// QColor works without a GUI application, so the core application made by this macro is enough.
QTEST_GUILESS_MAIN(TestPlayerRules)
#include "tst_playerrules.moc"

// What a teacher or a lab's administrator sets for the quiz runner: where
// results go, shuffling, a time limit, the review and the name step. Read
// from the user's settings file over the system one (/etc/xdg/Ondaskor/
// Test.conf), and the command line's --results over both.
#pragma once

#include <QString>

#include <optional>

class QSettings;

namespace quiz {

struct Settings
{
    QString resultsFolder;             // empty: results are not kept
    bool shuffle = false;              // questions and answers in a new order per attempt
    std::optional<qint64> timeLimitMs; // none: no time limit
    bool review = true;                // the student's answers shown after the result
    bool askName = false;              // name and class asked before the first question
};

// Reads the keys from settings, whose fallbacks (the system file behind the
// user's) QSettings follows itself; resultsFolder, when not empty, wins over
// Results/Folder. A value that does not read keeps the default.
Settings readSettings(const QSettings &settings, const QString &resultsFolder);

// The settings of this user on this computer: organisation "Ondaskor",
// application "Test", INI files in the XDG folders.
Settings loadSettings(const QString &resultsFolder);

// The keys and their meaning, for --help.
QString settingsHelp();

} // namespace quiz

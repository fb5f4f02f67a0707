// The textbook's topic catalogue: the 23 topics of the contents tree, the page
// each action opens, the example each topic starts (as the table of example
// programs, examples/programs.tsv, places it), and the rules that turn those
// relative entries into the paths and commands handed to the system.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace shell {

inline constexpr int TopicCount = 23;

// What the student asked for: picking the topic in the tree, one of the four
// page buttons, or "Мысалы".
enum class Action { Tree, Theory, Practice, Control, Tasks, Example };
inline constexpr int ActionCount = 6;

struct Topic
{
    int number;        // position in the tree's depth-first order
    int parent;        // number of the parent node, -1 for a root
    const char *title; // UTF-8, exactly as the tree shows it
    std::array<const char *, ActionCount> entries; // nullptr: the action does nothing
};

const std::array<Topic, TopicCount> &topics();

// The relative entry of a topic's action, or nothing for an empty cell or a
// number outside 0 to 22.
std::optional<QString> entry(int topic, Action action);

// A topic page: the shell's own folder (ending in "/") + the entry.
QString pagePath(const QString &programFolder, const QString &entry);

// An example's program file: the entry resolved against the working folder.
QString examplePath(const QString &workingFolder, const QString &entry);

// The user guide and the video lesson hang off the working folder.
QString helpPagePath(const QString &workingFolder);
QString videoPagePath(const QString &workingFolder);

// The quiz the "ТЕСТ" button hands to the quiz runner.
QString courseQuizPath(const QString &programFolder);

// The quiz runner's file name and its search: the shell's folder, then the
// working folder, then the folders of the search path. Empty when not found.
inline constexpr char QuizRunnerName[] = "Test.exe";
QString findQuizRunner(const QString &programFolder, const QString &workingFolder, const QString &searchPath);

} // namespace shell

// How the textbook names its pages: the kinds of a topic's pages, written
// once (the word the settings store, the word the student reads), and the
// file a page is proposed to be saved to as PDF.
#pragma once

#include "shell/Catalogue.h"

#include <QString>

#include <optional>

namespace shell {

struct PageKind
{
    Action action;
    const char *key;  // stored: "tree", "theory" …
    const char *name; // shown, UTF-8: "Теория", "Практика" …
};

// The tree's page of a topic is its theory page.
inline constexpr PageKind PageKinds[] = {
    {Action::Tree, "tree", "Теория"},           {Action::Theory, "theory", "Теория"},
    {Action::Practice, "practice", "Практика"}, {Action::Control, "control", "Бақылау"},
    {Action::Tasks, "tasks", "Тапсырмалар"},
};

// The kind of a page action; nothing for "Мысалы", which opens no page.
std::optional<PageKind> pageKind(Action action);

// "<folder>/<title>.pdf", or "<title> — <kind>.pdf" for a page other than
// the topic's theory, so that a topic's pages saved one after another do not
// overwrite each other. Characters a file name cannot hold on the lab's
// systems become spaces; an empty title gives "Ондаскор.pdf".
QString pdfFileName(const QString &folder, const QString &title, const QString &kind);

} // namespace shell

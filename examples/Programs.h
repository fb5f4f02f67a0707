// The example programs as their table, examples/programs.tsv, lists them,
// compiled in: CMake turns the table's rows into the initialisers below
// (ProgramRows.inc in the build folder), so that the shell and the tests
// read the one table and keep no list of their own.
#pragma once

namespace examples {

struct Program
{
    const char *name;  // the folder under examples/ and the program's target
    const char *place; // where it lies in the textbook folder: "content/2/1.exe"
    const char *title; // its main window's title, UTF-8, blanks kept
    const char *page;  // the page of the topic whose "Мысалы" starts it
};

inline constexpr Program programs[] = {
#include "examples/ProgramRows.inc"
};

} // namespace examples

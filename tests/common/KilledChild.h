#pragma once
// A test's own program run again as a child process that halts where the test wants it killed, as
// a process killed half way through a write.
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>

// Tells the parent that the child has halted, and waits to be killed.
[[noreturn]] void HaltUntilKilled();

// Runs the test `test` of this program in a child process, with the environment variables
// `variables` added, until it halts (HaltUntilKilled), and kills it there. Returns its output; it
// halted where the output holds HaltedMark.
QByteArray KillWhenHalted(const char *test, std::initializer_list<std::pair<const char *, QString>> variables);
inline constexpr char HaltedMark[] = "\nhalted\n";

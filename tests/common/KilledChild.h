#pragma once
// A test's own program run again as a child process that halts where the test wants it killed, as
// a process killed half way through a write.
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>

// Tells the parent that the child has halted, and waits to be killed.
[[noreturn]] void HaltUntilKilled();

// What became of a child that KillWhenHalted ran: its output, whether it halted, and whether it
// then ended by the kill.
struct KilledChild {
    QByteArray output;
    bool halted = false;
    bool killed = false;
};

// Runs the test `test` of this program in a child process, with the environment variables
// `variables` added, until it halts (HaltUntilKilled), and kills it there.
KilledChild KillWhenHalted(const char *test, std::initializer_list<std::pair<const char *, QString>> variables);

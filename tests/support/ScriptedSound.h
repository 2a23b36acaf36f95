#pragma once
#include "common/ui/SoundPlayer.h"

#include <QStringList>

#include <memory>

// A stand-in for the sound module's output: it records what reaches it, on the sound thread, and
// can hold a sound at its start as an audio server that never answers does. Its record outlives
// it, so that a player left waiting at the end of a test still has one.
class ScriptedSound {
public:
    ScriptedSound();

    // What to give the player: each output it makes records here.
    SoundOutputLoader loader() const;
    // From now on no output is made, `why` being the reason given.
    void failLoading(const QString &why);
    // The faults that each sound from now on reports, in order, once it has begun.
    void reportFaults(const QStringList &faults);

    // "play <file>", "stop" and "end" (the output let go), in the order they reached the output.
    QStringList events() const;
    int loads() const;
    // Whether the output was let go on a thread other than the test's.
    bool endedOffTheTestThread() const;

    // From hold() to release(), a sound that begins waits there; a release lets go of every sound
    // already waiting, even if the next hold comes before its thread wakes.
    void hold();
    void release();
    // Waits until `count` sounds have begun, or a few seconds have gone: whether they have.
    bool waitForPlays(int count) const;
    // Waits until the output has been let go, or a few seconds have gone: whether it has.
    bool waitForEnd() const;

    // The record, shared with the outputs.
    struct State;

private:
    std::shared_ptr<State> state_;
};

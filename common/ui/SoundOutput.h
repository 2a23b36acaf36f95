#pragma once
#include <QString>

#include <functional>

// What plays the warning sound: the sound module's media player, or a test's stand-in. It is made,
// used and destroyed on the sound thread of `SoundPlayer` only, so it may wait on the audio server
// as long as that takes.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the regular file `file` once from its start, with a player of its own: nothing that an
    // earlier sound left (a finished pipeline, an audio server since restarted) has a say. Once its
    // first moment has played it calls `started`; a sound that cannot play calls `failed` with the
    // cause. Either may come at once or later from the thread's event loop.
    virtual void play(const QString &file, const std::function<void()> &started,
                      const std::function<void(const QString &cause)> &failed) = 0;
    // Stops the sound that plays, if any, and lets its player go.
    virtual void stop() = 0;
};

// The cause logged for a sound stopped before the audio output answered: its server was slow, or
// busy with an earlier sound, until the window closed or the run ended.
inline QString StoppedBeforeTheOutputAnswered() { return QStringLiteral("stopped before the audio output answered"); }

// The entry point of the sound module that makes its output.
using MakeSoundOutputEntry = SoundOutput *(*)();

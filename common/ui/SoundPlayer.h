#pragma once
#include "common/ui/SoundOutput.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;

// Makes the output at the first sound, on the sound thread; null with `why` set where it cannot.
using SoundOutputLoader = std::function<std::unique_ptr<SoundOutput>(QString &why)>;

// The warning sound, played on a thread of its own: an audio server that is slow, stopped or never
// answers, or a sound file that would block its reader, never holds up the windows. `play` and
// `stop` only queue their request and return. A sound that a later request overtook while the output
// was still busy is not played, so that no sound starts after the stop that followed it. Only a
// regular file reaches the output, and every sound that is not played leaves one line with its cause
// in the log, written on the window's thread and naming the window that played it: as soon as the
// output says it cannot play, or, for a sound whose output has not answered, as soon as the sound is
// given up (stopped, followed by another, or left at the end). The thread starts with the first sound
// and ends with `end`.
class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutputLoader load);
    // Ends the player where `end` did not.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // `window` is the caption of the window that plays the sound, which its line in the log names.
    void play(const QString &file, const QString &window);
    void stop();
    // Gives up the sound that has not played yet, ends the thread and writes what is still on its
    // way to the log; later requests are ignored.
    void end();

    // How long the end of the player waits for an output that is still busy with the audio server,
    // after which the thread is left to the end of the run.
    static constexpr int EndWaitMs = 1000;

private:
    struct Sound;
    class Worker;
    class Relay;
    void startThread();
    // Gives up the latest sound if its output has not answered yet.
    void giveUp();

    SoundOutputLoader load_;
    std::shared_ptr<Relay> relay_;
    QThread *thread_ = nullptr;
    Worker *worker_ = nullptr; // lives on thread_
    std::shared_ptr<Sound> latest_;
    bool ended_ = false;
};

// Whether the thread of a player was left waiting on an audio server that does not answer when the
// player ended. The audio library then holds up the end of the process until the server's own
// timeout, half a minute with PulseAudio, in the code it runs as the process exits.
bool SoundThreadLeftWaiting();

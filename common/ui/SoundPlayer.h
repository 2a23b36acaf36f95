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
// in the log, written on the window's thread. The thread starts with the first sound and ends with
// the player.
class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutputLoader load);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    void play(const QString &file);
    void stop();

    // How long the end of the player waits for an output that is still busy with the audio server,
    // after which the thread is left to the end of the run.
    static constexpr int EndWaitMs = 1000;

private:
    class Worker;
    class Relay;
    void startThread();

    SoundOutputLoader load_;
    std::shared_ptr<Relay> relay_;
    QThread *thread_ = nullptr;
    Worker *worker_ = nullptr; // lives on thread_
};

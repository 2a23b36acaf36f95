/*
 * Scripts a sound output for tests. The loader closures and the outputs they make share one State,
 * guarded by its mutex, through which the test sets failures, holds or releases playing, and reads
 * events and counts. An output's play records itself and then blocks while the sound is held. Its
 * destructor records the end and the thread it ran on, which waitForEnd and endedOffTheTestThread
 * read.
 */
#include "tests/support/ScriptedSound.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

struct ScriptedSound::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    QStringList events;
    QStringList faults;
    QString loadFailure;
    int loads = 0;
    int plays = 0;
    bool held = false;
    int releases = 0; // a release lets go of every sound held before it, even if a hold follows at once
    bool ended = false;
    Qt::HANDLE endedOn = nullptr;

    void add(const QString &event)
    {
        const std::lock_guard lock(mutex);
        events << event;
        changed.notify_all();
    }
    template <typename Done>
    bool waitFor(Done done) const
    {
        std::unique_lock lock(mutex);
        // Waits up to 20 seconds and returns the predicate's result, so a test fails rather than
        // hangs when the awaited change never comes.
        return changed.wait_for(lock, std::chrono::seconds(20), done);
    }
};

namespace {

class Output : public SoundOutput {
public:
    explicit Output(std::shared_ptr<ScriptedSound::State> state) : state_(std::move(state)) {}
    ~Output() override
    {
        const std::lock_guard lock(state_->mutex);
        state_->events << QStringLiteral("end");
        state_->ended = true;
        state_->endedOn = QThread::currentThreadId();
        state_->changed.notify_all();
    }
    void play(const QString &file, const std::function<void()> &started,
              const std::function<void(const QString &)> &failed) override
    {
        QStringList faults;
        {
            std::unique_lock lock(state_->mutex);
            state_->events << QStringLiteral("play ") + file;
            ++state_->plays;
            state_->changed.notify_all();
            // The count is read under the same lock that recorded the play, so only a release that
            // comes after it lets the play go on; with held false the play runs straight on.
            const int releasesBefore = state_->releases;
            state_->changed.wait(lock, [&] { return !state_->held || state_->releases != releasesBefore; });
            // Faults are copied under the lock and the callbacks run after the lock is released,
            // so a callback that calls stop or any method here, all of which take the mutex, does
            // not deadlock.
            faults = state_->faults;
        }
        // Once the server has answered, the sound plays unless it reports faults.
        if (faults.isEmpty())
            started();
        for (const QString &fault : faults)
            failed(fault);
    }
    void stop() override { state_->add(QStringLiteral("stop")); }

private:
    std::shared_ptr<ScriptedSound::State> state_;
};

} // namespace

ScriptedSound::ScriptedSound() : state_(std::make_shared<State>()) {}

SoundOutputLoader ScriptedSound::loader() const
{
    // The shared state is captured by value, so a loader or output kept longer than this
    // ScriptedSound still works. Each call counts as a load, failed or not, and a set failure
    // returns null with its reason in why.
    return [state = state_](QString &why) -> std::unique_ptr<SoundOutput> {
        const std::lock_guard lock(state->mutex);
        ++state->loads;
        if (!state->loadFailure.isEmpty()) {
            why = state->loadFailure;
            return nullptr;
        }
        return std::make_unique<Output>(state);
    };
}

void ScriptedSound::failLoading(const QString &why)
{
    const std::lock_guard lock(state_->mutex);
    state_->loadFailure = why;
}

void ScriptedSound::reportFaults(const QStringList &faults)
{
    const std::lock_guard lock(state_->mutex);
    state_->faults = faults;
}

QStringList ScriptedSound::events() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->events;
}

int ScriptedSound::loads() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->loads;
}

bool ScriptedSound::endedOffTheTestThread() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->ended && state_->endedOn != QThread::currentThreadId();
}

void ScriptedSound::hold()
{
    const std::lock_guard lock(state_->mutex);
    state_->held = true;
}

void ScriptedSound::release()
{
    const std::lock_guard lock(state_->mutex);
    state_->held = false;
    ++state_->releases;
    state_->changed.notify_all();
}

bool ScriptedSound::waitForPlays(int count) const
{
    return state_->waitFor([this, count] { return state_->plays >= count; });
}

bool ScriptedSound::waitForEnd() const
{
    return state_->waitFor([this] { return state_->ended; });
}

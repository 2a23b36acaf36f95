#include "common/ui/SoundPlayer.h"

#include "common/Log.h"
#include "common/SystemCalls.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

// One sound asked for, shared by both threads: what became of it is decided once, by whichever
// thread decides first.
struct SoundPlayer::Sound {
    enum State { Waiting, Playing, Told };

    QString file;
    QString window; // the caption of the window that played it
    std::atomic<int> state = Waiting;

    // Its first moment has played: a stop no longer makes it a sound not played.
    void started()
    {
        int waiting = Waiting;
        state.compare_exchange_strong(waiting, Playing);
    }
    // Whether its failure is still to be told; the first call says yes, and no later one does.
    bool tell() { return state.exchange(Told) != Told; }
    // Whether it is given up now: its output had not answered.
    bool giveUp()
    {
        int waiting = Waiting;
        return state.compare_exchange_strong(waiting, Told);
    }
    QString line(const QString &cause) const
    {
        return QStringLiteral("warning sound %1 not played: %2").arg(file, cause);
    }
};

// Carries the lines to log from the sound thread to the window's thread, where the log is written;
// once the player has ended, what still comes is dropped.
class SoundPlayer::Relay {
public:
    Relay() : target_(std::make_unique<QObject>()) {}

    void post(const QString &window, const QString &line)
    {
        const std::lock_guard lock(mutex_);
        if (target_)
            QMetaObject::invokeMethod(
                target_.get(), [window, line] { LogFailureAt(window, line); }, Qt::QueuedConnection);
    }
    // Writes what is already posted and lets nothing more through.
    void close()
    {
        std::unique_ptr<QObject> target;
        {
            const std::lock_guard lock(mutex_);
            target = std::move(target_);
        }
        QCoreApplication::sendPostedEvents(target.get(), QEvent::MetaCall);
    }

private:
    std::mutex mutex_;
    std::unique_ptr<QObject> target_; // on the window's thread
};

// The player's side on the sound thread: the output and what each request does there.
class SoundPlayer::Worker : public QObject {
public:
    Worker(SoundOutputLoader load, std::shared_ptr<Relay> relay) : load_(std::move(load)), relay_(std::move(relay)) {}

    // The number of the latest request; a sound whose request is no longer the latest is not played.
    std::atomic<quint64> latest{0};

    void play(const std::shared_ptr<Sound> &sound, quint64 request)
    {
        // One line per sound, however many faults its player raises, and none for a sound already
        // given up.
        const auto failed = [relay = relay_, sound](const QString &cause) {
            if (sound->tell())
                relay->post(sound->window, sound->line(cause));
        };
        // The output was still busy with an earlier sound (an audio server slow to answer) when a
        // stop or a later sound came.
        if (request != latest)
            return failed(StoppedBeforeTheOutputAnswered());
        // Only a regular file reaches the player, which would wait on a FIFO or a device.
        if (const FileToRead read = OpenToRead(sound->file); !read.fd.valid())
            return failed(read.cause);
        QString why;
        if (!output_)
            output_ = load_(why);
        if (!output_)
            return failed(why);
        output_->play(
            sound->file, [sound] { sound->started(); }, failed);
    }
    void stop()
    {
        if (output_)
            output_->stop();
    }
    // Lets the output go on its own thread, then ends the thread.
    void end()
    {
        output_.reset();
        QThread::currentThread()->quit();
    }

private:
    SoundOutputLoader load_;
    std::shared_ptr<Relay> relay_;
    std::unique_ptr<SoundOutput> output_;
};

namespace {

// The threads and workers of players whose output was still busy when they ended: kept, and so
// reachable, until the run ends around them; the list itself is never destroyed for the same reason.
std::vector<std::pair<QThread *, QObject *>> &leftThreads()
{
    static auto *left = new std::vector<std::pair<QThread *, QObject *>>;
    return *left;
}

} // namespace

bool SoundThreadLeftWaiting() { return !leftThreads().empty(); }

SoundPlayer::SoundPlayer(SoundOutputLoader load) : load_(std::move(load)), relay_(std::make_shared<Relay>()) {}

void SoundPlayer::startThread()
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sound"));
    worker_ = new Worker(load_, relay_);
    worker_->moveToThread(thread_);
    thread_->start();
}

void SoundPlayer::giveUp()
{
    if (latest_ && latest_->giveUp())
        LogFailureAt(latest_->window, latest_->line(StoppedBeforeTheOutputAnswered()));
    latest_.reset();
}

void SoundPlayer::play(const QString &file, const QString &window)
{
    if (ended_)
        return;
    giveUp();
    if (!thread_)
        startThread();
    Worker *worker = worker_;
    const quint64 request = ++worker->latest;
    auto sound = std::make_shared<Sound>();
    sound->file = file;
    sound->window = window;
    latest_ = sound;
    QMetaObject::invokeMethod(
        worker, [worker, sound, request] { worker->play(sound, request); }, Qt::QueuedConnection);
}

void SoundPlayer::stop()
{
    // Nothing has played before the first sound.
    if (!thread_ || ended_)
        return;
    giveUp();
    Worker *worker = worker_;
    ++worker->latest;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}

void SoundPlayer::end()
{
    if (ended_)
        return;
    ended_ = true;
    if (thread_) {
        giveUp();
        Worker *worker = worker_;
        ++worker->latest;
        QMetaObject::invokeMethod(
            worker, [worker] { worker->end(); }, Qt::QueuedConnection);
        if (thread_->wait(QDeadlineTimer(EndWaitMs))) {
            delete worker_;
            delete thread_;
        } else {
            // An output that waits on an audio server that does not answer must not hold up the end
            // of the run: the thread, its worker and its output are left to it.
            leftThreads().emplace_back(thread_, worker_);
            LogFailure(QStringLiteral("the warning sound's player was still waiting on the audio output at the "
                                      "end of the run"));
        }
        thread_ = nullptr;
        worker_ = nullptr;
    }
    relay_->close();
}

SoundPlayer::~SoundPlayer() { end(); }

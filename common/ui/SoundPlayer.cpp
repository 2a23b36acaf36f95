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

// Carries the lines to log from the sound thread to the window's thread, where the log is written;
// once the player has gone, what still comes is dropped.
class SoundPlayer::Relay {
public:
    Relay() : target_(std::make_unique<QObject>()) {}

    void post(const QString &line)
    {
        const std::lock_guard lock(mutex_);
        if (target_)
            QMetaObject::invokeMethod(
                target_.get(), [line] { LogFailure(line); }, Qt::QueuedConnection);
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

    void play(const QString &file, quint64 request)
    {
        // One line per sound, however many faults its player raises.
        const auto reported = std::make_shared<std::atomic<bool>>(false);
        const auto failed = [relay = relay_, file, reported](const QString &cause) {
            if (!reported->exchange(true))
                relay->post(QStringLiteral("warning sound %1 not played: %2").arg(file, cause));
        };
        // The output was still busy with an earlier sound (an audio server slow to answer) when a
        // stop or a later sound came.
        if (request != latest)
            return failed(StoppedBeforeTheOutputAnswered());
        // Only a regular file reaches the player, which would wait on a FIFO or a device.
        if (const FileToRead sound = OpenToRead(file); !sound.fd.valid())
            return failed(sound.cause);
        QString why;
        if (!output_)
            output_ = load_(why);
        if (!output_)
            return failed(why);
        output_->play(file, failed);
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

SoundPlayer::SoundPlayer(SoundOutputLoader load) : load_(std::move(load)), relay_(std::make_shared<Relay>()) {}

void SoundPlayer::startThread()
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sound"));
    worker_ = new Worker(load_, relay_);
    worker_->moveToThread(thread_);
    thread_->start();
}

void SoundPlayer::play(const QString &file)
{
    if (!thread_)
        startThread();
    Worker *worker = worker_;
    const quint64 request = ++worker->latest;
    QMetaObject::invokeMethod(
        worker, [worker, file, request] { worker->play(file, request); }, Qt::QueuedConnection);
}

void SoundPlayer::stop()
{
    // Nothing has played before the first sound.
    if (!thread_)
        return;
    Worker *worker = worker_;
    ++worker->latest;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}

SoundPlayer::~SoundPlayer()
{
    if (thread_) {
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
    }
    relay_->close();
}

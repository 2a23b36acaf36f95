#pragma once
// What a test puts at a name the program reads in place of a regular file (a FIFO, a folder, a
// device) or in place of one it takes (a file larger than it reads), and a watch over a FIFO that
// lets go of a reader waiting on it, so that such a reader fails its test instead of holding up the
// suite.
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

enum class NotRegular { Fifo, Folder, Device };

struct NotRegularCase {
    const char *what;
    NotRegular kind;
};

// Each kind once, for the tables of the tests. The device is reached through a link to /dev/null,
// which gives nothing; a link to /dev/zero would give bytes without end, and is left to the tests
// of the open itself.
inline constexpr NotRegularCase NotRegularCases[] = {
    {"a FIFO", NotRegular::Fifo},
    {"a folder", NotRegular::Folder},
    {"a link to a device", NotRegular::Device},
};

// Puts `kind` at `path`, where nothing stands yet; false where it cannot.
bool PutNotRegular(NotRegular kind, const QString &path);
// Whether `kind` still stands at `path`, as PutNotRegular put it.
bool StandsAt(NotRegular kind, const QString &path);
// Takes away what PutNotRegular put at `path`.
bool RemoveNotRegular(const QString &path);

// The line the log takes for a reader that refused what stands at `path`.
QString NotRegularCause(const QString &path);

// Makes at `path` a regular file of `size` bytes that begins with `head` and holds zeros after it,
// which take no room on a disk that keeps holes (a sparse file): a file larger than its reader
// takes. False where it cannot be made.
bool PutLargeFile(const QString &path, qint64 size, const QByteArray &head = {});
// The line the log takes for a reader that refused the file at `path` as larger than it takes.
QString TooLargeCause(const QString &path);
// The first `bytes` bytes of the file at `path`, without reading the rest.
QByteArray FileHead(const QString &path, qint64 bytes);

// The lines of the log of the program folder `folder`.
QStringList LogLinesIn(const QString &folder);

// Watches `path` while a step that reads it runs, where a FIFO stands there (elsewhere it does
// nothing). A reader that is still waiting on the FIFO after `patience` is let go: the watch opens
// the FIFO's other end and closes it, so the reader reads an empty file and goes on, and
// released() says so.
class FifoWatch {
public:
    explicit FifoWatch(const QString &path, std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    // Whether a reader waited on the FIFO and had to be let go.
    bool released() const { return released_; }

private:
    void watch();

    QByteArray path_;
    std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::atomic<bool> released_{false};
    std::thread thread_;
};

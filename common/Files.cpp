#include "common/Files.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Platform.h"
#include "common/SystemCalls.h"
#include "common/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

QString ResolveInFolder(const QString &folder, const QString &name)
{
    const QString base = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    const QString exact = base + name;
    if (name.isEmpty() || QFileInfo(exact).exists())
        return exact;
    // The smallest matching name wins, so the choice does not depend on directory order.
    QString found;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries)
        if (SameText(entry, name) && (found.isEmpty() || entry < found))
            found = entry;
    return found.isEmpty() ? exact : base + found;
}

QString ResolveProgramPath(const QString &fileName)
{
    const QString path = QDir::isRelativePath(fileName) ? ProgramFolder() + fileName : fileName;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return ResolveInFolder(QString(), path);
    return ResolveInFolder(path.left(slash + 1), path.mid(slash + 1));
}

namespace {

QString systemError(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// Runs `work` on a thread of its own, strictly joined, while the windows paint (WaitPainting); here
// when no thread is to be had. What it throws is thrown here.
void runWhilePainting(const std::function<void()> &work)
{
    std::future<void> done;
    try {
        done = std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        work();
        return;
    }
    WaitPainting([&done](std::chrono::milliseconds step) { return done.wait_for(step) == std::future_status::ready; });
    done.get();
}

// A whole-file write: the bytes go to a temporary file beside the target, which is brought to the
// disk and renamed over the target only when every byte was written. Until then the target stays
// as it was; a write that does not get that far removes its temporary file.
class WholeFileWrite {
public:
    explicit WholeFileWrite(const QString &path) : target_(path)
    {
        const QFileInfo existing(path);
        // A link is followed: the file it names is the one replaced.
        if (existing.isSymLink() && !existing.canonicalFilePath().isEmpty())
            target_ = existing.canonicalFilePath();
        const QByteArray native = QFile::encodeName(target_);
        struct stat st;
        const bool exists = ::stat(native.constData(), &st) == 0;
        if (exists && S_ISDIR(st.st_mode))
            fail(systemError(EISDIR));
        if (exists && ::access(native.constData(), W_OK) != 0)
            fail(systemError(errno));
        // A name of its own beside the target. A new file gets the mode the process gives new files,
        // a replaced one keeps its own.
        for (int attempt = 0; fd_ < 0; ++attempt) {
            temporary_ = native + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            fd_ = OpenRetrying(QFile::decodeName(temporary_), O_WRONLY | O_CREAT | O_EXCL, exists ? 0600 : 0666);
            if (fd_ < 0 && (errno != EEXIST || attempt == 100))
                fail(systemError(errno));
        }
        if (exists && ::fchmod(fd_, st.st_mode & 07777) != 0)
            fail(systemError(errno));
    }
    WholeFileWrite(const WholeFileWrite &) = delete;
    WholeFileWrite &operator=(const WholeFileWrite &) = delete;
    ~WholeFileWrite() { discard(); }

    // Writes every byte or throws: a disk that takes part of them fails the write.
    void write(QByteArrayView bytes)
    {
        WriteAll(fd_, bytes, written_, target_);
        written_ += bytes.size();
    }

    // Brings the bytes to the disk and renames the file into place, which a slow disk may take a
    // second or more over: on a thread of its own, strictly joined, while long work keeps the
    // windows painting. Throws IoError when the file is not in place.
    void commit()
    {
        runWhilePainting([this] {
            // The one sync of the file.
            SyncData(fd_, target_);
            Descriptor(std::exchange(fd_, -1)).close(target_);
            if (::rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0)
                FailFileCall("cannot write", target_);
        });
        temporary_.clear();
    }

    // Drops the temporary file and throws IoError naming the target and `why`.
    [[noreturn]] void fail(const QString &why)
    {
        discard();
        throw IoError("cannot write " + target_.toStdString() + ": " + why.toStdString());
    }

private:
    void discard()
    {
        if (fd_ >= 0)
            ::close(std::exchange(fd_, -1));
        if (!temporary_.isEmpty())
            ::unlink(std::exchange(temporary_, QByteArray()).constData());
    }

    QString target_;
    QByteArray temporary_; // the temporary file's name, until it is renamed or removed
    int fd_ = -1;
    off_t written_ = 0;
};

} // namespace

void SaveFileWhole(const QString &path, const QByteArray &data)
{
    SaveFileStreamed(path, [&data](const ByteSink &sink) { sink(data); });
}

void SaveFileStreamed(const QString &path, const DocumentWriter &write)
{
    WholeFileWrite file(ResolveProgramPath(path));
    // The pieces handed over are large, so writing each straight to the file costs no extra calls.
    write([&file](QByteArrayView piece) {
        file.write(piece);
        KeepPainting();
    });
    file.commit();
}

void CopyFileWhole(const QString &source, const QString &destination)
{
    constexpr qint64 BlockSize = 1 << 20;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw IoError("cannot read " + source.toStdString() + ": " + in.errorString().toStdString());
    WholeFileWrite out(destination);
    QByteArray block(BlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), BlockSize);
        if (n < 0 || in.error() != QFileDevice::NoError)
            out.fail(in.errorString());
        if (n == 0)
            break;
        out.write(QByteArrayView(block.constData(), n));
    }
    out.commit();
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

#include "common/Files.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Platform.h"
#include "common/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <system_error>
#include <unistd.h>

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

// Opens the temporary file of a whole-file write. Unbuffered, so that a disk refusing part of the
// bytes shows in the count written: a buffered QSaveFile drops the rest of its buffer and still
// commits the cut file.
void openWhole(QSaveFile &file)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError("cannot write " + file.fileName().toStdString() + ": " + file.errorString().toStdString());
}

// Brings the bytes written to the disk and renames the file into place, which a slow disk may take
// a second or more over: on a thread of its own, strictly joined, while long work keeps the windows
// painting. False, with `why` where known, when the file is not in place.
bool commitWhilePainting(QSaveFile &file, QString &why)
{
    const auto commit = [&file, &why] {
        // QSaveFile syncs too but ignores a failure: the bytes that the disk could not keep fail the
        // write here. A file system that keeps no such promise says so otherwise (EINVAL).
        if (const int fd = file.handle(); fd >= 0 && ::fdatasync(fd) != 0)
            if (const int error = errno; error == EIO || error == ENOSPC || error == EDQUOT) {
                why = QString::fromStdString(std::generic_category().message(error));
                return false;
            }
        return file.commit();
    };
    std::future<bool> committed;
    try {
        committed = std::async(std::launch::async, commit);
    } catch (const std::system_error &) {
        return commit(); // no thread to be had
    }
    // The window's thread touches neither the file nor `why` until the other thread is done.
    while (committed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        KeepPainting();
    return committed.get();
}

// Renames the temporary file into place when everything was written and the disk has it;
// otherwise drops it and throws.
void commitWhole(QSaveFile &file, bool written, const QString &reason = QString())
{
    QString why = reason;
    if (written && commitWhilePainting(file, why))
        return;
    if (why.isEmpty())
        why = file.errorString();
    file.cancelWriting();
    throw IoError("cannot write " + file.fileName().toStdString() + ": " + why.toStdString());
}

} // namespace

void SaveFileWhole(const QString &path, const QByteArray &data)
{
    SaveFileStreamed(path, [&data](const ByteSink &sink) { sink(data); });
}

void SaveFileStreamed(const QString &path, const DocumentWriter &write)
{
    QSaveFile file(ResolveProgramPath(path));
    openWhole(file);
    // The pieces handed over are large, so writing them unbuffered costs no extra calls.
    try {
        write([&file](QByteArrayView piece) {
            if (file.write(piece.data(), piece.size()) != piece.size())
                commitWhole(file, false);
            KeepPainting();
        });
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    commitWhole(file, true);
}

void CopyFileWhole(const QString &source, const QString &destination)
{
    constexpr qint64 BlockSize = 1 << 20;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw IoError("cannot read " + source.toStdString() + ": " + in.errorString().toStdString());
    QSaveFile out(destination);
    openWhole(out);
    QByteArray block(BlockSize, Qt::Uninitialized);
    bool copied = true;
    while (copied) {
        const qint64 n = in.read(block.data(), BlockSize);
        if (n <= 0) {
            copied = n == 0 && in.error() == QFileDevice::NoError;
            break;
        }
        copied = out.write(block.constData(), n) == n;
    }
    commitWhole(out, copied, in.error() != QFileDevice::NoError ? in.errorString() : QString());
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

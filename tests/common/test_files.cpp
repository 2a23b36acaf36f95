#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The disk's durability sync, as a test makes it: the system's own unless a test stands in for it.
// Set and cleared only while no file is being written.
std::function<int(int)> syncStandIn;
// The syncs made, of either kind.
std::atomic<int> syncs = 0;

int countedSync(int fd, const char *name)
{
    ++syncs;
    if (syncStandIn)
        return syncStandIn(fd);
    using Sync = int (*)(int);
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name))(fd);
}

} // namespace

// Every sync of this program, its own and any library's, comes here.
extern "C" int fdatasync(int fd) { return countedSync(fd, "fdatasync"); }
extern "C" int fsync(int fd) { return countedSync(fd, "fsync"); }

namespace {

// The error with which the system refuses unnamed files (O_TMPFILE) here, as a file system without
// them (EOPNOTSUPP) or a system that does not know them (EISDIR, EINVAL) would; 0: it has them.
std::atomic<int> unnamedFilesRefused = 0;

using Open = int (*)(const char *, int, ...);

int openOrRefuse(const char *name, const char *path, int flags, va_list rest)
{
    // The mode comes only with a file that the open may create.
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(rest, int)) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && unnamedFilesRefused != 0) {
        errno = unnamedFilesRefused;
        return -1;
    }
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name))(path, flags, mode);
}

// Runs before the rename of a file written beside its target, where a test stands in there.
std::function<void()> renameStandIn;

} // namespace

// Every open of this program comes here.
extern "C" int open(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrRefuse("open", path, flags, rest);
    va_end(rest);
    return fd;
}
extern "C" int open64(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrRefuse("open64", path, flags, rest);
    va_end(rest);
    return fd;
}

// Every rename of this program comes here.
extern "C" int rename(const char *from, const char *to)
{
    if (renameStandIn && std::strstr(from, ".tavoren-"))
        renameStandIn();
    using Rename = int (*)(const char *, const char *);
    return reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"))(from, to);
}

namespace {

// Bytes that differ from block to block, so a block written twice or skipped shows.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 4099) & 0xff);
    return bytes;
}

class CopyFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

TEST_F(CopyFile, CopiesEveryByteAndReplacesAnEarlierFile)
{
    for (qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(1 << 20), qsizetype(2621447)}) {
        SCOPED_TRACE(size);
        const QByteArray source = pattern(size);
        writeBytes(path("origine.bin"), source);
        writeBytes(path("copia.bin"), QByteArray(3 << 20, 'v')); // longer than any source
        syncs = 0;
        CopyFileWhole(path("origine.bin"), path("copia.bin"));
        EXPECT_EQ(syncs, 1) << "the copy is brought to the disk once";
        EXPECT_EQ(readBytes(path("copia.bin")), source);
        EXPECT_EQ(entries(), (QStringList{"copia.bin", "origine.bin"})) << "no temporary file is left behind";
    }
}

TEST_F(CopyFile, FailuresThrowAndLeaveTheEarlierDestinationWhole)
{
    writeBytes(path("origine.bin"), pattern(300 * 1024));
    writeBytes(path("copia.bin"), "versione precedente");
    QDir().mkpath(path("cartella"));
    struct Case {
        const char *what;
        QString source, destination;
        qsizetype sizeLimit;
    } cases[] = {
        {"missing source", path("manca.bin"), path("copia.bin"), 0},
        {"source is a folder", path("cartella"), path("copia.bin"), 0},
        {"destination folder missing", path("origine.bin"), path("manca/copia.bin"), 0},
        {"destination is a folder", path("origine.bin"), path("cartella"), 0},
        // The disk refuses the bytes past 64 KB: the copy is cut part way.
        {"write past the file-size limit", path("origine.bin"), path("copia.bin"), 64 * 1024},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<FileSizeLimit> limit;
        if (c.sizeLimit > 0)
            limit = std::make_unique<FileSizeLimit>(rlim_t(c.sizeLimit));
        EXPECT_THROW(CopyFileWhole(c.source, c.destination), IoError);
        limit.reset();
        EXPECT_EQ(readBytes(path("copia.bin")), "versione precedente");
        EXPECT_EQ(entries(), (QStringList{"copia.bin", "origine.bin"}));
        EXPECT_TRUE(QDir(path("cartella")).isEmpty());
    }
}

TEST(FileSizeLimitSignal, IsIgnoredSoAWriteFailsInsteadOfEndingTheProgram)
{
    struct sigaction action {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
}

namespace {

// Counts the chances long work gave the windows to repaint, where another thread can read them.
class PaintCounting : public ScriptedPlatform {
public:
    void paintWhileBusy() override
    {
        ScriptedPlatform::paintWhileBusy();
        ++paints;
    }
    std::atomic<int> paints = 0;
};

} // namespace

TEST(WholeFileSync, TheWindowsKeepPaintingWhileTheDiskTakesTheFileAndItsRefusalFailsTheWrite)
{
    // The file's one sync, before the rename; a slow one waits until the windows have repainted three
    // times (or ten seconds have passed).
    PaintCounting sp;
    sp.clockStepMs = 50; // a chance to repaint at every other reading of the clock
    const struct {
        const char *what;
        std::function<int()> sync;
        bool written;
        int paintedBySync; // the least number of repaints when the sync ends
    } cases[] = {
        {"a slow disk",
         [&] {
             const auto start = std::chrono::steady_clock::now();
             while (sp.paints < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
             return 0;
         },
         true, 3},
        {"a file system that keeps no such promise",
         [] {
             errno = EINVAL;
             return -1;
         },
         true, 0},
        {"a disk that could not keep the bytes",
         [] {
             errno = EIO;
             return -1;
         },
         false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(sp.file("Esporta.xls"), "versione precedente");
        sp.paints = 0;
        syncs = 0;
        std::atomic<int> paintedBySync = 0;
        syncStandIn = [&](int) {
            const int result = c.sync();
            paintedBySync = sp.paints.load();
            return result;
        };
        bool thrown = false;
        try {
            const BusyWork work;
            SaveFileStreamed(sp.file("Esporta.xls"), [](const ByteSink &sink) { sink("versione nuova"); });
        } catch (const IoError &) {
            thrown = true;
        }
        syncStandIn = {};
        EXPECT_EQ(thrown, !c.written);
        EXPECT_EQ(readBytes(sp.file("Esporta.xls")), c.written ? "versione nuova" : "versione precedente");
        EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Esporta.xls"});
        EXPECT_EQ(syncs, 1) << "the file is brought to the disk once";
        EXPECT_GE(paintedBySync, c.paintedBySync);
    }
}

namespace {

// What a directory holds, hidden files too, by name.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file that a whole-file write of `target` leaves beside it while it runs.
bool isLeftoverOf(const QString &target, const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^(.*)\\.tavoren-[0-9a-z]{12}\\.tmp$"));
    const QRegularExpressionMatch m = form.match(name);
    return m.hasMatch() && m.captured(1) == target;
}

// Names that look like what a write leaves, but for another file or of another form: no write of
// "Esporta.xls" ever removes them.
const QStringList Lookalikes{"Altro.xls.tavoren-abcdefghijkl.tmp", "Esporta.xls.tavoren-abcdefghijk.tmp",
                             "Esporta.xls.tavoren-ABCDEFGHIJKL.tmp", "Esporta.xls.abcdefghijkl.tmp",
                             "XEsporta.xls.tavoren-abcdefghijkl.tmp"};

const char KilledTargetVariable[] = "TAVOREN_KILLED_WRITE";
const char KilledAtVariable[] = "TAVOREN_KILLED_AT";
const char RefusedVariable[] = "TAVOREN_UNNAMED_REFUSED";

} // namespace

// The whole-file write that WholeFileWrite.AKillLeavesNothingThatTheNextWriteKeeps kills: run in a
// process of its own, as its environment says; skipped otherwise. It writes 8 MB, then halts where
// the environment says, tells so on its output and waits to be killed.
TEST(KilledWholeFileWrite, WritesUntilKilled)
{
    const QString target = qEnvironmentVariable(KilledTargetVariable);
    if (target.isEmpty())
        GTEST_SKIP() << "the child of WholeFileWrite.AKillLeavesNothingThatTheNextWriteKeeps";
    const QByteArray at = qgetenv(KilledAtVariable);
    unnamedFilesRefused = qEnvironmentVariableIntValue(RefusedVariable);
    const auto halt = [] {
        std::fputs("\nhalted\n", stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    };
    if (at == "sync")
        syncStandIn = [&](int) {
            halt();
            return 0;
        };
    if (at == "rename")
        renameStandIn = halt;
    SaveFileStreamed(target, [&](const ByteSink &sink) {
        const QByteArray block = pattern(1 << 20);
        for (int i = 0; i < 8; ++i)
            sink(block);
        if (at == "writing")
            halt();
    });
    ADD_FAILURE() << "the write ended without being killed";
}

// A process killed during a whole-file write leaves the earlier file whole. With unnamed files it
// leaves nothing beside it, but for the moment between the link and the rename; without them, its
// temporary file. The next write of the same file removes what it left, and nothing else.
TEST(WholeFileWrite, AKillLeavesNothingThatTheNextWriteKeeps)
{
    const struct {
        const char *what;
        const char *at; // where the write is killed
        int refused;    // the error refusing unnamed files; 0: none
        bool left;      // a file left beside the target until the next write
    } rows[] = {
        {"unnamed file, killed while writing", "writing", 0, false},
        {"unnamed file, killed in its sync", "sync", 0, false},
        {"unnamed file, killed between its link and its rename", "rename", 0, true},
        {"no unnamed files on the file system, killed while writing", "writing", EOPNOTSUPP, true},
        {"a system that does not know unnamed files, killed in the sync", "sync", EISDIR, true},
        {"unnamed files refused as invalid, killed before the rename", "rename", EINVAL, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString target = dir.filePath("Esporta.xls");
        writeBytes(target, "versione precedente");
        for (const QString &name : Lookalikes)
            writeBytes(dir.filePath(name), "non toccare");

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(KilledTargetVariable, target);
        env.insert(KilledAtVariable, row.at);
        env.insert(RefusedVariable, QString::number(row.refused));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KilledWholeFileWrite.WritesUntilKilled")});
        QByteArray output;
        while (!output.contains("\nhalted\n") && child.waitForReadyRead(30000))
            output += child.readAll();
        ASSERT_TRUE(output.contains("\nhalted\n")) << output.toStdString();
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        EXPECT_EQ(readBytes(target), "versione precedente");
        QStringList left;
        for (const QString &name : filesIn(dir.path()))
            if (name != "Esporta.xls" && !Lookalikes.contains(name))
                left << name;
        EXPECT_EQ(left.size(), row.left ? 1 : 0) << left.join(' ').toStdString();
        for (const QString &name : left)
            EXPECT_TRUE(isLeftoverOf("Esporta.xls", name)) << name.toStdString();

        // The next write of the file, in the same way.
        unnamedFilesRefused = row.refused;
        EXPECT_NO_THROW(SaveFileWhole(target, "versione nuova"));
        unnamedFilesRefused = 0;
        EXPECT_EQ(readBytes(target), "versione nuova");
        QStringList kept = Lookalikes + QStringList{"Esporta.xls"};
        kept.sort();
        EXPECT_EQ(filesIn(dir.path()), kept) << "what the killed write left is removed, and nothing else";
        for (const QString &name : Lookalikes)
            EXPECT_EQ(readBytes(dir.filePath(name)), "non toccare");
    }
}

// A file that another write of the same target still holds, with or without unnamed files, is
// never taken for a leftover; once nobody holds it, the next write removes it.
TEST(WholeFileWrite, AWriteUnderWayIsNeverTakenForALeftover)
{
    for (int refused : {0, EOPNOTSUPP}) {
        SCOPED_TRACE(refused);
        QTemporaryDir dir;
        const QString target = dir.filePath("Esporta.xls");
        const QString other = dir.filePath("Esporta.xls.tavoren-0123456789az.tmp");
        writeBytes(other, "altra scrittura in corso");
        const int held = ::open(QFile::encodeName(other).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        unnamedFilesRefused = refused;
        SaveFileWhole(target, "prima");
        EXPECT_EQ(filesIn(dir.path()), (QStringList{"Esporta.xls", "Esporta.xls.tavoren-0123456789az.tmp"}));
        ::close(held);
        SaveFileWhole(target, "seconda");
        unnamedFilesRefused = 0;
        EXPECT_EQ(filesIn(dir.path()), QStringList{"Esporta.xls"});
        EXPECT_EQ(readBytes(target), "seconda");
    }
}

// With unnamed files and without: a replaced file keeps its permission bits, a new one takes those
// the process gives new files, and a link is followed, the file it names replaced.
TEST(WholeFileWrite, KeepsThePermissionBitsAndFollowsALink)
{
    const mode_t umask = ::umask(022);
    for (int refused : {0, EOPNOTSUPP}) {
        SCOPED_TRACE(refused);
        unnamedFilesRefused = refused;
        QTemporaryDir dir;
        const auto mode = [&](const QString &name) {
            struct stat st {};
            EXPECT_EQ(::stat(QFile::encodeName(dir.filePath(name)).constData(), &st), 0);
            return st.st_mode & 07777;
        };
        writeBytes(dir.filePath("Privato.txt"), "prima");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("Privato.txt")).constData(), 0640), 0);
        SaveFileWhole(dir.filePath("Privato.txt"), "dopo");
        EXPECT_EQ(mode("Privato.txt"), 0640u);

        SaveFileWhole(dir.filePath("Nuovo.txt"), "nuovo");
        EXPECT_EQ(mode("Nuovo.txt"), 0644u);

        ASSERT_TRUE(QFile::link(dir.filePath("Privato.txt"), dir.filePath("Collegamento.txt")));
        SaveFileWhole(dir.filePath("Collegamento.txt"), "attraverso il collegamento");
        EXPECT_TRUE(QFileInfo(dir.filePath("Collegamento.txt")).isSymLink());
        EXPECT_EQ(readBytes(dir.filePath("Privato.txt")), "attraverso il collegamento");
        EXPECT_EQ(mode("Privato.txt"), 0640u);
        EXPECT_EQ(filesIn(dir.path()), (QStringList{"Collegamento.txt", "Nuovo.txt", "Privato.txt"}));
    }
    unnamedFilesRefused = 0;
    ::umask(umask);
}

// What stands at the name of a whole-file write, besides what the windows meet (tests/shell): the
// write goes through links only to a regular file of the same kind, its extension in any letter
// case, and refuses anything else without waiting on it or writing a byte.
TEST(WholeFileWrite, GoesThroughLinksOnlyToARegularFileOfTheSameKind)
{
    const auto fifo = [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0; };
    const struct {
        const char *what;
        std::function<bool(const QDir &)> before; // what stands at "Esporta.xls"
        const char *reached;                      // what a write through it reaches
        bool written;
    } rows[] = {
        {"a FIFO", [&](const QDir &d) { return fifo(d.filePath("Esporta.xls")); }, "Esporta.xls", false},
        {"a link to a FIFO of its kind",
         [&](const QDir &d) {
             return fifo(d.filePath("Coda.xls")) && QFile::link("Coda.xls", d.filePath("Esporta.xls"));
         },
         "Coda.xls", false},
        {"a link to a folder of its kind",
         [](const QDir &d) {
             return d.mkdir("Cartella.xls") && QFile::link("Cartella.xls", d.filePath("Esporta.xls"));
         },
         "Cartella.xls", false},
        {"a link to a link of its kind to an archive",
         [](const QDir &d) {
             return QFile::link("2026.fat", d.filePath("Tramite.xls")) &&
                    QFile::link("Tramite.xls", d.filePath("Esporta.xls"));
         },
         "2026.fat", false},
        {"a link to a file of its kind named in capitals",
         [](const QDir &d) { return QFile::link("ALTRO.XLS", d.filePath("Esporta.xls")); }, "ALTRO.XLS", true},
        {"a link to a link to a file of its kind",
         [](const QDir &d) {
             return QFile::link("Altro.xls", d.filePath("Tramite.xls")) &&
                    QFile::link("Tramite.xls", d.filePath("Esporta.xls"));
         },
         "Altro.xls", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QDir d(dir.path());
        writeBytes(d.filePath("2026.fat"), "archivio");
        writeBytes(d.filePath("ALTRO.XLS"), "altro");
        writeBytes(d.filePath("Altro.xls"), "altro");
        ASSERT_TRUE(row.before(d));
        const QFileInfo reached(d.filePath(row.reached));
        const bool wasFile = reached.isFile();
        const QStringList before = d.entryList(QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
        bool thrown = false;
        try {
            SaveFileWhole(d.filePath("Esporta.xls"), "esportato");
        } catch (const IoError &e) {
            thrown = true;
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("cannot write " + d.filePath("Esporta.xls")))
                << e.what();
        }
        EXPECT_EQ(thrown, !row.written);
        EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name), before);
        QFileInfo now(d.filePath(row.reached));
        EXPECT_EQ(now.isFile(), wasFile) << "what stood there stays";
        if (wasFile) {
            EXPECT_EQ(readBytes(d.filePath(row.reached)), row.written ? "esportato" : "archivio");
        }
    }
}

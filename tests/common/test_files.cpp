#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <thread>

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

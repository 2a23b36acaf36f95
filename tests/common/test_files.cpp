#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/common/KilledChild.h"
#include "tests/support/FileBytes.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ScriptedPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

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

TEST(WholeFileSync, TheWindowsKeepPaintingWhileTheDiskTakesTheFileAndItsRefusalFailsTheWrite)
{
    // The file's one sync, before the rename; a slow one waits until the windows have repainted three
    // times (or ten seconds have passed).
    ScriptedPlatform sp;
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
             while (sp.paintCount < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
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
        sp.paintCount = 0;
        syncs = 0;
        std::atomic<int> paintedBySync = 0;
        syncStandIn = [&](int) {
            const int result = c.sync();
            paintedBySync = sp.paintCount.load();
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

// The whole-file write that SaveFileWhole.AKillLeavesNothingThatTheNextWriteKeeps kills: run in a
// process of its own, as its environment says; skipped otherwise. It writes 8 MB, then halts where
// the environment says, tells so on its output and waits to be killed.
TEST(KilledSaveFileStreamed, WritesUntilKilled)
{
    const QString target = qEnvironmentVariable(KilledTargetVariable);
    if (target.isEmpty())
        GTEST_SKIP() << "the child of SaveFileWhole.AKillLeavesNothingThatTheNextWriteKeeps";
    const QByteArray at = qgetenv(KilledAtVariable);
    unnamedFilesRefused = qEnvironmentVariableIntValue(RefusedVariable);
    const auto halt = [] { HaltUntilKilled(); };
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
TEST(SaveFileWhole, AKillLeavesNothingThatTheNextWriteKeeps)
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

        const KilledChild child = KillWhenHalted("KilledSaveFileStreamed.WritesUntilKilled",
                                                 {{KilledTargetVariable, target},
                                                  {KilledAtVariable, QString::fromLatin1(row.at)},
                                                  {RefusedVariable, QString::number(row.refused)}});
        ASSERT_TRUE(child.halted) << child.output.toStdString();
        ASSERT_TRUE(child.killed);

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
TEST(SaveFileWhole, AWriteUnderWayIsNeverTakenForALeftover)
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

// The process's open files at their limit while it lives: no descriptor is to be had.
class NoFreeDescriptor {
public:
    NoFreeDescriptor()
    {
        // The sanitizer's check of an object's type reads the program's map of memory the first
        // time it meets that type, which takes a descriptor: the failure thrown is met once first.
        try {
            throw IoError("no descriptor");
        } catch (const IoError &) {
        }
        EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &was_), 0);
        rlimit none = was_;
        none.rlim_cur = 0;
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    }
    ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &was_); }
    NoFreeDescriptor(const NoFreeDescriptor &) = delete;
    NoFreeDescriptor &operator=(const NoFreeDescriptor &) = delete;

private:
    rlimit was_{};
};

// A file written beside its target holds its lock until it has the target's name, so that no other
// write takes it for a leftover meanwhile. Where the descriptor that keeps the lock cannot be had,
// it takes no name: the write fails, the earlier file stays as it was, and nothing is left beside it.
TEST(FileBeside, NoDescriptorToKeepItsLockUntilItIsNamedFailsTheWrite)
{
    struct Case {
        const char *what;
        int unnamedRefused;
        bool replaces;
    } cases[] = {
        {"replace", 0, true},
        {"replace, without unnamed files", EOPNOTSUPP, true},
        {"a free name, without unnamed files", EOPNOTSUPP, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath("Contatore.num");
        if (c.replaces)
            writeBytes(target, "prima");
        unnamedFilesRefused = c.unnamedRefused;
        {
            FileBeside file(target);
            file.write("seconda");
            const NoFreeDescriptor none;
            EXPECT_THROW(c.replaces ? file.replace() : void(file.takeFreeName()), IoError);
        }
        unnamedFilesRefused = 0;
        EXPECT_EQ(filesIn(dir.path()), c.replaces ? QStringList{"Contatore.num"} : QStringList{});
        if (c.replaces) {
            EXPECT_EQ(readBytes(target), QByteArray("prima"));
        }
    }
}

// With unnamed files and without: a replaced file keeps its permission bits, a new one takes those
// the process gives new files, and a link is followed, the file it names replaced.
TEST(SaveFileWhole, KeepsThePermissionBitsAndFollowsALink)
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

// A file system that keeps no permission bits (FAT and exFAT on a stick refuse fchmod with ENOSYS,
// EPERM or EOPNOTSUPP) takes a whole-file write over an existing file as any other does; another
// refusal fails the write, leaving the earlier file whole and nothing beside it.
TEST(SaveFileWhole, AFileSystemWithoutPermissionBitsIsNoFailure)
{
    const struct {
        const char *what;
        int error; // of fchmod
        bool written;
    } rows[] = {
        {"ENOSYS, as FAT through its FUSE driver", ENOSYS, true},
        {"EPERM, as exFAT with its mount's masks", EPERM, true},
        {"EOPNOTSUPP", EOPNOTSUPP, true},
        {"EIO, a disk that fails", EIO, false},
    };
    for (const auto &row : rows) {
        for (int refused : {0, EOPNOTSUPP}) {
            SCOPED_TRACE(testing::Message() << row.what << ", unnamed files refused with " << refused);
            QTemporaryDir dir;
            writeBytes(dir.filePath("Esporta.xls"), "versione precedente");
            unnamedFilesRefused = refused;
            permissionBitsRefused = row.error;
            bool thrown = false;
            try {
                SaveFileWhole(dir.filePath("Esporta.xls"), "versione nuova");
            } catch (const IoError &) {
                thrown = true;
            }
            permissionBitsRefused = 0;
            unnamedFilesRefused = 0;
            EXPECT_EQ(thrown, !row.written);
            EXPECT_EQ(readBytes(dir.filePath("Esporta.xls")), row.written ? "versione nuova" : "versione precedente");
            EXPECT_EQ(filesIn(dir.path()), QStringList{"Esporta.xls"});
        }
    }
}

// What stands at the name of a whole-file write, besides what the windows meet (tests/shell): the
// write goes through links only to a regular file of the same kind, its extension in any letter
// case, and refuses anything else without waiting on it or writing a byte.
TEST(SaveFileWhole, GoesThroughLinksOnlyToARegularFileOfTheSameKind)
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

// A copy into a folder of the program's (the attachments, the album) lands where the folder's name,
// as the program asks for it, leads, or fails: the folder renamed, a folder of that name made beside
// one of another spelling, or its link switched into the program folder, at any moment of the write,
// fails it, naming the file, and none of the program's files is touched. The folder it
// opened keeps no copy: a change before the copy is put in place leaves an earlier file of its name
// whole; one as it is put in place takes the copy out again, unless it replaced a file of its name,
// which then stays rather than none.
TEST(SubfolderCopy, FailsWhereTheFoldersNameNoLongerLeadsToTheFolderItOpened)
{
    ScriptedPlatform sp;
    QTemporaryDir outside;
    const QString attachments = sp.file("Documenti_Allegati");
    writeBytes(outside.filePath("scelto.dll"), "allegato");
    writeBytes(sp.file("unins000.dll"), "password");
    const QStringList programFiles = filesIn(sp.folder());
    const struct {
        const char *what;
        std::function<void(const QString &)> write;
    } writes[] = {
        {"a copy",
         [&](const QString &target) {
             CopyFileWhole(outside.filePath("scelto.dll"), target, WriteKind::SubfolderCopy);
         }},
        {"a whole file", [](const QString &target) { SaveFileWhole(target, "allegato", WriteKind::SubfolderCopy); }},
    };
    QTemporaryDir linked;
    const std::vector<FolderNameChange> changes =
        FolderNameChanges(attachments, sp.file("Documenti_Spostati"), linked.path(), sp.folder());
    for (const auto &write : writes)
        for (const auto &change : changes)
            for (const bool earlier : {false, true})
                for (const WriteMoment &moment : WriteMoments) {
                    SCOPED_TRACE(testing::Message() << write.what << ", " << change.what << " " << moment.what
                                                    << (earlier ? ", over an earlier file" : ""));
                    ASSERT_TRUE(change.prepare());
                    // The folder as the program finds it before the change, whatever its spelling.
                    const QString found = ResolveInFolder(sp.folder(), "Documenti_Allegati");
                    if (earlier)
                        writeBytes(found + "/unins000.dll", "precedente");
                    std::string failure;
                    EXPECT_TRUE(ChangeDuringWrite(
                        moment, [&] { EXPECT_TRUE(change.change()); },
                        [&] {
                            try {
                                write.write(attachments + "/unins000.dll");
                            } catch (const IoError &e) {
                                failure = e.what();
                            }
                        }));
                    EXPECT_TRUE(QString::fromStdString(failure).startsWith("cannot write " + found + "/unins000.dll: "))
                        << failure;
                    EXPECT_EQ(readBytes(sp.file("unins000.dll")), "password");
                    EXPECT_EQ(filesIn(sp.folder()), programFiles);
                    if (!earlier) {
                        EXPECT_EQ(filesIn(change.opened), QStringList{});
                        continue;
                    }
                    EXPECT_EQ(filesIn(change.opened), QStringList{"unins000.dll"});
                    EXPECT_EQ(readBytes(change.opened + "/unins000.dll"),
                              moment.before == &makeStandIn ? "precedente" : "allegato");
                }
}

namespace {

// A tmpfs of `size` of its own, mounted on a temporary folder where the system lets this process.
class SmallDisk {
public:
    explicit SmallDisk(const char *size)
    {
        const QByteArray options = QByteArray("size=") + size;
        mounted_ = folder_.isValid() && ::mount("tavoren-test", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                                                MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }
    QString file(const QString &name) const { return folder_.filePath(name); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace

// On a nearly full disk, what a killed write of the same file left (a stick pulled during an export)
// would leave no room for the next: the leftovers that nobody holds go before the file is written;
// one that a write under way still holds stays, and the write then fails for want of room, leaving
// the earlier file whole.
TEST(SaveFileWhole, LeftoversNobodyHoldsMakeRoomOnAFullDiskBeforeTheWrite)
{
    for (const bool held : {false, true}) {
        for (int refused : {0, EOPNOTSUPP}) {
            SCOPED_TRACE(testing::Message() << (held ? "held" : "left") << ", unnamed files refused with " << refused);
            const SmallDisk disk("1m");
            if (!disk.mounted())
                GTEST_SKIP() << "no file system may be mounted here";
            const QString target = disk.file("Esporta.xls");
            const QString leftover = disk.file("Esporta.xls.tavoren-0123456789az.tmp");
            writeBytes(target, "versione precedente");
            writeBytes(leftover, QByteArray(640 * 1024, 'x'));
            const Descriptor holder(held ? ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC) : -1);
            if (held) {
                ASSERT_EQ(::flock(holder.get(), LOCK_EX), 0);
            }
            const QByteArray document = pattern(512 * 1024);
            unnamedFilesRefused = refused;
            bool thrown = false;
            try {
                SaveFileWhole(target, document);
            } catch (const IoError &e) {
                thrown = true;
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(std::strerror(ENOSPC)))) << e.what();
            }
            unnamedFilesRefused = 0;
            EXPECT_EQ(thrown, held);
            EXPECT_EQ(readBytes(target), held ? QByteArray("versione precedente") : document);
            EXPECT_EQ(filesIn(disk.path()), held ? (QStringList{"Esporta.xls", "Esporta.xls.tavoren-0123456789az.tmp"})
                                                 : QStringList{"Esporta.xls"});
        }
    }
}

// Every read of a file opens it this way: what stands at the name is refused, without being waited
// on, unless it is a regular file, with a cause for the log; nothing at all there reads as missing.
TEST(OpenToRead, OpensOnlyARegularFileAndNeverWaits)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    writeBytes(d.filePath("Tavoren.ini"), "[Studio]\r\n");
    const struct {
        const char *what;
        std::function<bool(const QString &)> put; // what stands at the name read
        int flags;
        bool opened;
        bool missing;
    } rows[] = {
        {"a regular file", [&](const QString &path) { return QFile::copy(d.filePath("Tavoren.ini"), path); }, 0, true,
         false},
        {"a link to a regular file", [&](const QString &path) { return QFile::link(d.filePath("Tavoren.ini"), path); },
         0, true, false},
        {"a link where none may be followed",
         [&](const QString &path) { return QFile::link(d.filePath("Tavoren.ini"), path); }, O_NOFOLLOW, false, false},
        {"nothing", [](const QString &) { return true; }, 0, false, true},
        {"a FIFO", [](const QString &path) { return PutNotRegular(NotRegular::Fifo, path); }, 0, false, false},
        {"a folder", [](const QString &path) { return PutNotRegular(NotRegular::Folder, path); }, 0, false, false},
        {"a link to /dev/null", [](const QString &path) { return PutNotRegular(NotRegular::Device, path); }, 0, false,
         false},
        // A device that gives bytes without end: a read of it would never finish.
        {"a link to /dev/zero", [](const QString &path) { return QFile::link("/dev/zero", path); }, 0, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = d.filePath("letto");
        RemoveNotRegular(path);
        ASSERT_TRUE(row.put(path));
        const FifoWatch watch(path);
        const FileToRead file = OpenToRead(path, row.flags);
        EXPECT_FALSE(watch.released());
        EXPECT_EQ(file.fd.valid(), row.opened);
        EXPECT_EQ(file.missing(), row.missing);
        if (row.opened) {
            EXPECT_EQ(ReadToEnd(file.fd.get(), path), "[Studio]\r\n");
        } else if (!row.missing) {
            EXPECT_EQ(file.cause, "not a regular file");
        }
    }
}

// A reader takes a file of up to the largest size it is given and refuses a larger one, "too large",
// before a byte of it is read or a byte of memory is taken for it, however large it is; a file that
// grows past that size after the look is read no further than one byte past it.
TEST(ReadFileIfThere, TakesAFileUpToItsReadersLargestAndRefusesALargerOneUnread)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Tavoren.ini");
    constexpr qint64 Largest = 3 * 4096 + 5;
    const QByteArray head = "[Studio]\r\n";
    const struct {
        const char *what;
        qint64 size;
        bool taken;
    } rows[] = {
        {"one byte under", Largest - 1, true},
        {"the largest", Largest, true},
        {"one byte over", Largest + 1, false},
        {"32 GiB", qint64(32) << 30, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(PutLargeFile(path, row.size, head));
        const FileToRead file = OpenToRead(path, 0, Largest);
        EXPECT_EQ(file.fd.valid(), row.taken);
        EXPECT_FALSE(file.missing());
        EXPECT_EQ(file.cause, row.taken ? QString() : QStringLiteral("too large"));
        if (row.taken) {
            const std::optional<QByteArray> read = ReadFileIfThere(path, Largest);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->size(), row.size);
            EXPECT_TRUE(read->startsWith(head));
            continue;
        }
        try {
            ReadFileIfThere(path, Largest);
            ADD_FAILURE() << "read";
        } catch (const IoError &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), TooLargeCause(path));
        }
    }

    // Grown after the look, or larger than its status says (a file of the system's own, whose size
    // reads as nothing): the read stops one byte past the largest.
    ASSERT_TRUE(PutLargeFile(path, Largest, head));
    const FileToRead grown = OpenToRead(path, 0, Largest);
    ASSERT_TRUE(PutLargeFile(path, qint64(32) << 30, head));
    const QString maps = QStringLiteral("/proc/self/maps");
    const FileToRead system = OpenToRead(maps, 0, 100);
    for (const auto &[file, name, largest] :
         {std::tuple(&grown, path, Largest), std::tuple(&system, maps, qint64(100))}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(file->fd.valid());
        try {
            ReadToEnd(file->fd.get(), name, largest);
            ADD_FAILURE() << "read";
        } catch (const IoError &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), TooLargeCause(name));
        }
    }
    QFile::remove(path);
}

TEST(ReadFileIfThere, ReadsAFileOfManyBlocksWholeAndRefusesWhatIsNoFile)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QByteArray large = pattern((5 << 20) / 2 + 17);
    writeBytes(d.filePath("Grande.bmp"), large);
    EXPECT_EQ(ReadFileIfThere(d.filePath("Grande.bmp")), large);
    writeBytes(d.filePath("Vuoto.bmp"), "");
    EXPECT_EQ(ReadFileIfThere(d.filePath("Vuoto.bmp")), QByteArray());
    EXPECT_EQ(ReadFileIfThere(d.filePath("Manca.bmp")), std::nullopt);
    ASSERT_TRUE(PutNotRegular(NotRegular::Fifo, d.filePath("Coda.bmp")));
    const FifoWatch watch(d.filePath("Coda.bmp"));
    try {
        ReadFileIfThere(d.filePath("Coda.bmp"));
        ADD_FAILURE() << "read";
    } catch (const IoError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), NotRegularCause(d.filePath("Coda.bmp")));
    }
    EXPECT_FALSE(watch.released());
}

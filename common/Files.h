#pragma once
#include "common/ByteSink.h"
#include "common/SystemCalls.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <sys/stat.h>

// The folder of the file `path`, ending in "/", or empty for the working folder.
QString FolderOf(const QString &path);

// The path of a name in a folder: an existing entry whose name differs only in A-Z letter case
// is taken when there is no exact match, so files copied from Windows are found.
QString ResolveInFolder(const QString &folder, const QString &name);
// A relative name is taken in the program folder (resolved as above); an absolute path is resolved
// in its own folder.
QString ResolveProgramPath(const QString &fileName);

// Where a whole-file write of a path puts its file: the file that FileToWrite gives, in its folder,
// opened once. A write into it works relative to that open folder, so that a link changed or a
// folder moved meanwhile changes nothing: the file lands in the folder opened and judged.
struct WriteTarget {
    QString path;      // the file written
    Descriptor folder; // its folder, open
    WriteKind kind = WriteKind::Output;
    bool exists = false;
    struct stat existing {}; // the file standing at the name, whose permission bits the new one takes
    // The path as the program asks for it: for a copy into a folder of the program's, its folder and
    // name in whatever letter case they stand, found afresh at every check.
    QString asked;
};

// Opens the folder of the file that a write of `path` of the kind `kind` may reach (FileToWrite),
// and looks at what stands at its name there. A copy into a folder of the program's is judged by
// where the open folder really is, whatever links lead there: never the program folder itself, nor
// a folder where a file the program folder links to really lies (an archive kept elsewhere, its
// change counter beside it), where it would replace or stand in for the program's own files (the
// archives, the change counters, the password file, the settings). Throws IoError "cannot write
// <path>: ..." when nothing may be written there: a folder that cannot be opened, a file that may
// not be written, what FileToWrite refuses, and such a folder of the program's.
//
// For such a copy `path` is as the program asks for it ("Documenti_Allegati/referto.pdf" in the
// program folder): its folder's last name, and then its own name, are found as ResolveInFolder finds
// them, an existing one in other letter case taken. Such a copy is where the folder's name leads, or
// fails: the whole-file writes below put it in place only while that name, found afresh (a second
// spelling made beside the first may be the one found now), still leads to the folder opened, and
// look again once it is there. A folder renamed, or its link switched, meanwhile fails the write
// with IoError "cannot write <path>: ..." and keeps nothing that no name reaches: the copy is not put
// in place, an earlier file of its name staying whole, or, where the change came as it was put in
// place, taken out again, unless it replaced a file of its name, which another slot may name.
WriteTarget OpenWriteTarget(const QString &path, WriteKind kind = WriteKind::Output);

// Whether the name of a copy's target, as the program asks for it (`target.asked`, its folder and then
// its own name found afresh as ResolveInFolder finds them), still leads to the folder that `target`
// holds open and, where a file stood at the name when it was opened, to that very file: what a slot
// would name by it is still that file. False where the folder was renamed, its link switched, a second
// spelling of it made, or the file at the name is gone or another.
bool TargetStillNamed(const WriteTarget &target);

// A new file written beside `target`, in its folder, opened once: every name it makes, takes or
// removes, it makes, takes or removes in that open folder, whatever a link on the way to it leads
// to meanwhile. Until it takes the target's name, it has no name where the file system has unnamed
// files (O_TMPFILE: ext4, xfs, btrfs, tmpfs); elsewhere it has a name of its own, "<target's
// name>.tavoren-<12 small letters or digits>.tmp", held under an advisory lock while it is written.
// Either way it takes such a name for the moment between being linked in and renamed over the
// target. The files of that form that earlier writes of the same target left behind (a process
// killed, a stick pulled half way), which nobody holds any more, are removed before the file is
// made, so that their room is free for it on a full disk, and again once it took the target's name;
// nothing else ever is. Each failure throws IoError naming the target; destroyed before it took the
// name, it leaves nothing behind.
//
// It takes the target's name in place of whatever stands there, a link included: it never writes
// through a name. Whole-file writes follow a link at their name, as far as FileToWrite allows, and
// hand it the file the link leads to: a link is followed only to a regular file of the same kind,
// never replaced. Whoever put it there meant that file (settings kept in another folder), which the
// program reads through the link as well; replacing the link would part the reads from the writes
// without a word. Anything else at the name is refused before a byte is written.
class FileBeside {
public:
    // `like`: the file whose permission bits and group the new one takes; without it, those the
    // process gives new files.
    explicit FileBeside(const QString &target, const struct stat *like = nullptr);
    // In the folder that `target` holds open, taking the permission bits of the file standing there.
    explicit FileBeside(const WriteTarget &target);
    ~FileBeside();
    FileBeside(const FileBeside &) = delete;
    FileBeside &operator=(const FileBeside &) = delete;

    // Adds every byte to the file, or throws.
    void write(QByteArrayView bytes);
    // Brings the bytes to the disk, by the rule of SyncData.
    void sync();
    // The file's status, until it takes the target's name.
    struct stat status() const;
    // Gives the file the target's name, in place of whatever stood at it, and closes it.
    void replace();
    // Gives the file the target's name unless a name stands there already: false then, and the file
    // is dropped. Closes it. Where the file system gives no file a second name (FAT, exFAT), a rename
    // that refuses to replace does it; where that is refused too, only a caller that keeps every
    // other writer of the target out (`noOtherWriter`, under a lock they all take) may have it done
    // by a rename once no name is seen there; otherwise it throws.
    bool takeFreeName(bool noOtherWriter = false);
    QString target() const { return target_; }

private:
    FileBeside(Descriptor folder, const QString &target, const struct stat *like);
    void nameItself();
    void removeLeftovers() const;

    QString target_;
    QByteArray name_;   // the target's last name, in folder_
    Descriptor folder_; // the target's folder, opened once
    Descriptor fd_;     // the file, open until it takes the target's name
    QByteArray named_;  // the name of its own it has in folder_, while it has one
    off_t written_ = 0; // bytes written so far
};

// The whole-file writes below write into a FileBeside the file they replace (OpenWriteTarget: a link
// followed only to a regular file of the same kind, anything else refused; an existing file's
// permission bits kept), bring it to the disk with one sync and rename it into
// place, that disk work on a thread of its own while the windows paint. Success is said only after
// the rename; a failure, or a process killed on the way, leaves the earlier file whole.

// Writes a whole file to a temporary file and renames it into place. Throws IoError on any failure,
// leaving the old file whole. `kind`: what the write is, for OpenWriteTarget.
void SaveFileWhole(const QString &path, const QByteArray &data, WriteKind kind = WriteKind::Output);

// Writes a file whole from the pieces `write` hands over: into a temporary file beside it, renamed
// over the old one once every byte is written and brought to the disk. Throws IoError on any
// failure, leaving the old file whole and no temporary file behind. During long work the windows
// keep painting, also while the disk takes the file.
void SaveFileStreamed(const QString &path, const DocumentWriter &write, WriteKind kind = WriteKind::Output);

// The whole content of the file at `path`, opened by OpenToRead: nothing when no file stands at the
// name. Anything else that cannot be read (a FIFO, a folder, a device, a file it may not read, a
// file larger than `largest`, the largest file that the reader takes) throws IoError "cannot read
// <path>: <cause>".
std::optional<QByteArray> ReadFileIfThere(const QString &path, qint64 largest = AnySize);

// "cannot read <path>: <cause>", the text of a file that OpenToRead refused; FailToRead throws it as
// an IoError.
QString CannotReadText(const QString &path, const FileToRead &refused);
[[noreturn]] void FailToRead(const QString &path, const FileToRead &refused);

// Copies a file by streaming it, in blocks, into a temporary file beside the destination that is
// then brought to the disk and renamed into place. The source is opened by OpenToRead: anything but
// a regular file is refused before the destination is touched. Throws IoError on any failure,
// leaving an earlier destination whole. The copy is long work by itself: the busy cursor shows and
// the windows keep painting while it runs.
void CopyFileWhole(const QString &source, const QString &destination, WriteKind kind = WriteKind::Output);
// The same into a destination opened already, in the folder it holds open.
void CopyFileWhole(const QString &source, const WriteTarget &destination);

// Makes a write past the process's file-size limit fail with its error instead of ending the
// program (SIGXFSZ is ignored), so the command's guard reports it. Called once at start.
void IgnoreFileSizeLimitSignal();

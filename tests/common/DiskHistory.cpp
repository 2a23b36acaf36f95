#include "tests/common/DiskHistory.h"

#include "tests/common/FileSystemStandIns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a disk writes whole or not at all.
constexpr qint64 SectorBytes = 512;

// What may become of a write not yet synced when the power goes.
enum class Outcome { Lost, Whole, SizeOnly, FirstSectors, LastSectors };
constexpr Outcome Outcomes[] = {Outcome::Lost, Outcome::Whole, Outcome::SizeOnly, Outcome::FirstSectors,
                                Outcome::LastSectors};

// Puts `bytes` at `at` in `file`, zeros filling any gap.
void put(QByteArray &file, qint64 at, QByteArrayView bytes)
{
    if (file.size() < at + bytes.size())
        file.append(QByteArray(at + bytes.size() - file.size(), '\0'));
    std::copy(bytes.begin(), bytes.end(), file.begin() + at);
}

// Applies to `file` what `outcome` leaves of the write of `bytes` at `at`.
void apply(QByteArray &file, qint64 at, const QByteArray &bytes, Outcome outcome)
{
    if (outcome == Outcome::Lost)
        return;
    if (outcome == Outcome::Whole) {
        put(file, at, bytes);
        return;
    }
    // The size the write gave the file, with zeros where its bytes never came.
    if (file.size() < at + bytes.size())
        file.append(QByteArray(at + bytes.size() - file.size(), '\0'));
    // The first half of the sectors it spans, or the rest.
    const qint64 first = at / SectorBytes;
    const qint64 last = (at + bytes.size() - 1) / SectorBytes;
    const qint64 split = (first + (last - first + 1) / 2) * SectorBytes;
    if (outcome == Outcome::FirstSectors && split > at)
        put(file, at, QByteArrayView(bytes).first(qMin<qint64>(split - at, bytes.size())));
    if (outcome == Outcome::LastSectors && split < at + bytes.size()) {
        const qint64 from = qMax(split, at);
        put(file, from, QByteArrayView(bytes).sliced(from - at));
    }
}

// Applies to `file` what `outcome` leaves of a cut of it to `size`: all of it or nothing.
void applyCut(QByteArray &file, qint64 size, Outcome outcome)
{
    if (outcome == Outcome::Lost)
        return;
    if (file.size() > size)
        file.truncate(size);
    else
        file.append(QByteArray(size - file.size(), '\0'));
}

FolderState stateOf(const std::map<QString, int> &names, const std::vector<QByteArray> &files)
{
    FolderState state;
    for (const auto &[name, file] : names)
        state[name] = files[size_t(file)];
    return state;
}

} // namespace

DiskHistory::DiskHistory(const QString &folder) : folder_(QFileInfo(folder).canonicalFilePath() + u'/')
{
    struct stat st;
    if (::stat(QFile::encodeName(folder_).constData(), &st) != 0)
        throw std::runtime_error("no folder " + folder.toStdString());
    device_ = st.st_dev;
    folderInode_ = st.st_ino;
    for (const QFileInfo &entry : QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (::lstat(QFile::encodeName(entry.filePath()).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + entry.filePath().toStdString());
        files_[st.st_ino] = int(initial_.size());
        initialNames_[entry.fileName()] = int(initial_.size());
        initial_.push_back(file.readAll());
    }
    names_ = initialNames_;
    pwriteStandIn = [this](const PositionedWrite &system, int fd, const void *bytes, size_t count, off_t at) {
        const ssize_t n = system(fd, bytes, count, at);
        if (n > 0)
            wrote(fd, QByteArray(static_cast<const char *>(bytes), n), at);
        return n;
    };
    syncStandIn = [this](int fd) {
        const int error = syncError ? syncError(fd) : 0;
        synced(fd, error != 0);
        if (error == 0)
            return 0;
        errno = error;
        return -1;
    };
    truncateStandIn = [this](int fd, off_t size) {
        if (const int error = truncateError ? truncateError(fd) : 0) {
            errno = error;
            return -1;
        }
        const int done = SystemTruncate(fd, size);
        if (done == 0)
            truncated(fd, size);
        return done;
    };
    fileMadeSeen = [this](int fd) { made(fd); };
    nameRemovedSeen = [this](const char *path) { removed(path); };
}

DiskHistory::~DiskHistory()
{
    pwriteStandIn = {};
    syncStandIn = {};
    truncateStandIn = {};
    fileMadeSeen = {};
    nameRemovedSeen = {};
}

int DiskHistory::steps() const
{
    const std::lock_guard lock(mutex_);
    return int(steps_.size());
}

void DiskHistory::record(Step step)
{
    const std::lock_guard lock(mutex_);
    steps_.push_back(std::move(step));
}

int DiskHistory::fileAt(int fd) const
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_dev != device_)
        return -1;
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(st.st_ino);
    return found == files_.end() ? -1 : found->second;
}

void DiskHistory::wrote(int fd, QByteArray bytes, off_t at)
{
    const int file = fileAt(fd);
    if (file >= 0)
        record({Step::Write, file, {}, at, std::move(bytes)});
}

void DiskHistory::synced(int fd, bool failed)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        // A failed sync of the folder decides none of its names.
        if (!failed && st.st_dev == device_ && st.st_ino == folderInode_)
            record({Step::SyncFolder, -1, {}, 0, {}});
        return;
    }
    const int file = fileAt(fd);
    if (file >= 0)
        record({failed ? Step::FailedSync : Step::SyncFile, file, {}, 0, {}});
}

void DiskHistory::truncated(int fd, off_t size)
{
    const int file = fileAt(fd);
    if (file >= 0)
        record({Step::Truncate, file, {}, qint64(size), {}});
}

bool DiskHistory::durable(int i, int done) const
{
    const int file = steps_[size_t(i)].file;
    for (int j = i + 1; j < done; ++j) {
        const Step &step = steps_[size_t(j)];
        if (step.file == file && step.kind == Step::SyncFile)
            return true;
        if (step.file == file && step.kind == Step::FailedSync)
            return false;
    }
    return false;
}

void DiskHistory::made(int fd)
{
    struct stat st;
    const QString path = QFile::decodeName(PathOfOpenFile(fd));
    const QString name = path.mid(folder_.size());
    if (::fstat(fd, &st) != 0 || st.st_dev != device_ || !path.startsWith(folder_) || name.contains(u'/'))
        return;
    const std::lock_guard lock(mutex_);
    const int file = int(initial_.size());
    initial_.emplace_back();
    files_[st.st_ino] = file;
    names_[name] = file;
    steps_.push_back({Step::Make, file, name, 0, {}});
}

void DiskHistory::removed(const char *path)
{
    const QFileInfo removed(QFile::decodeName(path));
    if (QFileInfo(removed.absolutePath()).canonicalFilePath() + u'/' != folder_)
        return;
    const std::lock_guard lock(mutex_);
    const auto named = names_.find(removed.fileName());
    if (named == names_.end())
        return;
    steps_.push_back({Step::Remove, named->second, named->first, 0, {}});
    // Its last name gone, its inode may serve another file.
    std::erase_if(files_, [&named](const auto &entry) { return entry.second == named->second; });
    names_.erase(named);
}

std::map<QString, int> DiskHistory::namesAfter(int done) const
{
    std::map<QString, int> names = initialNames_;
    for (int i = 0; i < done; ++i) {
        const Step &step = steps_[size_t(i)];
        if (step.kind == Step::Make)
            names[step.name] = step.file;
        else if (step.kind == Step::Remove)
            names.erase(step.name);
    }
    return names;
}

std::vector<FolderState> DiskHistory::cutAfter(int done, DiskOrder order) const
{
    const std::lock_guard lock(mutex_);
    // The writes and cuts, in order, each with the outcomes it may have had: one, or, where it is
    // not yet on the disk for sure, every outcome its kind allows.
    int synced = 0; // the steps before the last sync that was made
    for (int i = 0; i < done; ++i)
        if (steps_[size_t(i)].kind == Step::SyncFile || steps_[size_t(i)].kind == Step::SyncFolder)
            synced = i + 1;
    std::vector<int> changes;
    std::vector<size_t> choices;
    for (int i = 0; i < done; ++i) {
        const Step::Kind kind = steps_[size_t(i)].kind;
        if (kind != Step::Write && kind != Step::Truncate)
            continue;
        // On an ordered disk, everything before the last sync is there, but what a failed sync of its
        // file was to bring, as on a disk that keeps no order.
        const bool failedSyncSince = [&] {
            for (int j = i + 1; j < done; ++j)
                if (steps_[size_t(j)].file == steps_[size_t(i)].file &&
                    (steps_[size_t(j)].kind == Step::SyncFile || steps_[size_t(j)].kind == Step::FailedSync))
                    return steps_[size_t(j)].kind == Step::FailedSync;
            return false;
        }();
        const bool certain = order == DiskOrder::Kept ? !failedSyncSince : durable(i, done);
        changes.push_back(i);
        choices.push_back(certain ? 1 : kind == Step::Truncate ? 2 : std::size(Outcomes));
    }
    const size_t uncertain = size_t(std::count_if(choices.begin(), choices.end(), [](size_t c) { return c > 1; }));
    if (uncertain > 7)
        throw std::length_error("too many writes not synced to try every outcome of");
    // The outcome of a certain change is Whole (index 1); of an uncertain one, each in turn.
    const auto outcomeOf = [&](size_t c, size_t choice) { return choices[c] == 1 ? Outcome::Whole : Outcomes[choice]; };

    std::set<FolderState> states;
    std::vector<size_t> choice(changes.size(), 0);
    for (;;) {
        if (order == DiskOrder::Kept) {
            // Every moment from the last sync to the cut: what was done up to it, all of it.
            for (int moment = synced; moment <= done; ++moment) {
                std::vector<QByteArray> files = initial_;
                for (size_t c = 0; c < changes.size(); ++c) {
                    if (changes[c] >= moment)
                        continue; // not yet done then
                    const Step &step = steps_[size_t(changes[c])];
                    if (step.kind == Step::Write)
                        apply(files[size_t(step.file)], step.at, step.bytes, outcomeOf(c, choice[c]));
                    else
                        applyCut(files[size_t(step.file)], step.at, outcomeOf(c, choice[c]));
                }
                states.insert(stateOf(namesAfter(moment), files));
            }
        } else {
            std::vector<QByteArray> files = initial_;
            for (size_t c = 0; c < changes.size(); ++c) {
                const Step &step = steps_[size_t(changes[c])];
                if (step.kind == Step::Write)
                    apply(files[size_t(step.file)], step.at, step.bytes, outcomeOf(c, choice[c]));
                else
                    applyCut(files[size_t(step.file)], step.at, outcomeOf(c, choice[c]));
            }
            for (FolderState &state : namings(done, files))
                states.insert(std::move(state));
        }
        // The next outcome of every uncertain change, counted as digits.
        size_t c = 0;
        while (c < choice.size() && ++choice[c] == choices[c])
            choice[c++] = 0;
        if (c == choice.size())
            break;
    }
    return {states.begin(), states.end()};
}

std::vector<FolderState> DiskHistory::cutNow() const
{
    const int done = steps();
    std::set<FolderState> states;
    for (const DiskOrder order : {DiskOrder::Kept, DiskOrder::None})
        for (FolderState &state : cutAfter(done, order))
            states.insert(std::move(state));
    return {states.begin(), states.end()};
}

std::vector<FolderState> DiskHistory::namings(int done, const std::vector<QByteArray> &files) const
{
    // The folder's names as its last sync left them, and as the cut found them: each name that
    // differs may be either.
    int folderSynced = 0;
    for (int i = 0; i < done; ++i)
        if (steps_[size_t(i)].kind == Step::SyncFolder)
            folderSynced = i + 1;
    const std::map<QString, int> synced = namesAfter(folderSynced);
    const std::map<QString, int> last = namesAfter(done);
    std::vector<QString> undecided;
    for (const auto &[name, file] : synced)
        if (!last.contains(name) || last.at(name) != file)
            undecided.push_back(name);
    for (const auto &[name, file] : last)
        if (!synced.contains(name))
            undecided.push_back(name);
    std::vector<FolderState> states;
    for (quint32 choice = 0; choice < (1u << undecided.size()); ++choice) {
        std::map<QString, int> names = synced;
        for (size_t n = 0; n < undecided.size(); ++n) {
            if (!(choice & (1u << n)))
                continue;
            names.erase(undecided[n]);
            if (last.contains(undecided[n]))
                names[undecided[n]] = last.at(undecided[n]);
        }
        states.push_back(stateOf(names, files));
    }
    return states;
}

int StatesWithout(const std::vector<FolderState> &states, const QString &name, const QByteArray &bytes)
{
    return int(std::count_if(states.begin(), states.end(), [&](const FolderState &state) {
        const auto file = state.find(name);
        return file == state.end() || file->second != bytes;
    }));
}

void PutFolderState(const QString &folder, const FolderState &state)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!dir.remove(name))
            throw std::runtime_error("cannot remove " + dir.filePath(name).toStdString());
    for (const auto &[name, bytes] : state) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

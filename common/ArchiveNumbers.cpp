#include "common/ArchiveNumbers.h"

#include "common/ArchiveSearch.h"
#include "common/Record.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <utility>

namespace {

// The resolution of modification times, judged from the time itself: one with no fraction of a
// second may come from a file system that keeps whole seconds or, as FAT, two; any other from one
// that stamps at its clock's tick (a few milliseconds here, about 16 on a Windows server), with room
// to spare.
constexpr qint64 CoarseResolutionNs = 2'000'000'000;
constexpr qint64 FineResolutionNs = 100'000'000;

qint64 wallClockNs()
{
    // The file system's clock, not the user's: compared with the times it stamps.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Whether a write after `lookedAtNs` would surely change the modification time: the tick of the
// time seen had ended by then. It takes this machine's clock to agree with the file server's.
bool settledAt(const ArchiveStamp &stamp, qint64 lookedAtNs)
{
    const qint64 modified = stamp.modifiedSeconds * 1'000'000'000 + stamp.modifiedNanoseconds;
    const qint64 resolution = stamp.modifiedNanoseconds == 0 ? CoarseResolutionNs : FineResolutionNs;
    return lookedAtNs - modified >= resolution;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

QByteArray NumberKey(QByteArrayView trimmed)
{
    const bool hasSign = !trimmed.isEmpty() && (trimmed.front() == '-' || trimmed.front() == '+');
    QByteArrayView digits = hasSign ? trimmed.sliced(1) : trimmed;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return trimmed.toByteArray();
    while (digits.size() > 1 && digits.front() == '0')
        digits = digits.sliced(1);
    const bool negative = trimmed.front() == '-' && digits != QByteArrayView("0");
    return negative ? '-' + digits.toByteArray() : digits.toByteArray();
}

ArchiveNumbers::ArchiveNumbers(const RecordLayout &layout, int field) : layout_(&layout), field_(field) {}

void ArchiveNumbers::forget()
{
    seen_.reset();
    count_ = 0;
    last_.clear();
    numbers_.clear();
}

bool ArchiveNumbers::readFrom(Archive &archive, int first)
{
    const int size = layout_->recordSize();
    bool unchanged = true;
    ScanRecords(
        archive, *layout_,
        [&](const Record &record, int number) {
            if (number == count_ && count_ > 0) {
                unchanged = unchanged && record.bytes() == last_;
                return;
            }
            numbers_.insert(NumberKey(record.trimmedBytes(field_)));
            count_ = number;
            last_ = QByteArray(record.bytes().constData(), size);
        },
        ScanBlockBytes, first);
    return unchanged;
}

void ArchiveNumbers::refresh(Archive &archive)
{
    const qint64 lookedAt = wallClockNs();
    const ArchiveStamp now = archive.stamp();
    const int count = int(qMin<qint64>(now.size / layout_->recordSize(), INT_MAX));
    const bool known =
        seen_ && path_ == archive.path() && seen_->sameFile(now) && count >= count_ && now.size >= seen_->size;
    // Whatever fails from here leaves nothing to trust.
    const std::optional<ArchiveStamp> before = std::exchange(seen_, std::nullopt);
    if (known && now.size > before->size) {
        // Grown: the new records, after the last one read, unless that one was written over.
        if (!readFrom(archive, qMax(count_ - 1, 0))) {
            forget();
            readFrom(archive, 0);
        }
    } else if (!known || !settled_ || !now.sameModification(*before)) {
        forget();
        path_ = archive.path();
        readFrom(archive, 0);
    }
    seen_ = now;
    settled_ = settledAt(now, lookedAt);
}

#include "common/BackgroundScan.h"

#include "common/Errors.h"
#include "common/LargeBlock.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// How long the scanning thread waits awake for a block that a helper is reading: several times
// what reading a megabyte from the system's cache takes.
constexpr std::chrono::microseconds SpinWait(500);
// How many times the last read takes the scanning thread waits, asleep past SpinWait, before it
// reads the block itself: on a slow disk or a network folder a helper is not held up merely
// because a read is slow, and reading the block twice would only add to the wait.
constexpr int ReadsWaited = 4;

// A hint to the processor that the thread is waiting in a loop.
void pauseCpu()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

} // namespace

BackgroundScan::BackgroundScan(Archive archive, const RecordLayout &layout,
                               std::function<void(const Record &, int)> visit, std::function<void()> atEnd,
                               int blockBytes)
    : archive_(std::move(archive)), layout_(layout), visit_(std::move(visit)), atEnd_(std::move(atEnd))
{
    const int size = layout_.recordSize();
    count_ = archive_.count();
    perBlock_ = std::max(1, blockBytes / size);
    blocks_ = count_ / perBlock_ + (count_ % perBlock_ != 0);
    // No block is larger than what is read into it, and no slot is made that no block needs: a
    // short archive costs no megabytes.
    blockBytes_ = size_t(std::min(perBlock_, std::max(count_, 1))) * size_t(size);
    aheadSlots_ = std::clamp(blocks_ - 1, 0, AheadSlots);
    memoryBytes_ = blockBytes_ * size_t(1 + aheadSlots_);
    memory_ = LargeBlockAllocator<char>().allocate(memoryBytes_);
    for (std::atomic<int> &held : held_)
        held = -1;
    try {
        scanner_ = std::thread(&BackgroundScan::scan, this);
        for (int h = 0; h < std::min(Helpers, aheadSlots_); ++h)
            helpers_[size_t(h)] = std::thread(&BackgroundScan::readAhead, this);
    } catch (...) {
        stopAndJoin();
        LargeBlockAllocator<char>().deallocate(memory_, memoryBytes_);
        throw;
    }
}

BackgroundScan::~BackgroundScan()
{
    stopAndJoin();
    LargeBlockAllocator<char>().deallocate(memory_, memoryBytes_);
}

void BackgroundScan::stopAndJoin()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (scanner_.joinable())
        scanner_.join();
    for (std::thread &helper : helpers_)
        if (helper.joinable())
            helper.join();
}

bool BackgroundScan::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, timeout, [this] { return scanEnded_; });
}

void BackgroundScan::finish()
{
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return scanEnded_; });
    }
    stopAndJoin();
    if (error_)
        std::rethrow_exception(error_);
    archive_.close();
}

int BackgroundScan::recordsIn(int block) const { return std::min(perBlock_, count_ - block * perBlock_); }

size_t BackgroundScan::slotOf(int block) const { return size_t(block % aheadSlots_); }

char *BackgroundScan::slot(int block) const { return memory_ + blockBytes_ * (1 + slotOf(block)); }

void BackgroundScan::readBlock(int block, char *buffer)
{
    const auto start = std::chrono::steady_clock::now();
    const int wanted = recordsIn(block);
    if (archive_.readRecordsAt(block * perBlock_, buffer, wanted) != wanted)
        throw IoError("read past the end of " + archive_.path().toStdString());
    lastReadMicros_.store(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count(),
        std::memory_order_relaxed);
}

const char *BackgroundScan::awaitHelper(int block)
{
    const auto held = [&] { return held_[slotOf(block)].load(std::memory_order_acquire) == block; };
    // Awake first, as a thread put to sleep on a busy machine may wake up much later than the
    // block is there; then asleep, for as long as a few reads take.
    const auto start = std::chrono::steady_clock::now();
    while (!held() && std::chrono::steady_clock::now() - start < SpinWait)
        pauseCpu();
    if (!held()) {
        const auto patience = std::max<std::chrono::microseconds>(
            SpinWait, ReadsWaited * std::chrono::microseconds(lastReadMicros_.load(std::memory_order_relaxed)));
        std::unique_lock lock(mutex_);
        changed_.wait_until(lock, start + patience, [&] { return stop_ || held(); });
    }
    return held() ? slot(block) : nullptr;
}

void BackgroundScan::scan()
{
    const int size = layout_.recordSize();
    try {
        for (int block = 0; block < blocks_; ++block) {
            bool readHere = false;
            {
                const std::lock_guard lock(mutex_);
                if (stop_)
                    break;
                if (taken_ == block) {
                    // No helper has got this far: the block is read here.
                    ++taken_;
                    readHere = true;
                }
            }
            // A block a helper has taken up is awaited, and read here after all when the helper is
            // held up.
            const char *data = readHere ? nullptr : awaitHelper(block);
            if (!data) {
                readBlock(block, memory_);
                data = memory_;
            }
            for (int i = 0, records = recordsIn(block); i < records; ++i) {
                // A view of the block, not a copy.
                const Record record(layout_, QByteArray::fromRawData(data + qsizetype(i) * size, size));
                visit_(record, block * perBlock_ + i + 1);
            }
            // The block's slot is free for a helper again from here.
            {
                const std::lock_guard lock(mutex_);
                visited_ = block + 1;
            }
            changed_.notify_all();
        }
    } catch (...) {
        const std::lock_guard lock(mutex_);
        error_ = std::current_exception();
    }
    try {
        if (atEnd_)
            atEnd_();
    } catch (...) {
        const std::lock_guard lock(mutex_);
        if (!error_)
            error_ = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        scanEnded_ = true;
        stop_ = true;
    }
    changed_.notify_all();
    ended_.notify_all();
}

void BackgroundScan::readAhead()
{
    while (true) {
        int block = 0;
        {
            std::unique_lock lock(mutex_);
            // Past the block being visited, at most a slot per block ahead of it, so that the
            // slot taken holds a block already visited, and no other helper reads into it.
            changed_.wait(lock, [&] {
                return stop_ || taken_ >= blocks_ || (taken_ < visited_ + aheadSlots_ && !writing_[slotOf(taken_)]);
            });
            if (stop_ || taken_ >= blocks_)
                return;
            block = taken_++;
            writing_[slotOf(block)] = true;
        }
        bool read = true;
        try {
            readBlock(block, slot(block));
        } catch (...) {
            // The scanning thread reads the block itself and meets the failure there.
            read = false;
        }
        if (read)
            held_[slotOf(block)].store(block, std::memory_order_release);
        {
            const std::lock_guard lock(mutex_);
            writing_[slotOf(block)] = false;
        }
        changed_.notify_all();
        if (!read)
            return;
    }
}

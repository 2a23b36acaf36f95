#include "common/ReadAheadScan.h"

#include "common/Archive.h"
#include "common/Errors.h"
#include "common/LargeBlock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

constexpr int Helpers = 2;
constexpr int AheadSlots = 4; // blocks read ahead at most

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

// One scan: the blocks, the slots the helpers read them into, and the helpers, stopped and waited
// for when it ends.
class ReadAhead {
public:
    ReadAhead(const Archive &archive, const RecordLayout &layout, int blockBytes);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    void scan(const std::function<void(const Record &, int)> &visit);

private:
    void readAhead();
    // The records of block `block` (0-based), at most perBlock_.
    int recordsIn(int block) const { return std::min(perBlock_, count_ - block * perBlock_); }
    // Reads block `block` into `buffer`; throws IoError when the file holds fewer records now.
    void readBlock(int block, char *buffer);
    // The block a helper has taken up, once read; none when the helper is held up.
    const char *awaitHelper(int block);
    // The slot of a block read ahead, and where it lies.
    size_t slotOf(int block) const { return size_t(block % aheadSlots_); }
    char *slot(int block) const { return memory_ + blockBytes_ * (1 + slotOf(block)); }
    void stop();

    const Archive &archive_;
    const RecordLayout &layout_;
    int count_ = 0;
    int perBlock_ = 1;
    int blocks_ = 0;
    size_t blockBytes_ = 0;
    // The scanning thread's own block, then a slot per block read ahead (block k in slot
    // k % aheadSlots_), back to back; no more slots than blocks after the first.
    int aheadSlots_ = 0;
    char *memory_ = nullptr;
    size_t memoryBytes_ = 0;
    // The block each slot holds, read whole (-1: none); set by a helper once it has read it.
    std::array<std::atomic<int>, AheadSlots> held_;
    // How long the last read of a block took.
    std::atomic<long long> lastReadMicros_{0};

    std::mutex mutex_;                // guards what follows
    std::condition_variable changed_; // the helpers wait on it for a slot
    int taken_ = 0;                   // blocks taken up for reading, by a helper or the scanning thread
    int visited_ = 0;                 // blocks the scanning thread is done with
    // Whether a helper is reading into each slot: a slot whose block the scanning thread read itself,
    // not waiting for a helper held up, is taken again only once that helper is done with it.
    std::array<bool, AheadSlots> writing_{};
    bool stop_ = false;

    std::array<std::thread, Helpers> helpers_;
};

ReadAhead::ReadAhead(const Archive &archive, const RecordLayout &layout, int blockBytes)
    : archive_(archive), layout_(layout)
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
        for (int h = 0; h < std::min(Helpers, aheadSlots_); ++h)
            helpers_[size_t(h)] = std::thread(&ReadAhead::readAhead, this);
    } catch (const std::system_error &) {
        // Fewer helpers, or none: the scanning thread reads what no helper takes up.
    }
}

ReadAhead::~ReadAhead()
{
    stop();
    for (std::thread &helper : helpers_)
        if (helper.joinable())
            helper.join();
    LargeBlockAllocator<char>().deallocate(memory_, memoryBytes_);
}

void ReadAhead::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
}

void ReadAhead::readBlock(int block, char *buffer)
{
    const auto start = std::chrono::steady_clock::now();
    const int wanted = recordsIn(block);
    if (archive_.readRecordsAt(block * perBlock_, buffer, wanted) != wanted)
        throw IoError("read past the end of " + archive_.path().toStdString());
    lastReadMicros_.store(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count(),
        std::memory_order_relaxed);
}

const char *ReadAhead::awaitHelper(int block)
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
        changed_.wait_until(lock, start + patience, [&] { return held(); });
    }
    return held() ? slot(block) : nullptr;
}

void ReadAhead::scan(const std::function<void(const Record &, int)> &visit)
{
    const int size = layout_.recordSize();
    for (int block = 0; block < blocks_; ++block) {
        bool readHere = false;
        {
            const std::lock_guard lock(mutex_);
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
            visit(record, block * perBlock_ + i + 1);
        }
        // The block's slot is free for a helper again from here.
        {
            const std::lock_guard lock(mutex_);
            visited_ = block + 1;
        }
        changed_.notify_all();
    }
}

void ReadAhead::readAhead()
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

} // namespace

void ScanReadingAhead(const Archive &archive, const RecordLayout &layout,
                      const std::function<void(const Record &, int)> &visit, int blockBytes)
{
    ReadAhead(archive, layout, blockBytes).scan(visit);
}

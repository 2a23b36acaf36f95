#pragma once
#include "common/Archive.h"
#include "common/ArchiveSearch.h"
#include "common/Record.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A scan of every record of an archive off the window's thread, so that the window goes on with its
// own work (being shown and painted) while the archive is read. The scanning thread hands each
// record, in file order and with its 1-based number, to `visit`; the records are read in blocks of
// `blockBytes` (at least one record), in file order. Two helpers read the next few blocks ahead
// meanwhile, so that reading and the work on the records overlap; the scanning thread reads a block
// itself when no helper has taken it up, or when the helper reading it is held up on a busy machine,
// so that a helper never holds up the scan for long. No thread touches the platform or a widget,
// and `visit` and `atEnd` must not either.
class BackgroundScan {
public:
    // Starts the scan of the records `archive` holds now; the archive is closed when the scan is
    // finished. `atEnd` runs on the scanning thread after the last record it visits, however the
    // scan ends. Throws std::system_error when no thread is to be had.
    BackgroundScan(Archive archive, const RecordLayout &layout, std::function<void(const Record &, int)> visit,
                   std::function<void()> atEnd = {}, int blockBytes = ScanBlockBytes);
    // Stops the scan when it is still going and waits for every thread.
    ~BackgroundScan();
    BackgroundScan(const BackgroundScan &) = delete;
    BackgroundScan &operator=(const BackgroundScan &) = delete;

    // Waits at most `timeout` for the scan to end; true once it has.
    bool waitFor(std::chrono::milliseconds timeout);
    // Waits for the scan to end, then throws what ended it early, if anything did: an IoError of
    // the reading (also when the file got shorter meanwhile) or what `visit` threw. The records
    // visited before stay visited, as ScanArchive leaves them.
    void finish();

private:
    static constexpr int Helpers = 2;
    static constexpr int AheadSlots = 4; // blocks read ahead at most

    void scan();
    void readAhead();
    // The records of block `block` (0-based), at most perBlock_.
    int recordsIn(int block) const;
    // Reads block `block` into `buffer`; throws IoError when the file holds fewer records now.
    void readBlock(int block, char *buffer);
    // The block a helper has taken up, once read; none when the helper is held up.
    const char *awaitHelper(int block);
    // The slot of a block read ahead, and where it lies.
    size_t slotOf(int block) const;
    char *slot(int block) const;
    void stopAndJoin();

    Archive archive_;
    const RecordLayout &layout_;
    std::function<void(const Record &, int)> visit_;
    std::function<void()> atEnd_;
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
    std::condition_variable ended_;   // the window's thread waits on it for the end
    int taken_ = 0;                   // blocks taken up for reading, by a helper or the scanning thread
    int visited_ = 0;                 // blocks the scanning thread is done with
    // Whether a helper is reading into each slot: a slot whose block the scanning thread read itself,
    // not waiting for a helper held up, is taken again only once that helper is done with it.
    std::array<bool, AheadSlots> writing_{};
    bool stop_ = false;
    bool scanEnded_ = false;
    std::exception_ptr error_;

    std::thread scanner_;
    std::array<std::thread, Helpers> helpers_;
};

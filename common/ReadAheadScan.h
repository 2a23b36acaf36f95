#pragma once
#include "common/Record.h"

#include <QtGlobal>

#include <functional>

class Archive;

// The size of the blocks in which scans read an archive: one read call for about a megabyte of
// whole records, so that a network folder sees few round trips.
inline constexpr int ScanBlockBytes = 1 << 20;

// From how many bytes an archive is scanned reading ahead (ScanInBackground): where two helpers
// have been timed to shorten the wait by a fifth or more, the first opening of a list and the later
// ones alike. Timed with the low-stock list of bench_pricelist_search (BM_LowStockList), the price
// list in the system's cache of a quiet machine, four cores free: the median first / later opening
// with the helpers against one thread, 8 processes each:
//   314 MB (100,000 articles)  57 / 45 ms against 79 / 70 ms: 28 / 35 % shorter
//   157 MB  29 / 20 ms against 45 / 36 ms: 36 / 44 %
//   110 MB  26 / 15 ms against 36 / 25 ms: 26 / 38 %
//    85 MB  25 / 13 ms against 31 / 22 ms: 19 / 39 %
//    63 MB  24 / 11 ms against 26 / 14 ms:  9 / 24 %
//    31 MB  22 / 8 ms against 21 / 10 ms:  -5 / 19 %
// On a 100 Mbit/s network folder's read (bench/slowread, 16 MB) one thread was as fast or 5 %
// faster; on a busy machine the helpers gained less (12-14 % at 314 MB on two cores). They take
// 2.2-2.5 cores while the user waits against one thread's 1.1, a third more processor time.
inline constexpr qint64 ReadAheadFromBytes = qint64(100) * ScanBlockBytes;

// Hands every record that `archive` holds when the call begins, in file order with its 1-based
// number, to `visit` on the calling thread, reading whole records in blocks of `blockBytes` (at
// least one record), as ScanRecords does from the first record. Meanwhile two helper threads read
// the next few blocks ahead, so that reading and the work on the records overlap; the calling
// thread reads a block itself when no helper has taken it up, or when the helper reading it is
// held up on a busy machine, so that a helper never holds up the scan for long. Without a helper
// to be had it reads every block itself. The helpers touch nothing but the archive and their
// blocks; they are stopped and waited for before the call returns or throws. Throws IoError (also
// when the file holds fewer records meanwhile) or what `visit` throws, the records visited before
// staying visited.
void ScanReadingAhead(const Archive &archive, const RecordLayout &layout,
                      const std::function<void(const Record &, int)> &visit, int blockBytes = ScanBlockBytes);

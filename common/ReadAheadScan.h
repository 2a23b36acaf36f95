#pragma once
#include "common/ArchiveSearch.h"
#include "common/Record.h"

#include <QtGlobal>

#include <functional>

class Archive;

// From how many bytes an archive is scanned reading ahead (ScanInBackground): where the helpers
// have been timed to shorten the wait by a fifth or more. Timed with the low-stock list of
// bench_pricelist_search (BM_LowStockList) from the cache of a quiet machine with four free cores,
// medians of the first and the later openings against one thread: 314 MB (100,000 articles)
// 60 / 53 ms against 86 / 78 ms, 30-32 % shorter; 157 MB 40 / 36 ms against 56 / 45 ms, 21-29 %;
// 110 MB 42 / 29 ms against 45 / 28 ms, even; 63 MB 28 / 18.5 ms against 27 / 17 ms, one thread
// faster. On a 100 Mbit/s network folder's read (bench/slowread, 16 MB) one thread was as fast or
// 5 % faster; on a busy machine with two cores the helpers saved 12-14 % at 314 MB. The helpers
// take twice the processor time of one thread (2.2 cores against 1.05 while the user waits).
inline constexpr qint64 ReadAheadFromBytes = qint64(150) * ScanBlockBytes;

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

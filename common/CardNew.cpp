/*
 * Stores a card's New record, through ArchiveNumbers or under the archive's exclusive lock, and
 * remembers where a Save reported as failed may have written, so this card's next Save reuses that
 * place.
 */
#include "common/CardNew.h"

#include "common/ArchiveNumbers.h"

int CardNew::save(Archive &archive, const QByteArray &record, ArchiveNumbers *numbers)
{
    int number = 0;
    try {
        if (numbers) {
            number = numbers->append(archive, record, left_);
        } else {
            archive.writeExclusive([&](Archive &locked) {
                if (left_ && locked.holds(*left_)) {
                    locked.seek(left_->number - 1);
                    locked.write(record);
                    number = left_->number;
                } else {
                    number = locked.append(record);
                }
            });
        }
    } catch (const UnansweredNewError &e) {
        // Keep the place of the unanswered write for the next Save, then pass the failure on.
        left_ = e.left();
        throw;
    }
    // A 0 means `numbers` refused the record, so any earlier place stays this card's.
    if (number != 0)
        left_.reset();
    return number;
}

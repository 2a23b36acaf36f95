#pragma once
#include "common/Archive.h"

#include <QByteArray>
#include <optional>

class ArchiveNumbers;

// The New a card is making, across its Saves. Where a Save of it was told as failed but its record
// may still stand with no journal to take it off (UnansweredNewError), only this New may find it
// again: its next Save looks, under the archive's lock, at the place it wrote, and where that place
// holds exactly what it wrote, takes that record as its own and writes the card over it; otherwise
// the Save appends. No other card and no later run writes over it.
class CardNew {
public:
    // Stores `record` as the card's New in `archive`, through `numbers` where given. Returns its
    // number, or 0 where `numbers` refuses a number another record carries.
    int save(Archive &archive, const QByteArray &record, ArchiveNumbers *numbers = nullptr);
    // The card shows another record, or a new one: nothing of an earlier try is its own any more.
    void forget() { left_.reset(); }

private:
    std::optional<UnansweredNew> left_;
};

#pragma once
#include "common/ArchiveSearch.h"
#include "common/Record.h"
#include "common/ui/ControlText.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// `PriceItemListLine`: the line of an article in the price-list search and the low-stock list,
// and the key that finds it again: description (35), type (25), price (10) and stock (12) in
// fixed columns, then the note whole.
extern const ColumnLine PriceItemListLine;

// The tag of the price-list card, and the tag of invoice line `line` (1 to 30: "fat_art_07").
inline const QString PriceListCardTag = QStringLiteral("servizi");
QString InvoiceLineTag(int line);

// `PriceItemHandBack`: writes an article chosen in the price-list search or the low-stock list
// into the window that the context tag (trimmed, compared exactly) names, each control receiving
// its field trimmed. "servizi" shows the whole article on the price-list card through its
// RecordCard, with its record number, as the card's arrows would, so that the card's next Save
// overwrites it; the other tags ("fat_art_NN", a line of the invoice card) write the controls
// their window registered for them and nothing else: no stock changes. A tag that names no window,
// or whose window does not exist (yet), writes nothing.
void PriceItemHandBack(const QString &tag, const Record &item, int number);

// A window that the price-list hand-back writes into registers its tag with a function that finds
// its single instance (nullptr while there is none). Registering a tag again replaces its finder,
// and leaves its controls as they are.
void RegisterPriceItemTarget(const QString &tag, std::function<QWidget *()> findWindow);
// The controls a tag's window takes of an article, each with the article's field it receives, in
// the order written, registered by the window in its RegisterTargets. Registering a tag again
// replaces them. A control the window lacks is a wiring fault, reported when the import writes.
void RegisterPriceItemFields(const QString &tag, QList<ControlField> controls);

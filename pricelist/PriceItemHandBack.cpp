/*
 * Routes a price-list article chosen in a list to the window that asked for it. Windows register,
 * under a tag, a finder for their instance and the controls they take, all in one shared
 * ImportTargets. PriceItemHandBack either shows the article on the price-list card or lets
 * ImportTargets write that tag's controls.
 */
#include "pricelist/PriceItemHandBack.h"

#include "common/ArchiveSearch.h"
#include "common/Text.h"
#include "common/ui/RecordCard.h"
#include "dialogs/ImportTargets.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Servizi.h"

#include <utility>

namespace {

// A function-local static: whichever call registers or writes first creates it, and every tag
// shares it.
ImportTargets &priceItemImports()
{
    static ImportTargets imports(QStringLiteral("price-list item"));
    return imports;
}

} // namespace

const ColumnLine PriceItemListLine(PriceListItemRecordLayout(), {{"", "Descrizione", 35},
                                                                 {"  Tipo: ", "Tipologia", 25},
                                                                 {"  Importo: \u20ac ", "Prezzo", 10},
                                                                 {"  Giacenza: ", "Giacenza", 12},
                                                                 {"  Note: ", "Note", 0}});

QString InvoiceLineTag(int line) { return QStringLiteral("fat_art_%1").arg(line, 2, 10, QLatin1Char('0')); }

void RegisterPriceItemTarget(const QString &tag, std::function<QWidget *()> findWindow)
{
    priceItemImports().addWindow(tag, std::move(findWindow));
}

void RegisterPriceItemFields(const QString &tag, QList<ControlField> controls)
{
    priceItemImports().setControls(tag, std::move(controls));
}

void PriceItemHandBack(const QString &tag, const Record &item, int number)
{
    // Trimmed once, so " servizi " still reaches the card; letter case still has to match.
    const QString wanted = TrimText(tag);
    // The price-list card shows the article as its own arrows would; the other windows take the
    // controls registered for their tag.
    if (wanted == PriceListCardTag)
        frmServizi->card->showRecord(item, number);
    else
        priceItemImports().write(wanted, item);
}

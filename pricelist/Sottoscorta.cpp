/*
 * Lists the price-list articles whose stock is at or below their minimum. It configures a
 * ListWindow that reads the price-list archive and filters each record through IsLowStock, sorting
 * the list. A chosen record goes back to the price-list card through PriceItemHandBack with the
 * card's tag and the record number.
 */
#include "pricelist/Sottoscorta.h"
#include "common/ui/WindowHandle.h"

#include "common/NumberText.h"
#include "common/ui/Widgets.h"
#include "pricelist/PriceItemHandBack.h"
#include "pricelist/PriceListRecord.h"

WindowHandle<TfrmSottoscorta> frmSottoscorta;

namespace {

ListWindowSetup lowStockSetup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Materiali in esaurimento");
    s.archiveFile = [] { return PriceListArchiveName; };
    s.layout = &PriceListItemRecordLayout();
    s.line = PriceItemListLine;
    s.sorted = true;
    s.printTitle = QStringLiteral("Materiali in esaurimento");
    // The record number goes back with the record, so the card can take the position of the chosen
    // article.
    s.handBack = [](const Record &item, int number) { PriceItemHandBack(PriceListCardTag, item, number); };
    s.listed = IsLowStock;
    s.itemWidth = 1400;
    s.banner = QStringLiteral("MATERIALI IN ESAURIMENTO");
    return s;
}

} // namespace

bool IsLowStock(const Record &item)
{
    // The field indexes are looked up once, on the first call, and kept for every later article.
    static const int stockField = PriceListItemRecordLayout().indexOf(QStringLiteral("Giacenza"));
    static const int minimumField = PriceListItemRecordLayout().indexOf(QStringLiteral("Sottoscorta"));
    // Read from the stored bytes: the list tests every article of the price list.
    const std::optional<Decimal> stock = ParseNumberBytes(item.trimmedBytes(stockField));
    const std::optional<Decimal> minimum = ParseNumberBytes(item.trimmedBytes(minimumField));
    // Equal counts as low: a stock of 3 with a minimum of 3 is listed, while a stock of 4 with a
    // minimum of 3 is not.
    return stock && minimum && *stock <= *minimum;
}

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent) : ListWindow(lowStockSetup(), parent)
{
    setObjectName(QStringLiteral("frmSottoscorta"));
}

void OpenLowStockList(QWidget *caller) { OpenModal<TfrmSottoscorta>(caller); }

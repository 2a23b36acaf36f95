#include "pricelist/PriceItemHandBack.h"

#include "common/ArchiveSearch.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"
#include "dialogs/TagTargets.h"
#include "common/ui/RecordCard.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Servizi.h"

#include <QList>
#include <QWidget>
#include <utility>

namespace {

constexpr int InvoiceLines = 30;

TagTargets<QWidget *> &priceItemTargets()
{
    static TagTargets<QWidget *> targets;
    return targets;
}

// An invoice line takes the code, then the description, then the price.
QList<ControlField> invoiceLineControls(int line)
{
    const QString nn = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
    return {{QStringLiteral("txtCodice") + nn, QStringLiteral("Supplementi")},
            {QStringLiteral("txtDesc") + nn, QStringLiteral("Descrizione")},
            {QStringLiteral("txtPrezzo") + nn, QStringLiteral("Prezzo")}};
}

// The invoice line a tag names, 0 for any other tag.
int invoiceLineOf(const QString &tag)
{
    for (int line = 1; line <= InvoiceLines; ++line)
        if (tag == InvoiceLineTag(line))
            return line;
    return 0;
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
    priceItemTargets().add(tag, std::move(findWindow));
}

void PriceItemHandBack(const QString &tag, const Record &item, int number)
{
    const QString wanted = TrimText(tag);
    // The price-list card shows the article as its own arrows would; an invoice line takes its
    // code, description and price.
    if (wanted == PriceListCardTag) {
        frmServizi->card->showRecord(item, number);
        return;
    }
    const int line = invoiceLineOf(wanted);
    if (line == 0)
        return;
    if (QWidget *target = priceItemTargets().find(wanted))
        WriteFieldsToControls(target, item, invoiceLineControls(line));
}

/*
 * Keeps a registry of the functions that open each invoice output, filled at start-up and looked
 * up when the card or the menu asks for an output. The same file gives the outputs what they read
 * of the open invoice card, frmFatture: its fields by record name, its archive and year labels,
 * and a way to hand a picked invoice back to it.
 */
#include "invoices/InvoiceOutputs.h"

#include "common/WiringFault.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"
#include "common/ui/RecordCard.h"
#include "invoices/Fatture.h"

#include <QLabel>

#include <map>

namespace {

std::map<InvoiceOutputKind, std::function<void(QWidget *)>> &outputs()
{
    // A function-local static is built on first use, so registration works whenever it first runs.
    static std::map<InvoiceOutputKind, std::function<void(QWidget *)>> registered;
    return registered;
}

} // namespace

void RegisterInvoiceOutput(InvoiceOutputKind output, std::function<void(QWidget *opener)> open)
{
    // Registering a kind a second time replaces its earlier opener.
    outputs()[output] = std::move(open);
}

bool InvoiceOutputRegistered(InvoiceOutputKind output)
{
    const auto it = outputs().find(output);
    // An empty std::function counts as not registered.
    return it != outputs().end() && it->second;
}

void OpenInvoiceOutput(InvoiceOutputKind output, QWidget *opener)
{
    if (!InvoiceOutputRegistered(output)) {
        // A row missing from the outputs' registration: the command must not pass for done.
        ReportWiringFault(
            QStringLiteral("no opener registered for invoice output %1 (InvoiceOutputKind)").arg(int(output)));
        return;
    }
    outputs().at(output)(opener);
}

InvoiceTexts InvoiceOnCard()
{
    if (!frmFatture.exists())
        FailOnWiringFault(QStringLiteral("the invoice document is made with no invoice card"));
    const RecordCard &card = *frmFatture->card;
    InvoiceTexts texts;
    // The keys are the layout's field names, each paired with the trimmed text of that field's
    // control.
    for (int field = 0; field < card.layout().fieldCount(); ++field)
        texts.insert(card.layout().name(field), TrimText(ControlText(card.control(field))));
    return texts;
}

QString OpenInvoiceArchive() { return frmFatture.exists() ? TrimText(frmFatture->lblFile->text()) : QString(); }

QString OpenInvoiceYear() { return frmFatture.exists() ? TrimText(frmFatture->lblAnno->text()) : QString(); }

void InvoiceHandBack(const QString &tag, const Record &invoice, int number)
{
    if (TrimText(tag) == InvoiceCardTag)
        frmFatture->LoadInvoiceIntoCard(invoice, number);
}

/*
 * Lists the open year's invoices that subjectToVat accepts: those whose trimmed `Saldata` text is
 * exactly "No". vatListSetup configures the list window with its archive opener, record layout,
 * line formatter, columns and print title, and hands a chosen invoice back to the invoice card.
 * showEvent fills the list each time the program shows the window, and OpenVatInvoiceList opens it
 * modally over the card.
 */
#include "invoice_reports/Sospese.h"
#include "common/ui/WindowHandle.h"

#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/LineList.h"
#include "common/ui/Widgets.h"
#include "invoice_reports/InvoiceLists.h"
#include "invoices/InvoiceOutputs.h"
#include "invoices/InvoiceRecord.h"

#include <QLineEdit>
#include <QShowEvent>

WindowHandle<TfrmSospese> frmSospese;

namespace {

ListWindowSetup vatListSetup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Riepilogo fatture per prestazioni soggette a IVA");
    s.archiveFile = OpenInvoiceArchive;
    s.layout = &InvoiceRecordLayout();
    s.line = InvoiceListLine;
    s.lineColumns = InvoiceListColumns();
    s.sorted = false;
    s.printTitle = QStringLiteral("Riepilogo fatture per prestazioni soggette a IVA");
    s.handBack = [](const Record &invoice, int number) { InvoiceHandBack(InvoiceCardTag, invoice, number); };
    return s;
}

bool subjectToVat(const Record &invoice)
{
    // Static, so the column index is looked up once, on the first call, and reused for every later
    // record.
    static const int flag = InvoiceRecordLayout().indexOf(QStringLiteral("Saldata"));
    // Only surrounding blanks are ignored and the comparison is case-sensitive: " No " passes, but
    // "no" and "NO" do not.
    return TrimText(invoice.text(flag)) == QLatin1String("No");
}

} // namespace

TfrmSospese::TfrmSospese(QWidget *parent) : ListWindow(vatListSetup(), parent)
{
    setObjectName(QStringLiteral("frmSospese"));
}

void TfrmSospese::showEvent(QShowEvent *e)
{
    ListWindow::showEvent(e);
    // Show events from the window system, such as restoring from minimized, skip the re-read and
    // keep the current list and selection.
    if (e->spontaneous())
        return;
    // Part of the year's list is no list of the year: a failure shows the archive message and
    // leaves the list empty.
    RunGuarded([this] { listRecords(subjectToVat); },
               [this] {
                   lstRecords->clear();
                   ShowPlainBox(ArchiveAccessMessage());
               });
    lstRecords->selectRow(-1);
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void OpenVatInvoiceList(QWidget *card) { OpenModal<TfrmSospese>(card); }

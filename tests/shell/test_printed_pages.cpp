// The printouts of the start-up windows tell fixed words from values: a value may overflow its
// box, fixed words may not (preparing a page measures them). Laid out from windows whose every
// edit holds a value longer than any box, no printout takes one for fixed words: a value box left
// unmarked would be measured here, and be a wiring fault.
#include "ShellFixture.h"

#include "animals/StampaCane.h"
#include "appointments/AppointmentPrint.h"
#include "appointments/Scadenzario.h"
#include "certificates/CertificateCard.h"
#include "certificates/CertificatePrintout.h"
#include "common/ui/ControlText.h"
#include "common/ui/ListWindow.h"
#include "common/ui/report/ListReport.h"
#include "invoice_reports/InvoiceDocument.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceOutputs.h"
#include "owners/Clienti.h"
#include "owners/OwnerPrint.h"
#include "pricelist/Servizi.h"
#include "pricelist/StampaServizi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QString Long = QStringLiteral("Valore lunghissimo ").repeated(20).trimmed();

// Every edit, text area and editable combo of `window` holding `text`.
void fillEveryEdit(QWidget *window, const QString &text)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const auto *combo = qobject_cast<QComboBox *>(w);
        if ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())) ||
            qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || (combo && combo->isEditable()))
            SetControlText(w, text);
    }
}

// Whether some text of the page shows the long value whole (alone or within a sentence).
bool showsTheLongValue(const PreparedReport &report)
{
    for (const PreparedPage &page : report.pages)
        for (const PreparedItem &item : page.items)
            if (auto *t = std::get_if<PreparedText>(&item); t && t->text.contains(Long))
                return true;
    return false;
}

struct Printout {
    const char *name;
    std::function<QWidget *()> window; // the window whose edits the printout shows
    std::function<PreparedReport(QWidget *)> prepare;
};

} // namespace

TEST_F(ShellWindows, ValuesLongerThanAnyBoxOverflowOnEveryPrintoutWithoutAWiringFault)
{
    std::vector<Printout> printouts{
        {"owner card", [] { return frmClienti.get(); }, [](QWidget *) { return PrepareOwnerCard(*frmClienti.get()); }},
        {"appointment card", [] { return frmScadenzario.get(); },
         [](QWidget *) { return PrepareAppointmentCard(*frmScadenzario.get()); }},
        {"price list card", [] { return frmServizi.get(); },
         [](QWidget *) { return PreparePriceCard(*frmServizi.get()); }},
        {"animal card", [] { return frmCani.get(); },
         [](QWidget *card) {
             TfrmStampaCane printout(card);
             printout.setSource(card);
             return printout.PrepareReport();
         }},
        {"invoice", [] { return frmFatture.get(); },
         [](QWidget *) {
             InvoiceReportTemplate document;
             return FillInvoiceDocument(document, QImage(), InvoiceOnCard());
         }},
        {"list", [] { return nullptr; },
         [](QWidget *) {
             return ListReportTemplate().fill(Long, {Long, Long},
                                              LineColumns{{QString(), QStringLiteral("Valore"), 0, 400}});
         }},
    };
    for (CertificateCard *card : StartupWindowsOf<CertificateCard>())
        printouts.push_back({"certificate", [card] { return card; },
                             [](QWidget *card) {
                                 auto *certificate = static_cast<CertificateCard *>(card);
                                 return PrepareCertificate(certificate, certificate->type());
                             }});
    for (const Printout &p : printouts) {
        QWidget *window = p.window();
        SCOPED_TRACE(window ? window->objectName().toStdString() : p.name);
        if (window)
            fillEveryEdit(window, Long);

        const PreparedReport report = p.prepare(window);

        EXPECT_FALSE(report.pages.empty());
        EXPECT_TRUE(showsTheLongValue(report)) << "the page shows what the window holds";
    }
}

// Every list window of the start-up table prints its list checked with the columns of its lines,
// and no list printout has a column that its line cannot hold: a heading past the line's end or a
// last column pushed off the page would be a wiring fault, which fails this check (and the walk
// over every print command in test_print_jobs.cpp, which prints the summaries too).
TEST_F(ShellWindows, EveryListIsPrintedWithItsColumnsOnThePage)
{
    size_t prints = 0;
    for (ListWindow *window : StartupWindowsOf<ListWindow>()) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_FALSE(window->printedColumns().empty()) << "the printout is checked with the columns of its lines";
        sp.printAnswers = {false};
        window->btnStampaClick();
        EXPECT_EQ(sp.callsOf("print").size(), ++prints) << sp.messages().join(" | ").toStdString();
    }
}

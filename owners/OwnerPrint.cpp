/*
 * Turns the owner card on screen into a printable card. OwnerCardLines pairs each caption with the
 * trimmed text of the matching widget, and PrepareOwnerCard fills a CardReportTemplate with those
 * lines. The print, preview and PDF commands each prepare the report anew and hand it on to the
 * report output. The values come from the widgets rather than from the saved record, so the text
 * currently in the fields is what gets printed.
 */
#include "owners/OwnerPrint.h"

#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/WholeFileExport.h"
#include "common/ui/ControlText.h"
#include "common/ui/report/ReportOutput.h"
#include "common/ui/report/ReportPreview.h"
#include "owners/Clienti.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace {

// The name is fixed, so each export writes over the previous file.
const QString PdfName = QStringLiteral("Proprietario.pdf");

// ControlText handles both edits and combo boxes, which lets the province combos sit in the same
// list as the edits.
QString t(const QWidget *control) { return TrimText(ControlText(control)); }

} // namespace

QString OwnerCardTitle() { return QStringLiteral("SCHEDA ANAGRAFICA PROPRIETARIO"); }

// The lines follow the card's layout, not the record. CapRes, Civile, Ricontatta and the
// attachments are left out, and Partita IVA comes before the credit card. Two-part lines are
// joined with a blank: ComuneNasc "Roma" and ProvNasc "RM" print "Roma RM". Empty fields still
// leave the blank and fixed words such as "N. " and "  -  Scadenza: ".
QList<CardLine> OwnerCardLines(const TfrmClienti &c)
{
    return {
        {QStringLiteral("Cognome e nome:"), t(c.txtCliente)},
        {QStringLiteral("Data di nascita:"), t(c.txtDataNasc)},
        {QStringLiteral("Comune di nascita:"), t(c.txtComuneNasc) + " " + t(c.txtProvNasc)},
        {QStringLiteral("Sesso:"), t(c.txtSesso)},
        {QStringLiteral("Telefono preferenziale:"), t(c.txtRecapito)},
        {QStringLiteral("Indirizzo di residenza:"), t(c.txtIndirizzoRes)},
        {QStringLiteral("Comune di residenza:"), t(c.txtComuneRes) + " " + t(c.txtProvRes)},
        {QStringLiteral("Modalità pagamento:"), t(c.txtEstremi)},
        {QStringLiteral("Tel. casa:"), t(c.txtTelCasa)},
        {QStringLiteral("Tel. ufficio:"), t(c.txtTelUff)},
        {QStringLiteral("Tel. cellulare:"), t(c.txtTelCel)},
        {QStringLiteral("Fax:"), t(c.txtFax)},
        {QStringLiteral("E-mail:"), t(c.txtEmail)},
        {QStringLiteral("Codice fiscale:"), t(c.txtCodFisc)},
        {QStringLiteral("Partita IVA:"), t(c.txtPartitaIva)},
        {QStringLiteral("Carta di credito:"), "N. " + t(c.txtCarta) + "  -  Scadenza: " + t(c.txtScadeCarta)},
        {QStringLiteral("IBAN:"), t(c.txtIban)},
        {QStringLiteral("Estremi documento:"), t(c.txtDocumento)},
        {QStringLiteral("Occupazione:"), t(c.txtOccupazione)},
        {QStringLiteral("Titoli e qualifiche:"), t(c.txtTitoli)},
        {QStringLiteral("Animali posseduti attualmente:"), t(c.txtCaniOra)},
        {QStringLiteral("Animali posseduti in passato:"), t(c.txtCaniPrima)},
        {QStringLiteral("Questioni in sospeso:"), t(c.txtQuestioni)},
        {QStringLiteral("Note:"), t(c.txtNote)},
    };
}

// MakerName is passed as both arguments of the template.
PreparedReport PrepareOwnerCard(const TfrmClienti &card)
{
    CardReportTemplate report(MakerName, MakerName);
    return report.fill(OwnerCardTitle(), OwnerCardLines(card));
}

void PrintOwnerCard(TfrmClienti &card)
{
    // Errors raised while preparing or printing are shown with PrintFailureMessage instead of
    // leaving the slot.
    RunReportingErrors([&card] { PrintReport(PrepareOwnerCard(card), &card); }, PrintFailureMessage());
}

void PreviewOwnerCard(TfrmClienti &card)
{
    RunReportingErrors([&card] { PreviewReport(PrepareOwnerCard(card), &card); }, PreviewFailureMessage());
}

// The report is prepared inside write, so it is built only when ExportWholeFile reaches the
// writing step. It is prepared from the widgets as they are at that moment.
void ExportOwnerCardPdf(TfrmClienti &card)
{
    // No question before: the file is simply rewritten; a failure shows the framework's error box.
    ExportWholeFile({
        .fileName = PdfName,
        .write = [&card](const ByteSink &sink) { sink(ExportReportPdf(PrepareOwnerCard(card))); },
        .confirm = {},
        .done = QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                  "Si vuole aprire il file?"),
        .failure = PdfFailureMessage(PdfName),
        .showFailure = ShowErrorBox,
    });
}

/*
 * Builds the printed appointment card from the controls of a TfrmScadenzario. AppointmentCardLines
 * reads each control, trimmed, into caption and value pairs. PrepareAppointmentCard fills a
 * CardReportTemplate with them under the fixed title, and PrintAppointmentCard prints that report,
 * with failures reported through RunReportingErrors.
 */
#include "appointments/AppointmentPrint.h"

#include "appointments/Scadenzario.h"
#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"
#include "common/ui/report/ReportOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Each control's text is read through ControlText and trimmed.
QString t(const QWidget *control) { return TrimText(ControlText(control)); }
QString yesNo(const QCheckBox *box) { return YesNoFlag(box->isChecked()); }

} // namespace

QString AppointmentCardTitle() { return QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"); }

QList<CardLine> AppointmentCardLines(const TfrmScadenzario &c)
{
    // A single space, not an empty string, fills the padding lines.
    const QString blank = QStringLiteral(" ");
    // Each value is joined from trimmed parts. Giorno "5", Mese "Marzo" and lblAnno "2024" give "5
    // Marzo 2024", and an empty hour and minute still print ":".
    return {
        {QStringLiteral("Data scadenza:"), t(c.txtGiorno) + " " + t(c.txtMese) + " " + t(c.lblAnno)},
        {QStringLiteral("Ora appuntamento:"), t(c.txtOreApp) + ":" + t(c.txtMinutiApp)},
        {QStringLiteral("Giorni preavviso:"), t(c.txtAvviso)},
        {QStringLiteral("Proprietario:"), t(c.txtProprietario)},
        {QStringLiteral("Codice fiscale:"), t(c.txtCodFisc)},
        {QStringLiteral("Telefono preferenziale:"), t(c.txtRecapito)},
        {QStringLiteral("Nome animale:"), t(c.txtNome)},
        {QStringLiteral("Data nascita:"), t(c.txtDataNasc)},
        {QStringLiteral("Razza:"), t(c.txtRazza)},
        {QStringLiteral("Colore mantello:"), t(c.txtMantello)},
        {QStringLiteral("Codice microchip:"), t(c.txtMicrochip)},
        {QStringLiteral("Segni particolari:"), t(c.txtSegni)},
        {QStringLiteral("Persona da incontrare:"), t(c.txtPersona)},
        {QStringLiteral("Causale scadenza:"), t(c.txtDettagli)},
        {QString::fromUtf8("Modalità di pagamento:"), t(c.txtOfficina)},
        {QStringLiteral("Importo in euro:"), t(c.txtCosto)},
        {QStringLiteral("Estremi ricevuta:"), t(c.txtContatto)},
        {QStringLiteral("Note:"), t(c.txtNote)},
        {QStringLiteral("Appuntamento da confermare:"), yesNo(c.chkDaConfermare)},
        {QStringLiteral("Pagamento effettuato:"), yesNo(c.chkEffettuata)},
        {blank, blank},
        {blank, blank},
        {blank, blank},
        {blank, blank},
    };
}

// The CardReportTemplate takes MakerName for both arguments; the card's lines are filled in the
// order listed.
PreparedReport PrepareAppointmentCard(const TfrmScadenzario &card)
{
    CardReportTemplate report(MakerName, MakerName);
    return report.fill(AppointmentCardTitle(), AppointmentCardLines(card));
}

void PrintAppointmentCard(TfrmScadenzario &card)
{
    // Print errors show PrintFailureMessage; the result is not passed back to the caller.
    RunReportingErrors([&card] { PrintReport(PrepareAppointmentCard(card), &card); }, PrintFailureMessage());
}

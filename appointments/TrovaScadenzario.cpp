/*
 * Sets up the search over the open year's appointment archive, listed sorted, and opens it from
 * the card. The setup fixes the window's caption, archive, line format, print title and the ten
 * criteria, and hands a picked entry back through AppointmentHandBack. The constructor passes this
 * setup to SearchWindow, then binds the named criterion fields to the base's edits by position.
 */
#include "appointments/TrovaScadenzario.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentHandBack.h"
#include "appointments/AppointmentRecord.h"
#include "common/ui/Widgets.h"

#include <QLabel>

WindowHandle<TfrmTrovaScadenzario> frmTrovaScadenzario;

namespace {

SearchWindowSetup appointmentSearchSetup(TfrmTrovaScadenzario *window)
{
    SearchWindowSetup s;
    s.caption = QStringLiteral(" Trova scadenze e appuntamenti in archivio");
    s.archiveFile = OpenYearArchive;
    s.layout = &AppointmentRecordLayout();
    s.line = AppointmentListLine;
    s.sorted = true;
    s.printTitle = QStringLiteral("Riepilogo scadenze e appuntamenti");
    // The lambda holds the window pointer, so the context tag is read when an entry is handed
    // back, not when the setup is built.
    s.handBack = [window](const Record &appointment, int number) {
        AppointmentHandBack(window->contextTag(), appointment, number);
    };
    s.countOpening = ListCountOpening;
    // The criteria are paired by index with the edits array in the constructor, so both lists must
    // keep the same order.
    s.criteria = {{
        {"txtData", "Data scadenza (gg/mm/aaaa):", "Data", "effData"},
        {"txtOra", "Ora appuntamento (hh:mm):", "Ora", "effOra"},
        {"txtProprietario", "Proprietario:", "Proprietario", "effProprietario"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"},
        {"txtNome", "Nome animale:", "Nome", "effNome"},
        {"txtRazza", "Razza:", "Razza", "effRazza"},
        {"txtMicrochip", "Codice microchip:", "Microchip", "effMicrochip"},
        {"txtPersona", "Persona da incontrare:", "Persona", "effPersona"},
        {"txtDettagli", "Causale scadenza:", "Dettagli", "effDettagli", true},
        {"txtNote", "Note:", "Note", "effNote", true},
    }};
    return s;
}

} // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *parent) : SearchWindow(appointmentSearchSetup(this), parent)
{
    setObjectName(QStringLiteral("frmTrovaScadenzario"));
    QLineEdit **edits[] = {&txtData,  &txtOra,       &txtProprietario, &txtCodFisc,  &txtNome,
                           &txtRazza, &txtMicrochip, &txtPersona,      &txtDettagli, &txtNote};
    // Edit i is criterion i, so txtData is criterion 0 and txtNote is criterion 9.
    for (int i = 0; i < CriterionCount; ++i)
        *edits[i] = criterion(i);
}

void OpenAppointmentSearch(QWidget *card, const QString &tag)
{
    // The new window gets the caller's tag in lblMemory, with the card as its owner.
    OpenModal<TfrmTrovaScadenzario>(card, [&](TfrmTrovaScadenzario &search) { search.lblMemory->setText(tag); });
}

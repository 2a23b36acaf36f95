/*
 * Sets up the shared SearchWindow for the owner archive. The setup names the archive, layout, line
 * format, print title and the ten criteria; the constructor then binds this window's edit and
 * highlight members to the widgets the base built from them. A chosen owner goes to the window
 * that the search's context tag names, and OpenOwnerSearch fills in that tag for each new search.
 */
#include "owners/TrovaClienti.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/Widgets.h"

#include "common/Platform.h"
#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"

#include <QLabel>

WindowHandle<TfrmTrovaClienti> frmTrovaClienti;

namespace {

SearchWindowSetup ownerSearchSetup(TfrmTrovaClienti *window)
{
    SearchWindowSetup s;
    s.caption = QStringLiteral(" Trova proprietari in archivio");
    s.archiveFile = [] { return OwnerArchiveName; };
    s.layout = &OwnerRecordLayout();
    s.line = OwnerListLine;
    s.sorted = true;
    s.printTitle = QStringLiteral("Riepilogo proprietari animali");
    // Only the window pointer is kept, because the base is still being built here; the tag is read
    // when an owner is chosen, not when the setup is made.
    s.handBack = [window](const Record &owner, int number) { OwnerHandBack(window->contextTag(), owner, number); };
    // Each entry gives the edit's name, its caption, the owner field it searches and its
    // highlight's name; the two free-text fields also pass true.
    s.criteria = {{
        {"txtCliente", "Cognome e nome:", "Cliente", "effCliente"},
        {"txtComuneRes", "Comune di residenza:", "ComuneRes", "effComuneRes"},
        {"txtPartitaIva", "Partita IVA:", "PartitaIva", "effPartitaIva"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"},
        {"txtDocumento", "Estremi documento:", "Documento", "effDocumento"},
        {"txtOccupazione", "Occupazione:", "Occupazione", "effOccupazione"},
        {"txtCaniOra", "Animali posseduti attualmente:", "CaniOra", "effCaniOra"},
        {"txtCaniPrima", "Animali posseduti in passato:", "CaniPrima", "effCaniPrima"},
        {"txtQuestioni", "Questioni in sospeso:", "Questioni", "effQuestioni", true},
        {"txtNote", "Note:", "Note", "effNote", true},
    }};
    return s;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : SearchWindow(ownerSearchSetup(this), parent)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
    // Both lists keep the criteria's order, so each member is bound to the edit and highlight made
    // from the same entry.
    exposeCriteria({&txtCliente, &txtComuneRes, &txtPartitaIva, &txtCodFisc, &txtDocumento, &txtOccupazione,
                    &txtCaniOra, &txtCaniPrima, &txtQuestioni, &txtNote},
                   {&effCliente, &effComuneRes, &effPartitaIva, &effCodFisc, &effDocumento, &effOccupazione,
                    &effCaniOra, &effCaniPrima, &effQuestioni, &effNote});
}

void OpenOwnerSearch(QWidget *caller, const QString &tag)
{
    // The lambda puts the caller's tag into the new search's lblMemory.
    OpenModal<TfrmTrovaClienti>(caller, [&](TfrmTrovaClienti &search) { search.lblMemory->setText(tag); });
}

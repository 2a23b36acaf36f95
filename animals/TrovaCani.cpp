/*
 * Configures the generic SearchWindow for the animal archive. animalSearchSetup fills a
 * SearchWindowSetup with the archive name, the record layout, the list line and ten criteria. The
 * constructor then binds the window's edit and highlight members to those criteria. A chosen
 * record goes to AnimalHandBack with the window's contextTag(), which OpenAnimalSearch fills
 * through lblMemory.
 */
#include "animals/TrovaCani.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/Widgets.h"

#include "animals/AnimalHandBack.h"
#include "animals/AnimalRecord.h"

#include <QLabel>

WindowHandle<TfrmTrovaCani> frmTrovaCani;

namespace {

SearchWindowSetup animalSearchSetup(TfrmTrovaCani *window)
{
    SearchWindowSetup s;
    s.caption = QStringLiteral(" Trova animali in archivio");
    s.archiveFile = [] { return AnimalArchiveName; };
    s.layout = &AnimalRecordLayout();
    s.line = AnimalListLine;
    s.sorted = true;
    s.printTitle = QStringLiteral("Riepilogo animali in archivio");
    // This lambda is built while the SearchWindow base is still being constructed. That works only
    // because it keeps the pointer and reads contextTag() later, when a record is chosen.
    s.handBack = [window](const Record &animal, int number) { AnimalHandBack(window->contextTag(), animal, number); };
    // Each criterion gives the edit name, its caption, the record field and the highlight name.
    // Only the ROI and Note criteria pass the fifth value, true.
    s.criteria = {{
        {"txtNome", "Nome:", "Nome", "effCampo01"},
        {"txtDataNasc", "Data nascita:", "DataNasc", "effCampo02"},
        {"txtGruppo", "Specie:", "Gruppo", "effCampo09"},
        {"txtRazza", "Razza:", "Razza", "effCampo10"},
        {"txtMedico", "Medico veterinario:", "Medico", "effCampo05"},
        {"txtMicrochip", "Codice microchip:", "Microchip", "effCampo06"},
        {"txtProprietario", "Proprietario attuale:", "Proprietario", "effCampo07"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCampo08"},
        {"txtROI", "Numero ROI/LOI/RSR/LIR/ES:", "ROI", "effCampo03", true},
        {"txtNote", "Note:", "Note", "effCampo04", true},
    }};
    return s;
}

} // namespace

TfrmTrovaCani::TfrmTrovaCani(QWidget *parent) : SearchWindow(animalSearchSetup(this), parent)
{
    setObjectName(QStringLiteral("frmTrovaCani"));
    // The two lists pair by position and follow the criteria order: txtGruppo goes with effCampo09
    // and txtROI with effCampo03, not the numeric order of the highlight names.
    exposeCriteria({&txtNome, &txtDataNasc, &txtGruppo, &txtRazza, &txtMedico, &txtMicrochip, &txtProprietario,
                    &txtCodFisc, &txtROI, &txtNote},
                   {&effCampo01, &effCampo02, &effCampo09, &effCampo10, &effCampo05, &effCampo06, &effCampo07,
                    &effCampo08, &effCampo03, &effCampo04});
}

void OpenAnimalSearch(QWidget *caller, const QString &tag)
{
    OpenModal<TfrmTrovaCani>(caller, [&](TfrmTrovaCani &search) { search.lblMemory->setText(tag); });
}

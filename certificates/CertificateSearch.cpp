/*
 * Connects the certificate types to the shared search window. It turns a type's search declaration
 * into the window's setup, supplies the list lines and criteria that the type declarations reuse,
 * and routes a chosen record back to the card of its type. Cards register a finder under their
 * context tag in a registry local to this file. A double-click in a search calls the hand-back,
 * which checks the window's tag against the type's before it asks the registry for the card.
 * OpenCertificateSearch makes the window through the type's factory and owns it while it runs
 * modally.
 */
#include "certificates/CertificateSearch.h"
#include "common/ui/WindowHandle.h"

#include "certificates/CertificateRecord.h"
#include "common/Text.h"
#include "common/ui/RecordCard.h"
#include "dialogs/TagTargets.h"

#include <QLabel>
#include <QWidget>

#include <memory>

namespace {

TagTargets<RecordCard *> &certificateCards()
{
    // One registry for all certificate types, keyed by context tag and made on first use.
    static TagTargets<RecordCard *> cards;
    return cards;
}

SearchWindowSetup searchSetup(const CertificateType &type, CertificateSearchWindow *window)
{
    SearchWindowSetup s;
    s.caption = type.search.caption;
    // The lambda keeps its own copy of the archive name, so this part of the setup does not read
    // the type object again.
    s.archiveFile = [archive = type.archiveName] { return archive; };
    s.layout = type.layout;
    s.line = type.search.listLine;
    // Records are listed in file order.
    s.sorted = false;
    s.printTitle = type.search.printTitle;
    // `window` is still under construction here. The lambda only dereferences it when a record is
    // handed back, which happens after the constructor has finished.
    s.handBack = [window](const Record &record, int number) {
        CertificateHandBack(window->type(), window->contextTag(), record, number);
    };
    s.criteria = type.search.criteria;
    return s;
}

// The fixed columns of a certificate's list line after the caption of its number.
ColumnLine certificateLine(const char *numberCaption)
{
    // The columns are read through the base layout, so this line fits every archive whose record
    // begins with the base. The last column, of width 0, shows the animal's name whole.
    return ColumnLine(CertificateBaseLayout(), {
                                                   {numberCaption, "Num", 6},
                                                   {"  Data: ", "Data", 10},
                                                   {"  ", "Proprietario", 30},
                                                   {"  C.F. ", "CodFisc", 16},
                                                   {"  Tel. ", "Recapito", 16},
                                                   {"  ", "Razza", 20},
                                                   {"  Nome: ", "NomeAni", 0},
                                               });
}

} // namespace

const ColumnLine CertificateListLine = certificateLine("Cert. n. ");

const ColumnLine ConsentListLine = certificateLine("Cons. n. ");

std::array<CriterionSetup, 10> CertificateSearchCriteria(const char *numberCaption)
{
    return {{
        {"txtNum", numberCaption, "Num", "effNum"},
        {"txtData", "Data emissione (gg/mm/aaaa):", "Data", "effData"},
        {"txtProprietario", "Proprietario dell'animale:", "Proprietario", "effProprietario"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc", "effCodFisc"},
        {"txtComuneRes", "Comune di residenza:", "ComuneRes", "effComuneRes"},
        {"txtRecapito", "Tel. preferenziale:", "Recapito", "effRecapito"},
        {"txtNomeAni", "Nome dell'animale:", "NomeAni", "effNomeAni"},
        {"txtSpecie", "Specie:", "Specie", "effSpecie"},
        {"txtRazza", "Razza:", "Razza", "effRazza"},
        {"txtMicrochip", "Codice microchip:", "Microchip", "effMicrochip"},
    }};
}

// Built over the movement layout, because that record's fields do not lie where the base puts
// them.
const ColumnLine MovementCertificateListLine(MovementCertificateLayout(), {
                                                                              {"Cert. n. ", "Num", 6},
                                                                              {"  Data: ", "Data", 10},
                                                                              {"  ", "Proprietario", 30},
                                                                              {"  Animale: ", "NomeAni", 30},
                                                                              {"  ", "Specie", 20},
                                                                              {"  ", "Destinazione", 0},
                                                                          });

const ColumnLine AuthorizationListLine = certificateLine("Aut. n. ");

void RegisterCertificateTarget(const QString &tag, std::function<RecordCard *()> findCard)
{
    certificateCards().add(tag, std::move(findCard));
}

void CertificateHandBack(const CertificateType &type, const QString &windowTag, const Record &record, int number)
{
    // Trimming lets a tag with surrounding blanks still match. Any other tag returns without
    // touching a card.
    if (TrimText(windowTag) != type.contextTag)
        return;
    // find yields nullptr when no finder is registered or the card does not exist, and then
    // nothing is shown.
    if (RecordCard *card = certificateCards().find(type.contextTag))
        card->showRecord(record, number);
}
// Only the type's address is kept, so the type must outlive the window.
CertificateSearchWindow::CertificateSearchWindow(const CertificateType &type, QWidget *parent)
    : SearchWindow(searchSetup(type, this), parent), type_(&type)
{
    setObjectName(type_->search.objectName);
}

void OpenCertificateSearch(QWidget *card, const CertificateType &type)
{
    // A type without a declared factory opens nothing.
    if (!type.search.window)
        return;
    // The unique_ptr deletes the window when the function returns, after the modal run. The card
    // is also its Qt parent, and Qt removes a deleted child from its parent.
    const std::unique_ptr<CertificateSearchWindow> search(type.search.window(card));
    search->lblMemory->setText(type.contextTag);
    ShowModal(search.get());
}

#pragma once
#include "certificates/CertificateType.h"
#include "common/ui/SearchWindow.h"
#include "common/ui/Widgets.h"

#include <QLabel>

#include <functional>

class RecordCard;

// `CertificateListLine`: the list line of the health certificates and of every certificate whose
// record begins with the shared base: number, date, owner, tax code, telephone and breed in fixed
// columns, then the animal's name whole.
extern const ColumnLine CertificateListLine;
// The same line for the surgery consents, which begins "Cons. n. " in place of "Cert. n. ".
extern const ColumnLine ConsentListLine;

// The ten criteria of every certificate search, the number under its own caption: number, date,
// owner, tax code, town, telephone, animal, species, breed and microchip.
std::array<CriterionSetup, 10> CertificateSearchCriteria(const char *numberCaption);

// `MovementCertificateListLine`: number, date, owner, animal and species in fixed columns, then the
// destination whole.
extern const ColumnLine MovementCertificateListLine;
// The same line for the euthanasia authorisations, which begins "Aut. n. ", one character shorter,
// so every later column starts one earlier.
extern const ColumnLine AuthorizationListLine;

// A certificate card registers its context tag with a function that finds the RecordCard of its
// single instance (nullptr while there is none), which the certificate hand-back shows a record
// on. Registering a tag again replaces its finder.
void RegisterCertificateTarget(const QString &tag, std::function<RecordCard *()> findCard);

// `CertificateHandBack`: shows a certificate chosen in a search on the card of its type, when the
// search window's tag (trimmed) is exactly the type's context tag, through the card's RecordCard,
// exactly as its arrows would: every field trimmed into its edit, then the record's number into
// lblPosizione, then what the type shows of its own. Any other tag, or a card that is not
// registered or does not exist, shows nothing.
void CertificateHandBack(const CertificateType &type, const QString &windowTag, const Record &record, int number);

// The search window of a certificate type over its archive, in file order; a double-click hands
// the certificate back into the card (`CertificateHandBack`).
class CertificateSearchWindow : public SearchWindow {
    Q_OBJECT
public:
    CertificateSearchWindow(const CertificateType &type, QWidget *parent);
    const CertificateType &type() const { return *type_; }

private:
    const CertificateType *type_ = nullptr;
};

// Opens the type's declared search window owned by `card`, with the type's context tag in lblMemory,
// modally, and destroys it when it closes; nothing where the type declares none.
void OpenCertificateSearch(QWidget *card, const CertificateType &type);

// How a type's declaration names its search window class: makes one owned by `owner`.
template <typename Window>
CertificateSearchWindow *SearchWindowOf(QWidget *owner)
{
    return new Window(owner);
}

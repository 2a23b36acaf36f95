#include "owners/OwnerHandBack.h"

#include "common/ArchiveSearch.h"
#include "common/Text.h"
#include "common/ui/RecordCard.h"
#include "dialogs/ImportTargets.h"
#include "owners/Clienti.h"
#include "owners/OwnerRecord.h"

#include <utility>

namespace {

ImportTargets &ownerImports()
{
    static ImportTargets imports(QStringLiteral("owner"));
    return imports;
}

// The owner's columns, then the whole trimmed text of `last`.
ColumnLine ownerColumns(const char *last)
{
    return ColumnLine(OwnerRecordLayout(), {{"", "Cliente", 26},
                                            {"  Tel. ", "Recapito", 15},
                                            {"  ", "Occupazione", 25},
                                            {"  Animali: ", "CaniOra", 30},
                                            {"  ", last, 0}});
}

} // namespace

const ColumnLine OwnerListLine = ownerColumns("Note");

const ColumnLine RecontactListLine = ownerColumns("Questioni");

void RegisterOwnerTarget(const QString &tag, std::function<QWidget *()> findWindow)
{
    ownerImports().addWindow(tag, std::move(findWindow));
}

void RegisterOwnerFields(const QString &tag, QList<ControlField> controls)
{
    ownerImports().setControls(tag, std::move(controls));
}

void OwnerHandBack(const QString &tag, const Record &owner, int number)
{
    const QString wanted = TrimText(tag);
    // The owner card shows the owner as its own arrows would; the other windows take the controls
    // registered for their tag.
    if (wanted == OwnerCardTag)
        frmClienti->card->showRecord(owner, number);
    else
        ownerImports().write(wanted, owner);
}

#include "animals/AnimalHandBack.h"

#include "animals/AnimalRecord.h"
#include "animals/Cani.h"
#include "common/Text.h"
#include "common/ui/RecordCard.h"
#include "dialogs/ImportTargets.h"

#include <utility>

namespace {

ImportTargets &animalImports()
{
    static ImportTargets imports(QStringLiteral("animal"));
    return imports;
}

} // namespace

const ColumnLine AnimalListLine(AnimalRecordLayout(), {{"", "Nome", 30},
                                                       {"  Razza: ", "Razza", 28},
                                                       {"  Chip: ", "Microchip", 20},
                                                       {"  Prop. ", "Proprietario", 30},
                                                       {"  Tel. ", "Recapito", 0}});

void RegisterAnimalTarget(const QString &tag, std::function<QWidget *()> findWindow)
{
    animalImports().addWindow(tag, std::move(findWindow));
}

void RegisterAnimalFields(const QString &tag, QList<ControlField> controls)
{
    animalImports().setControls(tag, std::move(controls));
}

void AnimalHandBack(const QString &tag, const Record &animal, int number)
{
    const QString wanted = TrimText(tag);
    // The animal card shows the animal as its own arrows would, its photo with it; the other
    // windows take the controls registered for their tag.
    if (wanted == AnimalCardTag)
        frmCani->card->showRecord(animal, number);
    else
        animalImports().write(wanted, animal);
}

#include "animals/AnimalHandBack.h"

#include "animals/AnimalRecord.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"
#include "dialogs/TagTargets.h"

#include <QList>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace {

// The animal card takes every field: the edits from Nome to Alimentazione as "txt" + name, the
// attached files and their descriptions in hidden labels.
QList<ControlField> cardControls()
{
    QList<ControlField> controls;
    for (const QString &name : AnimalRecordLayout().names()) {
        const bool attachment = name.startsWith(QLatin1String("File")) || name.startsWith(QLatin1String("Desc"));
        controls.append({(attachment ? QStringLiteral("lbl") : QStringLiteral("txt")) + name, name});
    }
    return controls;
}

struct HandBackRow {
    QList<ControlField> controls;
    bool card = false; // the animal card: the record number and the photo too
};

TagTargets<HandBackRow> &handBackRows()
{
    static TagTargets<HandBackRow> rows = [] {
        TagTargets<HandBackRow> t;
        t.set(QStringLiteral("cani"), {cardControls(), true});
        t.set(QStringLiteral("scadenzario"), {{{"txtNome", "Nome"},
                                               {"txtDataNasc", "DataNasc"},
                                               {"txtRazza", "Razza"},
                                               {"txtMantello", "Mantello"},
                                               {"txtMicrochip", "Microchip"},
                                               {"txtSegni", "Segni"},
                                               {"txtProprietario", "Proprietario"},
                                               {"txtRecapito", "Recapito"},
                                               {"txtCodFisc", "CodFisc"}}});
        return t;
    }();
    return rows;
}

TagTargets<QWidget *> &animalTargets()
{
    static TagTargets<QWidget *> targets;
    return targets;
}

} // namespace

void RegisterAnimalTarget(const QString &tag, std::function<QWidget *()> findWindow)
{
    animalTargets().add(tag, std::move(findWindow));
}

void RegisterAnimalFields(const QString &tag, QList<ControlField> controls)
{
    handBackRows().set(tag, {std::move(controls)});
}

void AnimalHandBack(const QString &tag, const Record &animal, int number)
{
    const QString wanted = TrimText(tag);
    // A window is looked for (and so made) only where it takes something.
    const HandBackRow row = handBackRows().find(wanted);
    if (row.controls.isEmpty())
        return;
    QWidget *target = animalTargets().find(wanted);
    if (!target)
        return;
    WriteFieldsToControls(target, animal, row.controls);
    if (row.card) {
        if (auto *w = target->findChild<QWidget *>(QStringLiteral("lblPosizione")))
            SetControlText(w, QString::number(number));
        // The photo of that number, or the placeholder; a card without the slot has no photo.
        if (target->metaObject()->indexOfMethod("LoadAnimalPhoto()") >= 0)
            QMetaObject::invokeMethod(target, "LoadAnimalPhoto");
    }
}

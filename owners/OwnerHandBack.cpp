#include "owners/OwnerHandBack.h"

#include "common/ArchiveSearch.h"
#include "common/Text.h"
#include "common/ui/ControlText.h"
#include "common/ui/RecordCard.h"
#include "owners/Clienti.h"
#include "owners/OwnerRecord.h"
#include "dialogs/TagTargets.h"

#include <QList>
#include <QWidget>
#include <utility>

namespace {

// The owner card takes the whole owner; the other windows the controls registered for their tag.
const QString OwnerCardTag = QStringLiteral("clienti");

TagTargets<QWidget *> &ownerTargets()
{
    static TagTargets<QWidget *> targets = [] {
        TagTargets<QWidget *> t;
        t.add(OwnerCardTag, [] { return static_cast<QWidget *>(frmClienti.get()); });
        return t;
    }();
    return targets;
}

TagTargets<QList<ControlField>> &ownerFields()
{
    static TagTargets<QList<ControlField>> fields = [] {
        TagTargets<QList<ControlField>> t;
        t.set(QStringLiteral("cani"), {{"txtProprietario", "Cliente"},
                                       {"txtRecapito", "Recapito"},
                                       {"txtCodFisc", "CodFisc"},
                                       {"txtComuneRes", "ComuneRes"}});
        t.set(QStringLiteral("fatture"), {{"txtCliente", "Cliente"},
                                          {"txtCodFiscCliente", "CodFisc"},
                                          {"txtIvaCliente", "PartitaIva"},
                                          {"txtViaCliente", "IndirizzoRes"},
                                          {"txtCapCliente", "CapRes"},
                                          {"txtCittaCliente", "ComuneRes"},
                                          {"txtProvCliente", "ProvRes"}});
        return t;
    }();
    return fields;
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

QString OwnerListLine(const Record &owner)
{
    static const ColumnLine line = ownerColumns("Note");
    return line(owner);
}

QString RecontactListLine(const Record &owner)
{
    static const ColumnLine line = ownerColumns("Questioni");
    return line(owner);
}

void RegisterOwnerTarget(const QString &tag, std::function<QWidget *()> findWindow)
{
    ownerTargets().add(tag, std::move(findWindow));
}

void RegisterOwnerFields(const QString &tag, QList<ControlField> controls)
{
    ownerFields().set(tag, std::move(controls));
}

void OwnerHandBack(const QString &tag, const Record &owner, int number)
{
    const QString wanted = TrimText(tag);
    if (wanted == OwnerCardTag) {
        if (auto *card = qobject_cast<TfrmClienti *>(ownerTargets().find(wanted)))
            card->card->showRecord(owner, number);
        return;
    }
    // A window is looked for (and so made) only where it takes something.
    const QList<ControlField> controls = ownerFields().find(wanted);
    if (controls.isEmpty())
        return;
    if (QWidget *target = ownerTargets().find(wanted))
        WriteFieldsToControls(target, owner, controls);
}

#pragma once
#include "common/ArchiveSearch.h"
#include "common/Record.h"
#include "common/ui/ControlText.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The list line of an owner in the owner search: name (26), "  Tel. ", preferred telephone (15),
// "  ", occupation (25), "  Animali: ", current animals (30), "  ", and the whole trimmed note.
extern const ColumnLine OwnerListLine;
// The same line with the open questions in place of the note: the list of owners to recontact.
extern const ColumnLine RecontactListLine;

// The tag of the owner card: its search and the list of owners to recontact show the owner there.
inline const QString OwnerCardTag = QStringLiteral("clienti");

// `OwnerHandBack`: writes an owner chosen in a list into the window that the context tag
// (trimmed, compared exactly) names, each control receiving its field trimmed. "clienti" shows
// the whole owner on the owner card through its RecordCard, with its record number, as the
// card's arrows would; the other tags write the controls their window registered for them. A tag
// that names no window, or whose window does not exist (yet), writes nothing.
void OwnerHandBack(const QString &tag, const Record &owner, int number);

// A window that the owner hand-back writes into (an owner import) registers the tag with a
// function that finds its single instance (nullptr while there is none). Registering a tag again
// replaces its finder, and leaves its controls as they are.
void RegisterOwnerTarget(const QString &tag, std::function<QWidget *()> findWindow);
// The controls a tag's window takes of an owner, each with the owner's field it receives, in the
// order written: every window registers its own in its RegisterTargets (a certificate card those
// its type declares). Registering a tag again replaces them. A control the window lacks is a wiring
// fault, reported when the import writes.
void RegisterOwnerFields(const QString &tag, QList<ControlField> controls);

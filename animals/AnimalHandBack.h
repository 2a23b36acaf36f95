#pragma once
#include "common/ArchiveSearch.h"
#include "common/Record.h"
#include "common/ui/ControlText.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The line of an animal in the search list: name, breed, microchip and owner as fixed columns,
// then the owner's telephone whole. The same line, rebuilt from the archive, finds the record again.
extern const ColumnLine AnimalListLine;

// The tag of the animal card: its search shows the animal there.
inline const QString AnimalCardTag = QStringLiteral("cani");

// `AnimalHandBack`: writes an animal chosen in the animal search into the window that the context
// tag (trimmed, compared exactly) names, each control receiving its field trimmed. "cani" shows the
// whole animal on the animal card through its RecordCard, with its record number, as the card's
// arrows would: the card then loads the animal's photo; the other tags write the controls their
// window registered for them. A tag that names no window, or whose window does not exist (yet),
// writes nothing.
void AnimalHandBack(const QString &tag, const Record &animal, int number);

// A window that the animal hand-back writes into (an animal import) registers its tag with a
// function that finds its single instance (nullptr while there is none). Registering a tag again
// replaces its finder, and leaves its controls as they are.
void RegisterAnimalTarget(const QString &tag, std::function<QWidget *()> findWindow);
// The controls a tag's window takes of an animal, each with the animal's field it receives, in the
// order written: every window registers its own in its RegisterTargets (a certificate card those
// its type declares). Registering a tag again replaces them. A control the window lacks is a wiring
// fault, reported when the import writes.
void RegisterAnimalFields(const QString &tag, QList<ControlField> controls);

#pragma once
#include "common/Record.h"
#include "common/ui/ControlText.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// `AnimalHandBack`: writes an animal chosen in the animal search into the window that the context
// tag (trimmed, compared exactly) names, each control receiving its field trimmed. "cani" loads the
// whole animal into the animal card with its record number in lblPosizione, then asks the card for
// the animal's photo (its LoadAnimalPhoto slot); the other tags write the controls registered for
// them ("scadenzario" has its own already). A tag that names no window, or whose window does not
// exist (yet), writes nothing.
void AnimalHandBack(const QString &tag, const Record &animal, int number);

// A window that the animal hand-back writes into registers its tag with a function that finds its
// single instance (nullptr while there is none). Registering a tag again replaces its finder, and
// leaves its controls as they are.
void RegisterAnimalTarget(const QString &tag, std::function<QWidget *()> findWindow);
// The controls a tag's window takes of an animal, each with the animal's field it receives, in the
// order written (a certificate card registers those its type declares). Registering a tag again
// replaces them.
void RegisterAnimalFields(const QString &tag, QList<ControlField> controls);

#pragma once
#include "common/Record.h"
#include "common/ui/ControlText.h"
#include "dialogs/TagTargets.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// The windows that a search imports its record into (an owner into the animal card, an animal into
// a certificate card): each tag with the finder of its window and the controls that window takes
// of the record, each with the field it receives.
class ImportTargets {
public:
    // Registering a tag's window again replaces its finder, and leaves its controls as they are.
    void addWindow(const QString &tag, std::function<QWidget *()> findWindow)
    {
        windows_.add(tag, std::move(findWindow));
    }
    // The controls in the order written. Registering a tag's controls again replaces them.
    void setControls(const QString &tag, QList<ControlField> controls) { controls_.set(tag, std::move(controls)); }

    // Writes the registered fields of `record`, each trimmed, into the controls of the window that
    // `tag` (compared exactly) names. A tag without controls, or whose window does not exist (yet),
    // writes nothing; the window is looked for (and so made) only where it takes something.
    void write(const QString &tag, const Record &record) const
    {
        const QList<ControlField> controls = controls_.find(tag);
        if (controls.isEmpty())
            return;
        if (QWidget *window = windows_.find(tag))
            WriteFieldsToControls(window, record, controls);
    }

private:
    TagTargets<QWidget *> windows_;
    TagTargets<QList<ControlField>> controls_;
};

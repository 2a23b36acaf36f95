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
// of the record, each with the field it receives. A registered control that the window lacks
// would take nothing: a wiring fault, naming the tag and the control.
class ImportTargets {
public:
    // `record` names what is imported in a wiring fault ("owner"). CheckEveryImportTarget walks
    // every instance that exists.
    explicit ImportTargets(QString record);
    ~ImportTargets();
    ImportTargets(const ImportTargets &) = delete;
    ImportTargets &operator=(const ImportTargets &) = delete;

    // Registering a tag's window again replaces its finder, and leaves its controls as they are.
    void addWindow(const QString &tag, std::function<QWidget *()> findWindow)
    {
        windows_.add(tag, std::move(findWindow));
    }
    // The controls in the order written. Registering a tag's controls again replaces them.
    void setControls(const QString &tag, QList<ControlField> controls) { controls_.set(tag, std::move(controls)); }

    // Writes the registered fields of `record`, each trimmed, into the controls of the window that
    // `tag` (compared exactly) names. A tag without controls, or whose window does not exist (yet),
    // writes nothing; the window is looked for (and so made) only where it takes something. Each
    // registered control the window lacks is reported as a wiring fault; the others are written.
    void write(const QString &tag, const Record &record) const;

    // Reports, as wiring faults, every registered control that its tag's window lacks, making the
    // windows that take something (a check over the whole suite, once its windows exist).
    void check() const;

private:
    // Reports the controls of `tag` that `window` lacks.
    void reportMissing(const QString &tag, const QWidget *window, const QList<ControlField> &controls) const;

    QString record_;
    TagTargets<QWidget *> windows_;
    TagTargets<QList<ControlField>> controls_;
};

// Runs ImportTargets::check over every import of the program.
void CheckEveryImportTarget();

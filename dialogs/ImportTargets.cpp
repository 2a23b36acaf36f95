/*
 * Keeps a process-wide list of every live ImportTargets, so that CheckEveryImportTarget can check
 * each of them and write can report the controls a window lacks. The constructor adds an instance
 * to the list and the destructor removes it, so the list holds only instances that still exist.
 */
#include "dialogs/ImportTargets.h"

#include "common/WiringFault.h"

#include <vector>

namespace {

// A function-local static, so the list is built on first use, before any instance registers,
// including one defined at namespace scope.
std::vector<const ImportTargets *> &everyImport()
{
    static std::vector<const ImportTargets *> imports;
    return imports;
}

} // namespace

ImportTargets::ImportTargets(QString record) : record_(std::move(record)) { everyImport().push_back(this); }

// std::erase removes every entry equal to this pointer.
ImportTargets::~ImportTargets() { std::erase(everyImport(), this); }

void ImportTargets::write(const QString &tag, const Record &record) const
{
    const QList<ControlField> controls = controls_.find(tag);
    if (controls.isEmpty())
        return;
    if (QWidget *window = windows_.find(tag)) {
        reportMissing(tag, window, controls);
        WriteFieldsToControls(window, record, controls);
    }
}

void ImportTargets::check() const
{
    for (const QString &tag : controls_.tags()) {
        const QList<ControlField> controls = controls_.find(tag);
        if (controls.isEmpty())
            continue;
        if (const QWidget *window = windows_.find(tag))
            reportMissing(tag, window, controls);
    }
}

void ImportTargets::reportMissing(const QString &tag, const QWidget *window, const QList<ControlField> &controls) const
{
    for (const QString &control : MissingControls(window, controls))
        ReportWiringFault(QStringLiteral("%1 import \"%2\": \"%3\" has no control %4")
                              .arg(record_, tag, window->objectName(), control));
}

void CheckEveryImportTarget()
{
    for (const ImportTargets *imports : everyImport())
        imports->check();
}

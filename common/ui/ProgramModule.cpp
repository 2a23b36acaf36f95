#include "common/ui/ProgramModule.h"

#include "common/Errors.h"
#include "common/SystemCalls.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer ProgramModuleEntry(const QString &name, const char *entry, QString *why)
{
    // Beside the program's own file, whatever the working folder; a library loaded once stays
    // loaded, so a later call only looks the entry point up.
    const QString file = QCoreApplication::applicationDirPath() + u'/' + name + QStringLiteral(".so");
    if (const FileToRead module = OpenToRead(file); !module.fd.valid()) {
        if (why)
            *why = file + QStringLiteral(": ") + module.cause;
        return nullptr;
    }
    // Named whole, so that the loader tries no other name, which nothing has looked at.
    QLibrary library(file);
    const QFunctionPointer found = library.load() ? library.resolve(entry) : nullptr;
    if (!found && why)
        *why = library.errorString();
    return found;
}

QFunctionPointer RequireProgramModuleEntry(const QString &name, const char *entry)
{
    QString why;
    const QFunctionPointer found = ProgramModuleEntry(name, entry, &why);
    if (!found)
        throw ModuleLoadError((name + QStringLiteral(".so")).toStdString(), why.toStdString());
    return found;
}

#pragma once
#include <QFunctionPointer>
#include <QString>

// The entry point `entry` of the module `name` beside the program ("tavoren_pdf" for
// "tavoren_pdf.so"), which is loaded the first time and stays loaded; null where the module cannot
// be loaded or lacks the entry point, and `why` then says so. Only a regular file is loaded: a FIFO,
// a folder or a device at the module's name is refused (OpenToRead), never waited on; the file looked
// at is then loaded by its name, since the loader takes no descriptor.
QFunctionPointer ProgramModuleEntry(const QString &name, const char *entry, QString *why = nullptr);

// The same, which throws ModuleLoadError, naming the module's file and why, where it cannot be had.
QFunctionPointer RequireProgramModuleEntry(const QString &name, const char *entry);

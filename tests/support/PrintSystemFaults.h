#pragma once
// The ways a print fails on the print system's side, as the scripted platform plays them: each ends
// the print in the error box, with the print system's reason in the log.
#include "tests/support/ScriptedPlatform.h"

#include <QFile>

#include <functional>
#include <vector>

struct PrintSystemFault {
    const char *what;
    std::function<void(ScriptedPlatform &)> set;
    QString logged;           // what the log then holds
    bool dialogShown = false; // whether the print dialog was shown first
};

inline const std::vector<PrintSystemFault> &PrintSystemFaults()
{
    static const std::vector<PrintSystemFault> faults{
        {"no printer installed", [](ScriptedPlatform &sp) { sp.printersOffered.clear(); },
         QStringLiteral("no printer is installed"), false},
        {"a print system that cannot be reached",
         [](ScriptedPlatform &sp) {
             sp.printSystemFault = QStringLiteral("cannot connect to the scheduler at /run/cups/cups.sock: Connection "
                                                  "refused");
         },
         QStringLiteral("Connection refused"), false},
        {"a job the print system refuses",
         [](ScriptedPlatform &sp) { sp.jobRefusal = QStringLiteral("The printer or class is not accepting jobs."); },
         QStringLiteral("The printer or class is not accepting jobs."), true},
    };
    return faults;
}

// The print system answers again as it does by default.
inline void ClearPrintSystemFaults(ScriptedPlatform &sp)
{
    sp.printersOffered = QStringList{QStringLiteral("Stampante")};
    sp.printSystemFault.clear();
    sp.jobRefusal.clear();
}

// What the failure log holds.
inline QByteArray LoggedFailures(const ScriptedPlatform &sp)
{
    QFile log(sp.file(QStringLiteral("Tavoren.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

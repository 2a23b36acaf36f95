/*
 * Runs each print-system call through WorkWhilePainting under a BusyWork guard; the lambda stores
 * its result in a local that is returned afterwards.
 */
#include "common/PrintSystem.h"

#include "common/BusyWork.h"
#include "common/Errors.h"
#include "common/Platform.h"

QStringList AvailablePrinters()
{
    const BusyWork busy;
    QStringList printers;
    WorkWhilePainting([&printers] { printers = CurrentPlatform().printerNames(); });
    // A print system that answers but offers no printers also throws.
    if (printers.isEmpty())
        throw IoError("no printer is installed");
    return printers;
}

int HandOverPrintJob(const PrintJob &job)
{
    const BusyWork busy;
    int number = 0;
    WorkWhilePainting([&job, &number] { number = CurrentPlatform().submitPrintJob(job); });
    return number;
}

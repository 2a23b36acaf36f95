#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// One job for the print system: a PDF document for one of its printers.
struct PrintJob {
    QString printer;     // as the print dialog names it ("Ufficio", or "Ufficio/bozza" for an instance)
    QString title;       // the job's name in the print queue
    QByteArray document; // a PDF document
    // The print system's own options (copies, paper, sides ...), name and value.
    QList<std::pair<QByteArray, QByteArray>> options;
};

// The printers the print system offers, asked while the windows paint (the print system may be slow
// to answer, or not answer at all). Throws IoError with the print system's reason when it cannot
// be reached, and when it offers no printer.
QStringList AvailablePrinters();

// Hands `job` to the print system while the windows paint; returns the job's number once the print
// system has taken the job. Throws IoError with its reason when it refuses the job or cannot be
// reached: the job is then not in its queue.
int HandOverPrintJob(const PrintJob &job);

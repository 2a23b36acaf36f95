#pragma once
#include "common/report/PreparedReport.h"

class QPrinter;
class QWidget;

// Prints a prepared report through the print dialog (PrintThroughDialog), the job named after the
// window `parent` (PrintJobName) or, where it has no title, the report; each page in the report's
// orientation on the paper chosen, scaled down where that is smaller. False when the dialog was cancelled, which prints
// nothing. Returns true only once the print system has taken the job; throws TavorenError when there is no printer, the
// print system cannot be reached or does not take the job, or the pages cannot be drawn.
bool PrintReport(const PreparedReport &report, QWidget *parent);
// The same on a given printer.
bool PrintReport(const PreparedReport &report, QPrinter &printer, QWidget *parent);

// A prepared report as a PDF document with uncompressed content streams and the template's title,
// subject, author and creator. Throws IoError when it cannot be made; a std::logic_error of a
// library (or a WiringFault) passes through unchanged, for the guard to report as a wiring fault.
QByteArray ExportReportPdf(const PreparedReport &report);
// Writes a prepared report as a PDF file with uncompressed content streams and the template's
// title, subject, author and creator, replacing any file at `path`. The file is written whole
// beside the target and renamed over it: on failure IoError is thrown and an old file stays whole.
void ExportReportPdf(const PreparedReport &report, const QString &path);

#pragma once
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

// A document printed through the print dialog: what the dialog and the print queue are told, and
// how its pages are drawn.
//
// A printout comes out whole on whatever paper the user chooses in the dialog: it keeps its own
// orientation, which the dialog is given and which is put back after it whatever was chosen there
// (the page is as designed and as the preview shows it), and its pages are drawn to fit the paper.
struct Printout {
    QString title;     // the job's name in the print queue (PrintJobName)
    int pageCount = 1; // the pages the dialog lets the user choose from
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Sets the printer up before the dialog: paper, the copies it offers; may be empty.
    std::function<void(QPrinter &printer)> setUp;
    // Draws page `page` (1-based) with `painter`, open on `device`: a printer with the paper and
    // the settings chosen in the dialog and the printout's orientation. Everything drawn must fall
    // inside that paper, whatever its size: the page as designed, placed with DrawPageOnPaper on
    // the paper (PaperOnPrinter), at its own size or scaled down, never enlarged.
    std::function<void(QPainter &painter, const QPrinter &device, int page)> drawPage;
};

// Marks `window` as one that only prints or previews for the window that opened it (a print
// window, the preview): the jobs it prints are named after that window (PrintJobName).
void PrintsForItsOpener(QWidget *window);

// The name in the print queue of a printout asked for in `window`, so that the practice can tell
// its jobs apart: the title of the window the printout belongs to, trimmed (that of `window`, or of
// the window that opened it where `window` only prints for it); `fallback` where that has none.
QString PrintJobName(const QWidget *window, const QString &fallback);

// The pages of a document that holds `pages` (1-based, in their order) in `copies` copies: each
// copy whole in turn where they are collated, each page `copies` times in turn otherwise. Printed
// on both sides, a collated copy of an odd number of pages ends on a blank page (a 0), so that the
// next starts on a sheet of its own, as a print system's own copies do.
std::vector<int> PagesOfCopies(const std::vector<int> &pages, int copies, bool collated, bool bothSides);

// The paper of `printer` in millimetres, in the frame of a painter open on it: its top left corner
// lies where the paper's corner is from the painter's origin (the printable area's corner, unless
// the printer draws the full page). A printout places its page on it with DrawPageOnPaper
// (common/ui/report/ReportRenderer.h).
QRectF PaperOnPrinter(const QPrinter &printer);

// Prints `printout` through the print dialog: false when the dialog was cancelled, which prints
// nothing. The print system is asked for its printers first. The pages chosen in the dialog (its
// range or list of pages, of them the odd or even ones, the last first where the reverse order was
// chosen) are then drawn, in that order and as many times over as the copies chosen (each copy
// whole in turn where they are collated, each page in turn otherwise), into a PDF document and
// handed to it as one job named `printout.title` or, for a print to a file the user named in the
// dialog, written whole to that file. The pages, their order and the copies are made here alone:
// the print system is told one copy, uncollated, every page in their order ("page-set" "all",
// "outputorder" "normal"), whatever its queue's own defaults, and never handed the choices that pick
// pages, so it prints the document as it is. Returns true only once the print system has taken the
// job or the file is in place. Throws IoError, with the print system's reason, when no printer is
// installed, the print system cannot be reached or it does not take the job. Pages chosen that the
// document cannot give (pages it does not have, a list that cannot be read, none at all) print
// nothing: the user is told with the print dialog's own warning for such a list (PageListMessage),
// or, where a list well written leaves no page once only its odd or even pages are taken, of that
// choice (NoPageOfTheSetMessage); the log names the window `parent` belongs to, and ToldFailure is
// thrown.
bool PrintThroughDialog(const Printout &printout, QWidget *parent);
// The same on a printer the caller made (`printout.setUp` still runs).
bool PrintThroughDialog(const Printout &printout, QPrinter &printer, QWidget *parent);

#pragma once
#include "common/report/PreparedReport.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;

// The one renderer of prepared pages: printer, preview and PDF all draw through it, so they agree.

// Draws one page. The painter's origin is the paper's top left corner, in the device's own pixels.
void RenderReportPage(QPainter &painter, const PreparedPage &page);

// Draws a page designed for a paper of `pageMm` (millimetres) on a paper of any size, `paper`
// (millimetres, in the painter's frame: its top left corner is where the paper's corner lies from the
// painter's origin): at its own size where it fits, otherwise scaled down, its proportions kept, to
// the largest size that fits; centred on the paper. `draw` draws the page with the painter's origin
// at the page's top left corner, in the device's own pixels; what it draws on the page stays on the
// paper.
void DrawPageOnPaper(QPainter &painter, const QSizeF &pageMm, const QRectF &paper,
                     const std::function<void(QPainter &painter)> &draw);
// The same for one page of a report whose paper is `pageMm`.
void RenderReportPageOnPaper(QPainter &painter, const PreparedPage &page, const QSizeF &pageMm, const QRectF &paper);

// Gives a paged device (printer, PDF writer) the report's paper and orientation, drawn from the
// paper's corner.
void ApplyReportPage(const PreparedReport &report, QPagedPaintDevice &device);

// Draws `count` pages on a paged device whose page has been set up: `drawPage` draws the page of
// each index (0-based) in turn, on a new page of the device for each but the first. Throws
// TavorenError, naming the document `name`, when the device cannot be painted on or refuses a new
// page or the end.
void DrawPages(QPagedPaintDevice &device, const QString &name, int count,
               const std::function<void(QPainter &painter, int index)> &drawPage);

// Draws pages `fromPage` to `toPage` (1-based, 0 meaning the last) on a paged device whose page has
// been set up. Throws IoError, with a technical text that names the report, when the device cannot
// be painted on; the caller shows its own message.
void RenderReport(const PreparedReport &report, QPagedPaintDevice &device, int fromPage = 1, int toPage = 0);

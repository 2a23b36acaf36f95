#pragma once
#include "common/LineColumn.h"
#include "common/report/PreparedReport.h"
#include "common/report/ReportObjects.h"

#include <functional>
#include <memory>
#include <vector>

// The checks a template's texts pass as its page is prepared. Each finding is a wiring fault
// (ReportWiringFault) that names the report and the object; the page is laid out all the same.

// Fixed words that do not fit their box in the font they are drawn with, measured as the renderer
// lays them out: on one line, wider than the box; word-wrapped, taller than the box or with a word
// wider than it. Values may overflow their boxes and are not measured. Without a QGuiApplication
// (no fonts to measure with, nothing to draw on) nothing is measured.
void CheckFixedWords(const QString &report, const std::vector<std::unique_ptr<ReportObject>> &objects,
                     const std::vector<std::unique_ptr<ReportBand>> &bands);

// Two text objects (texts and text blocks) of the page, or of one band, whose boxes lie over each
// other, unless one is marked as meant to lie over the other (ReportText::liesOver). A text over a
// rectangle, a line or a picture, or inside its own frame, is no finding; texts of two bands never
// meet, since the bands are stacked.
void CheckTextOverlaps(const QString &report, const std::vector<std::unique_ptr<ReportObject>> &objects,
                       const std::vector<std::unique_ptr<ReportBand>> &bands);

// The room a list's last column keeps on the line where its field holds more: fewer characters of a
// note or a name than this are as good as none.
inline constexpr int LastColumnRoom = 15;

// The columns of a list's lines (LineColumn), printed one line each in `block`, measured in its font
// as the renderer lays them out, every field as wide as its column: a column whose heading ends past
// the line's end, and a last column that keeps room for fewer characters than its field's capacity
// or LastColumnRoom, whichever is less (pushed off the page by the columns before it), are each a
// wiring fault naming the report and the column's field. A column's field cut by the line's end
// pushes the columns after it off: the first of them with a heading, or the last, is named.
// Lines of no columns are a wiring fault: nothing would measure them. Without a QGuiApplication
// nothing is measured.
void CheckListColumns(const QString &report, const ReportTextBlock &block, const LineColumns &columns);

// The same for the texts of the page objects, drawn on every page, against the texts that the
// bands put on each prepared page, each pair reported once: the first `pageItems` items of a page
// are the page objects'; `object` finds a template's object by name.
void CheckPageTextsOverBands(const QString &report, const std::vector<PreparedPage> &pages, size_t pageItems,
                             const std::function<const ReportObject *(const QString &name)> &object);

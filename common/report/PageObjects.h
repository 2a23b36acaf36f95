#pragma once
#include "common/report/ReportTemplate.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A printout laid out as a table: each row one named object placed on the page in millimetres from
// the top left of the printable area, added to a template in table order (a filled box comes before
// the texts that stand on it).
struct PageObject {
    enum class Kind { Text, Rectangle, Line, Picture };
    QString name;
    Kind kind = Kind::Text;
    QRectF mm; // a line runs from the top left to the bottom right corner
    // A text's face, its place in its box and its colour.
    double points = 9;
    bool bold = false;
    bool italic = false;
    ReportHAlign hAlign = ReportHAlign::Left;
    ReportVAlign vAlign = ReportVAlign::Top;
    bool wordWrap = false;
    QColor color = Qt::black;
    // The background of a text or of a rectangle; none: the page shows through.
    std::optional<QColor> fill{};
    // A rectangle's outline: thin and black unless told otherwise; none: no outline.
    std::optional<ReportPen> frame = ReportPen{};
    // What the object shows: fixed words, printed as they stand, or a value reference the
    // printout's resolver turns into text (into an image for a picture); with a value reference,
    // `words` are the fixed words printed around its values, which alone must fit the box. An
    // object with neither starts empty and is filled by name later.
    QString words{};
    QString value{};
    bool centred = false; // a picture centred in its box rather than anchored at its top left
    QString liesOver{};   // the text a text is meant to lie over (ReportText::liesOver)
};

// The styles of a text row, combined with | in the builders below.
namespace PageStyle {
enum : int { Plain = 0, Bold = 1, Italic = 2, Centre = 4, Right = 8, Middle = 16 };
}

// Builders of the rows: a text in Arial at `points` with fixed `words` (none: filled later), a text
// that shows a value reference, a rectangle with an optional fill and the thin outline, a
// rectangle of one colour without an outline, a line from the top left to the bottom right of `mm`
// (a horizontal line has no height, a vertical one no width), and a picture shown through a value
// reference.
PageObject PageText(const QString &name, const QRectF &mm, double points, int style = PageStyle::Plain,
                    const QString &words = QString(), std::optional<QColor> fill = std::nullopt);
PageObject PageValue(const QString &name, const QRectF &mm, double points, int style, const QString &value);
PageObject PageBox(const QString &name, const QRectF &mm, std::optional<QColor> fill = std::nullopt);
PageObject PageBand(const QString &name, const QRectF &mm, const QColor &fill);
PageObject PageLine(const QString &name, const QRectF &mm);
PageObject PagePicture(const QString &name, const QRectF &mm, const QString &value = QString(), bool centred = false);

// What the printout gives to turn value references into what its objects show. A reference
// without a resolver leaves its object empty.
struct PageValues {
    std::function<QString(const QString &reference)> text{};
    std::function<QImage(const QString &reference)> picture{};
};

// Adds the table's objects to the template in table order, each text and picture with its words
// or its resolved value.
void AddPageObjects(ReportTemplate &report, const std::vector<PageObject> &objects, const PageValues &values = {});

// The footer of the card printouts: "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss" with
// today's date and the time.
QString PrintedOnText();

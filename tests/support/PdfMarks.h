#pragma once
// Where the pages of a PDF document put ink, read back from their content with qpdf.
#include <QByteArray>
#include <QRectF>
#include <vector>

// What one page of a PDF document marks: the box of each thing that paints (a filled or stroked
// path, a glyph, a picture), cut to the clip in force where it paints (a mark clipped away is not
// counted), in points from the page's lower left corner, beside the page's media box. A glyph's box
// is its origin and half its size to the right and up: enough to see where a text stands.
struct PdfPageMarks {
    QRectF mediaBox;
    std::vector<QRectF> marks;
    int glyphs = 0; // how many of the marks are glyphs

    // The box of every mark; an empty rectangle when the page marks nothing.
    QRectF bounds() const;
    // The marks that do not lie wholly on the paper (`slack` points allowed beyond its edges).
    std::vector<QRectF> offThePaper(double slack = 0.5) const;
};

// The marks of every page of `document`, in page order.
std::vector<PdfPageMarks> ReadPdfMarks(const QByteArray &document);

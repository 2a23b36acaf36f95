#pragma once
#include "common/report/ReportObjects.h"

#include <QFont>
#include <QRectF>

// How a text box is laid out on the page, shared by the renderer and by the check of a template's
// fixed words, so that what the check measures is what the page shows. Everything is laid out at
// 1200 dots per inch and scaled to the device, so fonts and cuts come out the same on paper, on
// screen and in the PDF file.
namespace ReportDots {
constexpr double PerInch = 1200;
constexpr double PerMm = PerInch / 25.4;
constexpr double ThinLine = PerInch / 96; // one report unit
constexpr double GapX = 2 * PerInch / 96; // inner margin of text boxes, left and right
constexpr double GapY = 1 * PerInch / 96; // inner margin above top-aligned text
} // namespace ReportDots

// A rectangle in millimetres in dots.
QRectF ReportMmToDots(const QRectF &mm);

// The font a text is drawn in, sized in dots. Needs a QGuiApplication.
QFont ReportQFont(const ReportFont &font);

// The area of a text box (in dots) that its text is laid out in: the box less its inner margins.
QRectF ReportTextArea(const QRectF &boxDots, const ReportTextStyle &style);

#pragma once
#include "common/report/CardReport.h"
#include "common/report/PreparedReport.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <initializer_list>

// A text object a printout must hold: its name, its printed text and its place in millimetres.
struct PrintedText {
    const char *object;
    const char *text;
    QRectF mm;
};

// Checks that the report holds each object with that text at that place.
inline void ExpectPrintedTexts(const PreparedReport &report, std::initializer_list<PrintedText> objects)
{
    for (const PrintedText &o : objects) {
        SCOPED_TRACE(o.object);
        const PreparedText *t = report.findText(o.object);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, QString::fromUtf8(o.text));
        EXPECT_EQ(t->rect, o.mm);
    }
}

// The lines of a card printout as printed, caption and value, down to the last line that has a
// caption: a card's table of captions compares whole with them, so a line the page lost and one
// the table lacks both show, and a value is found by its caption, never by its place.
inline QList<CardLine> PrintedCardLines(const PreparedReport &report)
{
    QList<CardLine> lines;
    for (int i = 1; i <= CardReportTemplate::LineCount; ++i)
        lines.append({report.texts(CardReportTemplate::captionName(i)).join(QLatin1Char('|')),
                      report.texts(CardReportTemplate::valueName(i)).join(QLatin1Char('|'))});
    while (!lines.isEmpty() && lines.last().caption.isEmpty())
        lines.removeLast();
    return lines;
}

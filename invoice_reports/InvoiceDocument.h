#pragma once
#include "common/report/ReportTemplate.h"
#include "invoices/InvoiceOutputs.h"

#include <QImage>
#include <QList>
#include <QString>

// The printed pro-forma invoice: one A4 portrait page with 10 mm margins and no bands, every object
// at a fixed place, so the document is always exactly one page. Objects named "txt..." are
// filled from the invoice each time; "tit..." texts, rectangles and lines print as built.
class InvoiceReportTemplate : public ReportTemplate {
public:
    InvoiceReportTemplate();
};

// One text the document takes from the invoice: the template's object and its new text.
struct InvoiceDocumentText {
    QString object;
    QString text;
};

// The texts of every "txt..." object for the invoice, in the order they are filled; nothing is
// worked out again, so amounts and totals print as given.
QList<InvoiceDocumentText> InvoiceDocumentTexts(const InvoiceTexts &invoice);

// Puts the logo and the invoice's texts into the template and prepares the page, discarding
// whatever was prepared before.
PreparedReport FillInvoiceDocument(InvoiceReportTemplate &report, const QImage &logo, const InvoiceTexts &invoice);

#pragma once
#include "certificates/CertificateType.h"
#include "common/report/PageObjects.h"
#include "common/report/PreparedReport.h"
#include "common/report/PrintPalette.h"

#include <QImage>
#include <functional>
#include <vector>

class QWidget;

// The printouts of the certificate cards. A type's printout is a table of objects on one A4 page
// without margins; Print and Preview copy the card's edits (read by name, whatever the card's
// class) into its texts, prepare the page and print or show it. They read nothing but the edits on
// screen and change nothing; a failure is reported in the framework's error box.

// The builders of the rows of the types' printout tables. A text in Arial at `points` in `style`
// (PageStyle), centred in its box's height, with its words (UTF-8): words holding "{txtF}" are a
// value reference the printout composes from the card's edits (see ComposeCertificateText); others
// print as they stand. A value the type reads otherwise, by name (`CertificateType::printValue`). A
// band of one colour, outlined in it.
PageObject PrintText(const char *name, QRectF mm, double points, int style, const char *words);
PageObject PrintValue(const char *name, QRectF mm, double points, int style, const QString &reference);
PageObject PrintBand(const char *name, QRectF mm, const QColor &fill);

// The page frame with the practice header that the certificate printouts share (the movement
// certificate's, laid out on its own, has none): the practice's name and three header lines beside
// the emblem, and the four rules that frame the body.
const std::vector<PageObject> &CertificatePageFrame();

// The emblem of the certificate printouts: a black caduceus over a light-blue cross, 320 x 324.
QImage CertificateEmblemPicture();

// The text a printout object prints: `text` with each "{txtF}" replaced by `editText("txtF")`.
// Replaced values are never read again, so braces typed on the card print as typed.
QString ComposeCertificateText(const QString &text, const std::function<QString(const QString &)> &editText);

// The type's printout filled from the trimmed texts of the card's edits, prepared as one page.
// Throws TavorenError when the card lacks an edit that the printout names.
PreparedReport PrepareCertificate(const QWidget *card, const CertificateType &type);

// The card's Print (after the print dialog) and Preview commands.
void PrintCertificate(QWidget *card, const CertificateType &type);
void PreviewCertificate(QWidget *card, const CertificateType &type);

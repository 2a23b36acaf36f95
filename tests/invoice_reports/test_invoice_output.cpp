/*
 * Tests, end to end, the print, preview and PDF windows opened from the invoice card. The fixture
 * fills a whole invoice in SetUp. Each test queues answers and an onModal handler on sp that
 * drives the window when it opens modally, clicks a card command, then checks the entries of
 * sp.calls, the files in sp.folder() and the PDF's structure read through QPDF and its extracted
 * text. Text checks are skipped when extraction returns nothing. Printer checks use sp.jobs,
 * sp.printers and the logged failures, with faults from PrintSystemFaults.
 */
#include "common/ui/ControlText.h"
#include "common/ui/report/ReportOutput.h"
#include "common/ui/report/ReportPreview.h"
#include "invoice_reports/AnteprimaFat.h"
#include "invoice_reports/Crea_PDF_Fat.h"
#include "invoice_reports/StampaFat.h"
#include "invoices/InvoiceLogo.h"
#include "tests/invoices/InvoiceFixture.h"
#include "tests/support/PaperChoices.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintSystemFaults.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SharedMessages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <qpdf/QPDFObjectHandle.hh>

#include <functional>
#include <map>

namespace {

// Compared whole, with its CRLF line breaks.
const QString PdfQuestion =
    QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// A file that cannot be opened reads as an empty array, which differs from any expected content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT returns only from this helper, so an open failure fails the test but does not stop
// it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Two-digit line number padded with a zero: 7 gives "07", 30 gives "30".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The picture object of the first page called `name`.
QImage pagePicture(const PreparedReport &report, const QString &name)
{
    // Returns the first picture with that name on the first page. A null image means none, which
    // callers catch with an ASSERT.
    for (const auto &item : report.pages.at(0).items)
        if (auto *picture = std::get_if<PreparedPicture>(&item); picture && picture->name == name)
            return picture->picture;
    return QImage();
}

// The invoice card on screen with a full invoice: thirty lines, totals and every header field.
class InvoiceOutput : public InvoiceWindows {
protected:
    void SetUp() override
    {
        InvoiceWindows::SetUp();
        showCard();
        fullInvoice();
    }
    void set(const QString &name, const QString &text)
    {
        auto *control = card->findChild<QWidget *>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        SetControlText(control, text);
    }
    void fullInvoice()
    {
        const std::map<QString, QString> head = {
            {"txtNumFatt", "7/2026"},        {"txtData", "05/03/2026"},    {"txtDitta", "Ambulatorio Sole"},
            {"txtCliente", "Bianchi Lucia"}, {"txtPagamento", "Bonifico"}, {"txtPercIva", "22"},
            {"txtTotImponibile", "480,00"},  {"txtTotImposta", "105,60"},  {"txtTotIva", "585,60"},
            {"txtTotEsente", "0,00"},        {"txtTotFattura", "585,60"},
        };
        for (const auto &[name, text] : head)
            set(name, text);
        for (int n = 1; n <= InvoiceLineCount; ++n) {
            set("txtQuant" + two(n), "1");
            set("txtDesc" + two(n), "Articolo " + two(n));
            set("txtPrezzo" + two(n), QString::number(n) + ",50");
            set("txtImporto" + two(n), QString::number(n) + ",50");
        }
    }
    QString pdf() const { return sp.file(TfrmCrea_PDF_Fat::FileName); }
    void press(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The card's print command, then "Stampa" in the print window it opens: whether that window closed.
    bool printThroughItsWindow()
    {
        bool closed = false;
        // The handler is set before the click, because the window opens modally within mouseClick.
        // closed is read inside the handler, right after Stampa, while the window still exists.
        sp.onModal = [&](QWidget *w) {
            auto *window = qobject_cast<TfrmStampaFat *>(w);
            ASSERT_NE(window, nullptr);
            press(window->btnStampa);
            closed = !window->isVisible();
        };
        QTest::mouseClick(card->cmdStampa, Qt::LeftButton);
        return closed;
    }
};

} // namespace

// For each command, the handler checks the window's class, parent, caption, size, close button,
// buttons, focus and logo, then presses Annulla. Afterwards one modal entry is expected, no PDF
// and an unchanged card.
TEST_F(InvoiceOutput, CardCommandsOpenTheirWindowsAndAnnullaDoesNothing)
{
    struct Case {
        // A pointer to member, so one loop clicks each command through card->*c.command.
        ClickLabel *TfrmFatture::*command;
        const char *className;
        const char *caption;
        QSize client;
        const char *action;
        QRect actionPlace;
        const char *heading;
    };
    const Case cases[] = {
        {&TfrmFatture::cmdStampa,
         "TfrmStampaFat",
         " Stampa fattura proforma",
         {364, 287},
         "Stampa",
         {200, 243, 145, 28},
         "Stampa documento"},
        {&TfrmFatture::cmdAnteprima,
         "TfrmAnteprimaFat",
         " Anteprima di stampa",
         {364, 287},
         "Mostra anteprima",
         {200, 243, 145, 28},
         "Anteprima di stampa"},
        {&TfrmFatture::cmdPDF,
         "TfrmCrea_PDF_Fat",
         " Esporta in PDF",
         {363, 299},
         "Crea PDF",
         {208, 254, 137, 28},
         "Esporta in PDF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        sp.clear();
        bool seen = false;
        sp.onModal = [&](QWidget *w) {
            seen = true;
            auto *window = qobject_cast<InvoiceOutputWindow *>(w);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->parentWidget(), card);
            EXPECT_EQ(window->windowTitle(), c.caption);
            EXPECT_EQ(window->size(), c.client);
            EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(window->btnStampa->text(), c.action);
            EXPECT_EQ(window->btnStampa->geometry(), c.actionPlace);
            EXPECT_EQ(window->btnAnnulla->text(), "Annulla");
            EXPECT_EQ(window->btnStampa->cursor().shape(), Qt::PointingHandCursor);
            // "Annulla" comes first in the tab order: it has the focus when the window opens.
            EXPECT_EQ(window->focusWidget(), window->btnAnnulla);
            auto *picture = window->findChild<QLabel *>("imgLogo02");
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->pixmap().isNull());
            // The picture's accessible description must start with the window's heading.
            EXPECT_TRUE(picture->accessibleDescription().startsWith(c.heading));
            // The logo is taken when the window shows: here the built-in default.
            EXPECT_FALSE(window->logo().isNull());
            EXPECT_EQ(window->logo(), DefaultInvoiceLogo());
            press(window->btnAnnulla);
            EXPECT_FALSE(window->isVisible());
        };
        QTest::mouseClick(card->*c.command, Qt::LeftButton);

        EXPECT_TRUE(seen);
        ASSERT_EQ(sp.calls.size(), 1u);
        EXPECT_EQ(sp.calls[0].kind, "modal");
        EXPECT_EQ(sp.calls[0].text, c.className);
    }
    // Annulla in all three windows must write no file and leave the total as fullInvoice set it.
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_EQ(card->txtTotFattura->text(), "585,60");
}

TEST_F(InvoiceOutput, PdfIsOneA4PageWithItsInfoUncompressedAndItsTextExtractable)
{
    // One answer, No, for the question about opening the file.
    sp.yesNoAnswers = {false};
    sp.onModal = [&](QWidget *w) {
        auto *window = qobject_cast<TfrmCrea_PDF_Fat *>(w);
        ASSERT_NE(window, nullptr);
        press(window->btnStampa);
        // No to opening the file leaves the window open.
        EXPECT_TRUE(window->isVisible());
    };
    QTest::mouseClick(card->cmdPDF, Qt::LeftButton);

    // Two entries: the export window, then the question.
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[1].kind, "question");
    EXPECT_EQ(sp.calls[1].text, PdfQuestion);
    // Written through a temporary file that is gone once the file is in place.
    EXPECT_EQ(QDir(sp.folder()).entryList({"Fattura*", "*.tmp", ".*"}, QDir::Files | QDir::Hidden),
              QStringList{"Fattura.pdf"});

    QPDF document;
    document.setSuppressWarnings(true);
    document.processFile(QFile::encodeName(pdf()).constData());
    EXPECT_FALSE(document.isEncrypted());
    std::vector<QPDFObjectHandle> pages = document.getAllPages();
    ASSERT_EQ(pages.size(), 1u);
    QPDFObjectHandle box = pages[0].getKey("/MediaBox");
    ASSERT_TRUE(box.isArray());
    // A4 in PDF points: 210 and 297 mm at 72/25.4 points a millimetre give about 595.3 and 841.9.
    EXPECT_NEAR(box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue(), 595.3, 0.5);
    EXPECT_NEAR(box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue(), 841.9, 0.5);
    QPDFObjectHandle contents = pages[0].getKey("/Contents");
    std::vector<QPDFObjectHandle> streams;
    // /Contents may be one stream or an array of them. Both shapes are gathered so that every
    // stream is checked.
    if (contents.isArray())
        streams = contents.getArrayAsVector();
    else
        streams.push_back(contents);
    ASSERT_FALSE(streams.empty());
    for (QPDFObjectHandle &stream : streams) {
        ASSERT_TRUE(stream.isStream());
        // No /Filter on any content stream: the page content is stored uncompressed.
        EXPECT_FALSE(stream.getDict().hasKey("/Filter"));
    }
    QPDFObjectHandle info = document.getTrailer().getKey("/Info");
    ASSERT_TRUE(info.isDictionary());
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Fattura");
    EXPECT_EQ(info.getKey("/Subject").getUTF8Value(), "Fattura");
    EXPECT_EQ(info.getKey("/Author").getUTF8Value(), "FastReport");
    EXPECT_EQ(info.getKey("/Creator").getUTF8Value(), "Orsanti Software");

    const QString words = PdfText(pdf()).simplified();
    // An empty extraction skips the text checks rather than failing them.
    if (words.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(words.contains("Fattura Proforma n. 7/2026"));
    // The prefix's two blanks are one here because simplified() folds runs of blanks.
    EXPECT_TRUE(words.contains("Data emissione: 05/03/2026"));
    for (int n = 1; n <= InvoiceLineCount; ++n) {
        EXPECT_TRUE(words.contains("Articolo " + two(n))) << n;
        EXPECT_TRUE(words.contains(QString::number(n) + ",50")) << n;
    }
    const QString layout = PdfText(pdf(), true);
    EXPECT_TRUE(layout.contains("TOT. DOCUMENTO"));
    EXPECT_TRUE(words.contains("585,60"));
    EXPECT_TRUE(
        words.contains(QString::fromUtf8("I dati personali del Cliente saranno trattati ai sensi della normativa "
                                         "vigente sulla privacy esclusivamente per l'erogazione del servizio e "
                                         "non saranno forniti a terzi.")));
    EXPECT_TRUE(
        words.contains(QString::fromUtf8("La presente fattura proforma non ha valore fiscale. La fattura fiscale "
                                         "sarà emessa contestualmente al pagamento dei corrispettivi.")));
}

TEST_F(InvoiceOutput, CreaPdfAgainReplacesTheFileAndYesOpensItThroughTheSeam)
{
    writeFile(pdf(), "an earlier document");
    // No after the first export, Yes after the second.
    sp.yesNoAnswers = {false, true};
    bool closedAfterYes = false;
    sp.onModal = [&](QWidget *w) {
        auto *window = qobject_cast<TfrmCrea_PDF_Fat *>(w);
        ASSERT_NE(window, nullptr);
        press(window->btnStampa);
        ASSERT_TRUE(window->isVisible());
        // The card's own state is what the second file shows.
        card->txtNumFatt->setText("8/2026");
        press(window->btnStampa);
        closedAfterYes = !window->isVisible();
    };
    QTest::mouseClick(card->cmdPDF, Qt::LeftButton);

    EXPECT_TRUE(closedAfterYes);
    // Four entries: the window, two questions, and the document being opened.
    ASSERT_EQ(sp.calls.size(), 4u);
    EXPECT_EQ(sp.calls[1].kind, "question");
    EXPECT_EQ(sp.calls[2].kind, "question");
    EXPECT_EQ(sp.calls[3].kind, "document");
    // The path is quoted, with the folder joined straight to the file name.
    EXPECT_EQ(sp.calls[3].text, "\"" + sp.folder() + "Fattura.pdf\"");
    const QString words = PdfText(pdf()).simplified();
    if (words.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(words.contains("Fattura Proforma n. 8/2026"));
    // No trace of the earlier number, so the second export rewrote the file.
    EXPECT_FALSE(words.contains("7/2026"));
}

TEST_F(InvoiceOutput, PdfThatCannotBeWrittenLeavesTheEarlierFileShowsTheErrorAndAsksNothing)
{
    writeFile(pdf(), "held by a viewer");
    // An earlier file is in place, and the folder is then made read-only so the new file cannot be
    // written there.
    ReadOnlyFolder readOnly(sp.folder());
    if (!readOnly.ok())
        GTEST_SKIP() << "the program folder cannot be made read-only here";
    bool stayedOpen = false;
    sp.onModal = [&](QWidget *w) {
        auto *window = qobject_cast<TfrmCrea_PDF_Fat *>(w);
        ASSERT_NE(window, nullptr);
        press(window->btnStampa);
        stayedOpen = window->isVisible();
    };
    QTest::mouseClick(card->cmdPDF, Qt::LeftButton);

    EXPECT_TRUE(stayedOpen);
    // Only the window and the error box: no question about opening the file. The earlier file is
    // unchanged byte for byte.
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[1].kind, "errorbox");
    EXPECT_EQ(sp.calls[1].text, SharedMessage::PdfFailure("Fattura.pdf"));
    EXPECT_EQ(readFile(pdf()), "held by a viewer");
}

TEST_F(InvoiceOutput, CancelledPrintDialogPrintsNothingAndClosesThePrintWindow)
{
    // The print dialog is answered with a cancel.
    sp.printAnswers = {false};

    EXPECT_TRUE(printThroughItsWindow());
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[1].kind, "print");
    ASSERT_EQ(sp.printers.size(), 1u);
    EXPECT_EQ(sp.printers[0].orientation, QPageLayout::Portrait);
    // A cancelled print leaves no PDF in the folder.
    EXPECT_EQ(QDir(sp.folder()).entryList({"*.pdf"}, QDir::Files), QStringList{});
}

TEST_F(InvoiceOutput, APrintClosesThePrintWindowOnlyOnceThePrintSystemHasTakenTheJob)
{
    // What the print window does after "Stampa": closed, with the job in the queue; or open, after
    // the error box, with the print system's reason in the log and nothing in its queue.
    EXPECT_TRUE(printThroughItsWindow());
    ASSERT_EQ(sp.jobs.size(), 1u);
    EXPECT_EQ(sp.jobs[0].title, "Tavoren - Archivio Fatture Proforma") << "named after the invoice card";
    EXPECT_EQ(ReadPdfPages(sp.jobs[0].document).count, 1);
    ASSERT_EQ(sp.printers.size(), 1u);
    EXPECT_EQ(sp.printers[0].pageCount, 1);
    EXPECT_EQ(sp.printers[0].docName, "Tavoren - Archivio Fatture Proforma");
    EXPECT_TRUE(sp.messages().isEmpty());

    // For each fault the state is cleared and the fault is set before printing. The window must
    // stay open, the print dialog is expected only when the fault comes after it, and there must
    // be one error box with the print failure message, no job and the fault's reason in the log.
    for (const PrintSystemFault &fault : PrintSystemFaults()) {
        SCOPED_TRACE(fault.what);
        sp.clear();
        sp.jobs.clear();
        ClearPrintSystemFaults(sp);
        fault.set(sp);

        EXPECT_FALSE(printThroughItsWindow()) << "the window stays open";

        EXPECT_EQ(sp.callsOf("print").size(), fault.dialogShown ? 1u : 0u);
        EXPECT_EQ(sp.callsOf("errorbox").size(), 1u);
        EXPECT_EQ(sp.messages(), QStringList{SharedMessage::PrintFailure});
        EXPECT_TRUE(sp.jobs.empty());
        EXPECT_TRUE(LoggedFailures(sp).contains(fault.logged.toUtf8()));
    }
}

// Even pages of a one-page invoice leave none to print: the print window says so of that choice,
// not of the list of pages, which was not written wrong, and stays open to choose again; the log
// names it.
TEST_F(InvoiceOutput, PagesThatLeaveNoneToPrintAreToldAndThePrintWindowStaysOpen)
{
    // Even pages of a one-page invoice leave nothing to print.
    PrintAnswer evenPages;
    evenPages.pageSet = "even";
    sp.printAnswers = {evenPages};

    EXPECT_FALSE(printThroughItsWindow()) << "the window stays open";

    EXPECT_TRUE(sp.jobs.empty());
    EXPECT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::NoEvenPage});
    EXPECT_TRUE(LoggedFailures(sp).endsWith(
        "  [Stampa fattura proforma]  no page of the document is left of those chosen, of a document of 1\n"))
        << LoggedFailures(sp).toStdString();
}

TEST_F(InvoiceOutput, ClosingThePreviewClosesItsWindowAndThePreviewPrintsTheSamePage)
{
    sp.printAnswers = {false};
    int pages = -1;
    double zoom = 0;
    bool closed = false;
    sp.onModal = [&](QWidget *w) {
        // The preview opens as a second modal from inside the preview window's Stampa, so one
        // handler serves both, and the cast tells them apart. Its Stampa meets the cancelled print
        // dialog, then Chiudi returns control to the first window.
        if (auto *preview = qobject_cast<ReportPreview *>(w)) {
            pages = preview->preview->pageCount();
            zoom = preview->preview->zoomFactor();
            EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
            preview->actStampa->trigger();
            preview->actChiudi->trigger();
            return;
        }
        auto *window = qobject_cast<TfrmAnteprimaFat *>(w);
        ASSERT_NE(window, nullptr);
        press(window->btnStampa);
        closed = !window->isVisible();
    };
    QTest::mouseClick(card->cmdAnteprima, Qt::LeftButton);

    EXPECT_TRUE(closed);
    EXPECT_EQ(pages, 1);
    EXPECT_DOUBLE_EQ(zoom, 1.0);
    // The window, the preview and one print dialog, in that order.
    ASSERT_EQ(sp.calls.size(), 3u);
    EXPECT_EQ(sp.calls[1].kind, "modal");
    EXPECT_EQ(sp.calls[1].text, "ReportPreview");
    EXPECT_EQ(sp.calls[2].kind, "print");
}

// The invoice, its totals strip and its closing notes at the foot of the page, on the paper chosen.
TEST_F(InvoiceOutput, APrintedInvoiceComesOutWholeOnEveryPaper)
{
    // The print goes through the window on each paper that ExpectWholeOnEveryPaper chooses, in
    // portrait, and no message may appear.
    ExpectWholeOnEveryPaper(sp, QPageLayout::Portrait, [&] { EXPECT_TRUE(printThroughItsWindow()); });
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(InvoiceOutput, PrinterAndPdfFileCarryTheSamePage)
{
    TfrmCrea_PDF_Fat window(card);
    // The page is prepared once and sent both to the PDF export and to a printer writing a PDF
    // file, so their layout texts must match.
    const PreparedReport report = window.PrepareDocument();
    ASSERT_EQ(report.pages.size(), 1u);

    ExportReportPdf(report, pdf());
    const QString printed = sp.file("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    ASSERT_TRUE(PrintReport(report, printer, &window));

    EXPECT_EQ(PdfPageCount(printed), 1);
    const QString fromFile = PdfText(pdf(), true);
    if (fromFile.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(PdfText(printed, true), fromFile);
}

TEST_F(InvoiceOutput, LogoComesFromLogoBmpOrTheBuiltInDefault)
{
    QImage blue(60, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QImage blank(60, 30, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // A one-bit picture in two colours: it prints in them, not as a black mask.
    QImage twoColours(60, 30, QImage::Format_Mono);
    // Index 0 is dark red and index 1 yellow. Rows 10 to 19 take index 1, so both colours must
    // survive.
    twoColours.setColorTable({qRgb(128, 0, 0), qRgb(255, 255, 0)});
    twoColours.fill(0);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            twoColours.setPixel(x, y, 1);
    struct Case {
        const char *what;
        std::function<void()> prepare;
        QImage expected; // null: the default
    };
    const std::vector<Case> cases = {
        {"no Logo.bmp", [] {}, QImage()},
        {"damaged Logo.bmp", [&] { writeFile(sp.file("Logo.bmp"), "BM not really a picture"); }, QImage()},
        {"a picture", [&] { ASSERT_TRUE(blue.save(sp.file("Logo.bmp"), "BMP")); }, blue},
        {"a blank picture", [&] { ASSERT_TRUE(blank.save(sp.file("Logo.bmp"), "BMP")); }, blank},
        {"a one-bit picture", [&] { ASSERT_TRUE(twoColours.save(sp.file("Logo.bmp"), "BMP")); }, twoColours},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first keeps one case's picture out of the next.
        QFile::remove(sp.file("Logo.bmp"));
        c.prepare();
        TfrmStampaFat window(card);
        // Shown because the logo is taken when the window shows.
        window.show();

        const QImage logo = pagePicture(window.PrepareDocument(), "imgLogo");

        ASSERT_FALSE(logo.isNull());
        const QImage expected = c.expected.isNull() ? DefaultInvoiceLogo() : c.expected;
        // Both are converted to RGB32 before comparing, so only the colours count, whatever format
        // the file was read in.
        EXPECT_EQ(logo.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        // Opaque 32-bit, whatever the file held: the page draws it as a picture in its colours.
        EXPECT_EQ(logo.format(), QImage::Format_RGB32);
    }
}

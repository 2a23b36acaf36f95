// The certificate printouts: the objects filled from a card's edits, print and preview.
#include "certificates/CertificateCard.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateType.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Consenso_Intervento.h"
#include "common/Log.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportOutput.h"
#include "common/ui/report/ReportPreview.h"
#include "shell/Startup.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/StartupCertificates.h"
#include "tests/support/StartupWindows.h"
#include "tests/support/WiringFaults.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// The edits a type's card declares, by name.
QStringList cardEdits(const CertificateType &type)
{
    // Collects the edit names band by band, in the order the type lists its bands and each band's
    // edits, with each name made by CertificateEditName.
    QStringList names;
    for (const CertificateBand &band : type.bands)
        for (const CertificateEdit &edit : band.edits)
            names << CertificateEditName(edit);
    return names;
}

// A stand-in for a certificate card: a plain widget with the card's edits, found by name as the
// printout finds them.
class FakeCard : public QWidget {
public:
    // Gives the fake card one QLineEdit child for each edit name the type declares, so the
    // printout reaches each field by name just as it would on a real card.
    explicit FakeCard(const CertificateType &type)
    {
        for (const QString &name : cardEdits(type))
            MakeNamed<QLineEdit>(this, name);
    }
    // Empties every edit first, so each call starts from a blank card and only the given names
    // hold text.
    void set(const std::map<QString, QString> &texts)
    {
        for (auto *edit : findChildren<QLineEdit *>())
            edit->clear();
        // Every name passed in must be an edit of the card. A missing one fails the assertion,
        // which returns from set only, so later names stay empty.
        for (const auto &[name, text] : texts) {
            auto *edit = findChild<QLineEdit *>(name);
            ASSERT_NE(edit, nullptr) << name.toStdString();
            edit->setText(text);
        }
    }
    // Snapshots every edit as objectName to text, so a test can compare before and after and show
    // that preparing or printing changed nothing on the card.
    std::map<QString, QString> texts() const
    {
        std::map<QString, QString> all;
        for (auto *edit : findChildren<QLineEdit *>())
            all[edit->objectName()] = edit->text();
        return all;
    }
};

// The value objects of the health printout and the edit each shows alone.
const std::map<QString, QString> PlainValues = {
    {"txtStudio", "txtStudio"},
    {"txtIntRigo02", "txtIntRigo02"},
    {"txtIntRigo03", "txtIntRigo03"},
    {"txtIntRigo04", "txtIntRigo04"},
    {"txtNomeAni", "txtNomeAni"},
    {"txtSpecie", "txtSpecie"},
    {"txtRazza", "txtRazza"},
    {"txtSessoAni", "txtSessoAni"},
    {"txtDataNascAni", "txtDataNascAni"},
    {"txtTaglia", "txtTaglia"},
    {"txtPelo", "txtPelo"},
    {"txtMantello", "txtMantello"},
    {"txtMicrochip", "txtMicrochip"},
    {"txtTatuaggio", "txtTatuaggio"},
    {"txtSegni", "txtSegni"},
    {"txtProprietario", "txtProprietario"},
    {"txtSesso", "txtSesso"},
    {"txtDataNasc", "txtDataNasc"},
    {"txtComuneNasc", "txtComuneNasc"},
    {"txtCodFisc", "txtCodFisc"},
    {"txtIndirizzoRes", "txtindirizzoRes"},
    {"txtCapRes", "txtCapRes"},
    {"txtRecapito", "txtRecapito"},
};

// A printout case: what the card's edits hold and the composed objects that follow.
struct PrintCase {
    // Label shown by SCOPED_TRACE, so a failure names its case.
    const char *what;
    // Edit name to the text typed into it. Every other edit is blank, apart from the plain-value
    // edits filled in by ExpectPrintedValues.
    std::map<QString, QString> edits;
    // Printout object name to the one composed text it must show, for objects built from fixed
    // words and edits.
    std::map<QString, QString> printed;
};

// Prints each case from the card and checks the composed objects and every plain value object,
// each of which gets a text of its own where the case leaves its edit alone, so a wrong edit
// behind an object shows; the card is never changed.
void ExpectPrintedValues(FakeCard &card, const CertificateType &type, const char *reportName,
                         const std::vector<PrintCase> &cases, const std::map<QString, QString> &plainValues)
{
    for (const PrintCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the card to this case's edits alone, so a case never inherits values from the one
        // before it.
        card.set(c.edits);
        // Each plain-value edit the case leaves alone gets its own padded text. For example,
        // txtRazza gets "  txtRazza value ", and its object must print "txtRazza value". An object
        // wired to the wrong edit then prints another name.
        for (const auto &[object, edit] : plainValues)
            if (!c.edits.count(edit))
                card.findChild<QLineEdit *>(edit)->setText("  " + edit + " value ");
        // Taken after filling, so the later comparison shows that PrepareCertificate only reads
        // the card.
        const auto before = card.texts();

        const PreparedReport report = PrepareCertificate(&card, type);

        // Every printout checked here fits on one page. The remaining checks read page texts
        // through report.texts.
        ASSERT_EQ(report.pages.size(), 1u);
        EXPECT_EQ(report.name, reportName);
        EXPECT_EQ(report.orientation, QPageLayout::Portrait);
        // The object must hold exactly one text, and it must equal the composed one, so a
        // duplicate object name also fails.
        for (const auto &[object, text] : c.printed)
            EXPECT_EQ(report.texts(object), QStringList{text}) << object.toStdString();
        for (const auto &[object, edit] : plainValues) {
            const auto typed = c.edits.find(edit);
            // Typed values print trimmed. For example, " Anna Neri" becomes "Anna Neri", and an
            // untouched edit falls back to its padded value, trimmed.
            const QString expected = typed != c.edits.end() ? typed->second.trimmed() : edit + " value";
            EXPECT_EQ(report.texts(object), QStringList{expected}) << object.toStdString();
        }
        EXPECT_EQ(card.texts(), before);
    }
}

// The members are built in declaration order, so type is bound before card's constructor reads its
// bands. Moving card above type would build the fake card from an unbound reference.
class CertificatePrint : public ::testing::Test {
protected:
    const CertificateType &type = HealthCertificateType();
    ScriptedPlatform sp;
    FakeCard card{type};
};

} // namespace

// Four cases cover a cleared card, padded values, a province alone, and brackets and braces typed
// as values.
TEST_F(CertificatePrint, EveryValueObjectShowsItsTrimmedEditsAndNothingElseChanges)
{
    // The town and province compose as trimmed town, two blanks, trimmed province. So " Roma " and
    // "RM " give "Roma  RM", "MI" alone gives "  MI", and two blanks remain when both are empty.
    const std::vector<PrintCase> cases = {
        {"a card just cleared: the fixed parts alone",
         {{"txtStudio", "Studio Bianchi"}, {"txtLuogo", "Pavia"}, {"txtVeterinario", "Anna Neri"}},
         {{"txtNum", "Certificato n. / Certificate No. "},
          {"txtData", "Data / Date: "},
          {"txtLuogo", "Luogo / Place: Pavia"},
          {"txtVeterinario", "Dr. Anna Neri"},
          {"txtComuneRes", "  "}}},
        {"values with blanks and control characters around",
         {{"txtNum", " 107 "},
          {"txtData", "10/12/2026"},
          {"txtLuogo", "\tPavia "},
          {"txtVeterinario", " Anna Neri"},
          {"txtComuneRes", " Roma "},
          {"txtProvRes", "RM "}},
         {{"txtNum", "Certificato n. / Certificate No. 107"},
          {"txtData", "Data / Date: 10/12/2026"},
          {"txtLuogo", "Luogo / Place: Pavia"},
          {"txtVeterinario", "Dr. Anna Neri"},
          {"txtComuneRes", "Roma  RM"}}},
        {"a province without its town", {{"txtProvRes", "MI"}}, {{"txtComuneRes", "  MI"}, {"txtVeterinario", "Dr. "}}},
        {"brackets and braces print as typed",
         {{"txtNum", "{txtData}"}, {"txtData", "[DATE]"}, {"txtComuneRes", "[Roma]"}, {"txtProvRes", "{RM}"}},
         {{"txtNum", "Certificato n. / Certificate No. {txtData}"},
          {"txtData", "Data / Date: [DATE]"},
          {"txtComuneRes", "[Roma]  {RM}"}}},
    };
    // "Certificato Sanitario" is the report name the health printout must carry. PlainValues lists
    // the objects that show one edit unchanged.
    ExpectPrintedValues(card, type, "Certificato Sanitario", cases, PlainValues);
    // Preparing a printout shows no message, dialog or print request on the scripted platform.
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), QStringList{}) << "the printout opens no file";
}

// The fixed texts keep their place and text even when one value is far too long for its box.
TEST_F(CertificatePrint, FixedTextsStandAtTheirPlacesWhateverTheCardHolds)
{
    // 250 letters in txtSegni, with every other edit cleared by set.
    card.set({{"txtSegni", QString(250, QLatin1Char('W'))}});
    const PreparedReport report = PrepareCertificate(&card, type);
    // The text each fixed object must print, and its box in millimetres on the sheet.
    const struct {
        const char *object;
        const char *text;
        QRectF mm;
    } fixed[] = {
        {"Memo1", "CERTIFICATO SANITARIO PER ANIMALE DA COMPAGNIA", {11.7, 41.0, 186.8, 5.6}},
        {"Memo2", "HEALTH CERTIFICATE FOR PET ANIMAL", {11.7, 50.2, 186.8, 5.6}},
        {"txtSegn", "Segni particolari / Distinguishing marks:", {19.0, 158.0, 66.0, 4.6}},
        {"Memo42", "Città / Town:", {19.0, 218.0, 66.0, 4.6}},
        {"Memo15", "and/or transmissible to humans.", {16.0, 252.4, 184.0, 5.4}},
        {"Memo9",
         "This certification is being issued for whatever legal purpose it may serve.",
         {16.0, 267.2, 102.0, 4.0}},
    };
    for (const auto &f : fixed) {
        const PreparedText *t = report.findText(f.object);
        ASSERT_NE(t, nullptr) << f.object;
        // The table holds UTF-8 text ("Città"), so it is decoded before comparing.
        EXPECT_EQ(t->text, QString::fromUtf8(f.text)) << f.object;
        // No margins: the template's millimetres are the sheet's.
        EXPECT_EQ(t->rect, f.mm) << f.object;
    }
    // A long value stays one cut line in its box: neither wrapped nor shrunk.
    const PreparedText *marks = report.findText("txtSegni");
    ASSERT_NE(marks, nullptr);
    EXPECT_FALSE(marks->style.wordWrap);
    EXPECT_EQ(marks->style.font.pointSize, 9);
    EXPECT_EQ(marks->rect, QRectF(90.0, 158.0, 101.0, 4.6));
    // The studio line is the page heading: bold and centred.
    const PreparedText *title = report.findText("txtStudio");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->style.font.bold);
    EXPECT_EQ(title->style.hAlign, ReportHAlign::Center);
    EXPECT_TRUE(report.findText("Memo47")->style.font.italic);
    // The document's number and date share a row, and the date is set flush right.
    EXPECT_EQ(report.findText("txtData")->style.hAlign, ReportHAlign::Right);
}

// Checks the page frame's place in the item list, the emblem's pixels, and the lines and filled
// bands on an empty card.
TEST_F(CertificatePrint, ThePageFrameAndEmblemComeFirstAndTheBandsAreFilled)
{
    const PreparedReport report = PrepareCertificate(&card, type);
    const auto &items = report.pages[0].items;
    // The page frame is shared by the certificate printouts. Its nine objects must all be among
    // the page's items.
    const std::vector<PageObject> &frame = CertificatePageFrame();
    ASSERT_GE(items.size(), frame.size());
    ASSERT_EQ(frame.size(), 9u);

    // The second item of the page is the emblem picture, placed 20 by 18.2 mm near the top-left
    // corner.
    const auto *logo = std::get_if<PreparedPicture>(&items[1]);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name, "imgLogo");
    EXPECT_EQ(logo->rect, QRectF(10.2, 10.2, 20.0, 18.2));
    // The picture's size in pixels is fixed at 320 by 324, whatever box it is drawn into.
    EXPECT_EQ(logo->picture.size(), QSize(320, 324));
    // Black and light blue on white.
    const QImage &emblem = logo->picture;
    EXPECT_EQ(emblem.pixelColor(160, 200), QColor(Qt::black)) << "the staff";
    // At this point blue must outweigh red, which separates light blue from black and white.
    EXPECT_GT(emblem.pixelColor(280, 162).blue(), emblem.pixelColor(280, 162).red()) << "an arm of the cross";
    EXPECT_EQ(emblem.pixelColor(2, 2), QColor(Qt::white));

    // The four rules of the frame and the two coloured bands, whose frames take their fill.
    std::vector<std::pair<QPointF, QPointF>> lines;
    std::vector<PreparedRectangle> bands;
    for (const PreparedItem &item : items) {
        if (auto *l = std::get_if<PreparedLine>(&item))
            lines.emplace_back(l->from, l->to);
        // Only rectangles with a fill count as bands. Plain boxes are skipped.
        if (auto *r = std::get_if<PreparedRectangle>(&item); r && r->fill)
            bands.push_back(*r);
    }
    // The first four are the frame's top, left, right and bottom rules. The 165.8 mm rule and the
    // short 279.0 mm rule (121 to 194 mm) follow in page order.
    const std::vector<std::pair<QPointF, QPointF>> rules = {
        {{10.2, 29.6}, {199.8, 29.6}},   {{10.0, 30.0}, {10.0, 287.0}},   {{200.0, 30.0}, {200.0, 287.0}},
        {{10.0, 287.0}, {200.0, 287.0}}, {{18.0, 165.8}, {192.0, 165.8}}, {{121.0, 279.0}, {194.0, 279.0}}};
    // Vector equality also checks the order in which the lines were emitted, not just which lines
    // are there.
    EXPECT_EQ(lines, rules);
    ASSERT_EQ(bands.size(), 2u);
    for (const PreparedRectangle &band : bands) {
        ASSERT_TRUE(band.frame.has_value());
        // Each band's outline is drawn in its own fill colour, so no separate border shows.
        EXPECT_EQ(band.frame->color, *band.fill);
    }
    // Beige is emitted before lavender, and the page order decides which band comes first.
    EXPECT_EQ(*bands[0].fill, QColor(245, 245, 220));
    EXPECT_EQ(*bands[1].fill, QColor(230, 230, 250));
}

TEST(ComposeCertificateText, PlaceholdersAreReplacedOnce)
{
    // txtB holds a placeholder as its value, to show that a substituted value is never scanned
    // again.
    const std::map<QString, QString> edits = {{"txtA", "1"}, {"txtB", "{txtA}"}, {"txtC", ""}};
    // std::map::at throws on an unknown name, so every placeholder in the cases names one of the
    // three edits.
    const auto edit = [&](const QString &name) { return edits.at(name); };
    const struct {
        const char *text;
        const char *composed;
    } cases[] = {
        {"", ""},
        {"fixed words", "fixed words"},
        {"{txtA}", "1"},
        {"n. {txtA}/{txtC}-{txtB}", "n. 1/-{txtA}"},
        {"{txtC}  {txtA}", "  1"},
        {"open { without close", "open { without close"},
    };
    // For example, "n. {txtA}/{txtC}-{txtB}" becomes "n. 1/-{txtA}": txtA gives 1, the empty txtC
    // leaves nothing, and txtB's own "{txtA}" stays as text. An unclosed brace is copied
    // unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(ComposeCertificateText(c.text, edit), c.composed) << c.text;
}

// A sentence around an edit's value: the value may overflow the box, the sentence's own words alone
// must fit it, whatever the card holds.
TEST(CertificatePrintText, TheWordsAroundAnEditMustFitTheBoxAlone)
{
    // A 60 mm box at 11 points whose fixed words, without the date, are checked for fit even
    // though the value itself may overflow.
    const PageObject sentence = PrintText("txtDataSom", QRectF(16.0, 218.0, 60.0, 5.4), 11, PageStyle::Plain,
                                          "La vaccinazione è stata eseguita in data {txtDataSom}.");
    ReportTemplate page(QStringLiteral("Certificato Vaccinazione"));
    // The text source returns an empty value for every edit, so only the sentence's own words are
    // measured.
    AddPageObjects(page, {sentence}, {.text = [](const QString &) { return QString(); }});

    ExpectWiringFaults faults;
    // Preparing the template is what runs the fit check and reports any fault.
    page.prepare();
    // Exactly one fault is reported for the one sentence that does not fit.
    ASSERT_EQ(faults.reported.size(), 1);
    EXPECT_TRUE(faults.reported[0].startsWith("report \"Certificato Vaccinazione\": the fixed text of txtDataSom is "))
        << faults.reported[0].toStdString();
    // The message gives both the full box width and the width left inside its margins (58.9 mm of
    // the 60.0).
    EXPECT_TRUE(faults.reported[0].endsWith("its box 60.0 mm (58.9 mm inside its margins)"))
        << faults.reported[0].toStdString();
}

// A printout naming an edit the card lacks is a wiring fault: logged once, and the command ends with
// its own failure message.
TEST_F(CertificatePrint, ACardWithoutAnEditReportsTheFailureAndPrintsNothing)
{
    // Deleting the child removes it from the fake card, so the health printout names an edit that
    // findChild no longer finds.
    delete card.findChild<QLineEdit *>("txtMicrochip");
    ExpectWiringFaults faults;
    // The failure reaches the user as one error box starting with the shared print-failure
    // message, and no print dialog is shown.
    PrintCertificate(&card, type);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "errorbox");
    EXPECT_TRUE(sp.calls[0].text.startsWith(SharedMessage::PrintFailure)) << sp.calls[0].text.toStdString();

    // Clears the recorded calls so the preview's error box is counted on its own.
    sp.clear();
    PreviewCertificate(&card, type);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "errorbox");
    EXPECT_TRUE(sp.calls[0].text.startsWith(SharedMessage::PreviewFailure)) << sp.calls[0].text.toStdString();
    // Each command reports the same wiring fault once, so two commands give two identical entries.
    EXPECT_EQ(faults.reported, QStringList(2, "the certificate card has no edit txtMicrochip"));
    // The log gets exactly one line for each reported fault.
    EXPECT_EQ(readBytes(sp.file(LogFileName)).count("\n"), 2) << "one line for each, nothing more";
}

// Every type of the start-up table prints its own card on one page: each edit its printout names is
// on the card, and no two objects of the page share a name (a type's own object named like one of
// the shared rows' is a wiring fault, which fails the test).
TEST(CertificatePrintouts, EveryTypeOfTheStartupTablePrintsItsCard)
{
    ScriptedPlatform sp;
    // The real cards the start-up creates. The check below makes sure the loop has something to
    // run over.
    const std::vector<CertificateCard *> cards = StartupWindowsOf<CertificateCard>();
    ASSERT_FALSE(cards.empty());
    for (const CertificateCard *card : cards) {
        SCOPED_TRACE(CertificateTypeName(card->type()));
        // Each card is prepared with its own type, and the printout's name must be that type's
        // printName.
        const PreparedReport report = PrepareCertificate(card, card->type());
        EXPECT_EQ(report.pages.size(), 1u);
        EXPECT_EQ(report.name, card->type().printName);
    }
    // Destroys the start-up windows once every card has been checked.
    DestroyStartupWindows();
}

TEST_F(CertificatePrint, CancelledPrintLeavesTheCardAndPreviewShowsOnePage)
{
    // set blanks every other edit, so the snapshot below records exactly these two values.
    card.set({{"txtNum", "7"}, {"txtNomeAni", "Fido"}});
    const auto before = card.texts();
    // The scripted print dialog answers false, as if the user cancelled it.
    sp.printAnswers = {false};
    PrintCertificate(&card, type);
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "print");
    EXPECT_EQ(card.texts(), before);

    sp.clear();
    sp.printAnswers = {false};
    // -1 stays if the preview never opens, and then the page-count check fails.
    int pages = -1;
    // Runs while the preview is modal. It checks that the preview is parented to the card and
    // records its page count, then presses print (answered false by the script) and then close.
    sp.onModal = [&](QWidget *w) {
        auto *preview = qobject_cast<ReportPreview *>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->parentWidget(), &card);
        pages = preview->preview->pageCount();
        preview->actStampa->trigger();
        preview->actChiudi->trigger();
    };
    PreviewCertificate(&card, type);
    EXPECT_EQ(pages, 1);
    // The preview's modal call comes first, followed by the print request made from inside it.
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[0].kind, "modal");
    EXPECT_EQ(sp.calls[1].kind, "print");
    EXPECT_EQ(card.texts(), before);
}

TEST_F(CertificatePrint, ThePrintedPageReadsAsTheCard)
{
    card.set({{"txtStudio", "Studio Veterinario Bianchi"},
              {"txtNum", "107"},
              {"txtData", "10/12/2026"},
              {"txtComuneRes", "Roma"},
              {"txtProvRes", "RM"},
              {"txtNomeAni", "Fido [cane]"},
              {"txtVeterinario", "Anna Neri"}});
    const QString path = sp.file("certificato.pdf");
    ExportReportPdf(PrepareCertificate(&card, type), path);
    ASSERT_EQ(PdfPageCount(path), 1);
    // simplified collapses runs of blanks, which is why the composed "Roma  RM" is looked for as
    // "Roma RM" below.
    const QString words = PdfText(path).simplified();
    // An empty text means pdftotext is not installed, so the word checks are skipped rather than
    // failed.
    if (words.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *expected : {"Studio Veterinario Bianchi", "Certificato n. / Certificate No. 107",
                                 "Data / Date: 10/12/2026", "CERTIFICATO SANITARIO PER ANIMALE DA COMPAGNIA",
                                 "Nome dell'animale / Animal's name:", "Fido [cane]", "Roma RM", "Dr. Anna Neri"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(CertificatePrint, TheHealthCardPrintsWhatItShowsSavedOrNot)
{
    TfrmCertificato_Sanitario health;
    health.show();
    ASSERT_TRUE(WaitActive(&health));
    // The padding around 12 is trimmed in the printout, as the txtNum check below shows.
    health.edit("Num")->setText(" 12 ");
    health.edit("NomeAni")->setText("Fido [cane]");
    health.edit("ComuneRes")->setText("Roma");
    health.edit("ProvRes")->setText("RM");
    // The address edit is named txtindirizzoRes. The printout's object txtIndirizzoRes reads it,
    // as checked below.
    health.findChild<QLineEdit *>("txtindirizzoRes")->setText("Via Po 3");

    QStringList previewed;
    sp.onModal = [&](QWidget *w) {
        auto *preview = qobject_cast<ReportPreview *>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->preview->pageCount(), 1);
        previewed << preview->windowTitle();
    };
    QTest::mouseClick(health.cmdAnteprima, Qt::LeftButton);
    // Clears the hook so the print click runs without the preview checks.
    sp.onModal = nullptr;
    EXPECT_EQ(previewed.size(), 1);

    sp.printAnswers = {false};
    QTest::mouseClick(health.cmdStampa, Qt::LeftButton);
    // The calls were not cleared between the two clicks, so the first is the preview's modal and
    // the second is the print request.
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[0].kind, "modal");
    EXPECT_EQ(sp.calls[1].kind, "print");

    // Preparing again from the same card gives the texts the preview and the print used, since
    // both only read the card.
    const PreparedReport report = PrepareCertificate(&health, type);
    EXPECT_EQ(report.texts("txtNum"), QStringList{"Certificato n. / Certificate No. 12"});
    EXPECT_EQ(report.texts("txtNomeAni"), QStringList{"Fido [cane]"});
    EXPECT_EQ(report.texts("txtComuneRes"), QStringList{"Roma  RM"});
    EXPECT_EQ(report.texts("txtIndirizzoRes"), QStringList{"Via Po 3"});
    EXPECT_EQ(health.lblPosizione->text(), "");
    // The scripted folder holds no file, so neither command wrote a file there.
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), QStringList{}) << "nothing saved, nothing read";
}

namespace {

// The filled objects of the consent that show one edit alone, and that edit.
const std::map<QString, QString> ConsentPlainValues = {
    {"txtStudio", "txtStudio"},
    {"txtIntRigo02", "txtIntRigo02"},
    {"txtIntRigo03", "txtIntRigo03"},
    {"txtIntRigo04", "txtIntRigo04"},
    {"txtProprietario", "txtProprietario"},
    {"txtSesso", "txtSesso"},
    {"txtDataNasc", "txtDataNasc"},
    {"txtCodFisc", "txtCodFisc"},
    {"txtComuneNasc", "txtComuneNasc"},
    {"txtIndirizzoRes", "txtindirizzoRes"},
    {"txtCapRes", "txtCapRes"},
    {"txtRecapito", "txtRecapito"},
    {"txtNomeAni", "txtNomeAni"},
    {"txtSessoAni", "txtSessoAni"},
    {"txtDataNascAni", "txtDataNascAni"},
    {"txtSpecie", "txtSpecie"},
    {"txtRazza", "txtRazza"},
    {"txtTaglia", "txtTaglia"},
    {"txtPelo", "txtPelo"},
    {"txtMantello", "txtMantello"},
    {"txtMicrochip", "txtMicrochip"},
    {"txtTatuaggio", "txtTatuaggio"},
    {"txtSegni", "txtSegni"},
    {"txtProprietarioAni", "txtProprietario"},
    {"txtIntervento", "txtIntervento"},
    {"txtTrattamenti", "txtTrattamenti"},
};

class ConsentPrint : public ::testing::Test {
protected:
    // The consent fixture mirrors the health one. type is declared before card so the fake card is
    // built from the surgery consent's bands.
    const CertificateType &type = SurgeryConsentType();
    ScriptedPlatform sp;
    FakeCard card{type};
};

} // namespace

TEST_F(ConsentPrint, TheFilledObjectsShowTheirTrimmedEdits)
{
    // The place and date compose as "place, date". So an empty card prints ", ", a place alone
    // "Pavia, ", a date alone ", 01/02/2026", and "{txtNum}" typed into txtTrattamenti prints as
    // typed.
    const std::vector<PrintCase> cases = {
        {"an empty card: the fixed parts alone",
         {},
         {{"txtNum", "Consenso n. "}, {"txtData", ", "}, {"txtVeterinario", "Dr. "}, {"txtComuneRes", "  "}}},
        {"values with blanks around",
         {{"txtNum", " 107 "},
          {"txtData", "10/12/2026"},
          {"txtLuogo", " Pavia "},
          {"txtVeterinario", " Anna Neri"},
          {"txtComuneRes", " Roma "},
          {"txtProvRes", "RM "},
          {"txtIntervento", "  Ovariectomia  in laparoscopia "}},
         {{"txtNum", "Consenso n. 107"},
          {"txtData", "Pavia, 10/12/2026"},
          {"txtVeterinario", "Dr. Anna Neri"},
          {"txtComuneRes", "Roma  RM"}}},
        {"a place without a date", {{"txtLuogo", "Pavia"}}, {{"txtData", "Pavia, "}}},
        {"a date without a place", {{"txtData", "01/02/2026"}}, {{"txtData", ", 01/02/2026"}}},
        {"brackets print as typed",
         {{"txtNum", "[12]"}, {"txtTrattamenti", "{txtNum}"}},
         {{"txtNum", "Consenso n. [12]"}}},
    };
    // In ConsentPlainValues, txtProprietarioAni also reads txtProprietario, so the owner's name
    // fills two objects.
    ExpectPrintedValues(card, type, "Consenso Intervento Chirurgico", cases, ConsentPlainValues);
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), QStringList{}) << "the printout opens no file";
}

TEST_F(ConsentPrint, FixedTextsProceduresAndDeclarationStandAtTheirPlaces)
{
    const PreparedReport report = PrepareCertificate(&card, type);
    const struct {
        const char *object;
        QRectF mm;
        double points;
        ReportHAlign align;
    } placed[] = {
        {"txtNum", {12.0, 32.0, 108.0, 4.2}, 9, ReportHAlign::Left},
        {"txtData", {122.8, 32.0, 75.0, 4.2}, 9, ReportHAlign::Right},
        {"txtProprietario", {85.0, 55.6, 108.0, 4.0}, 8, ReportHAlign::Left},
        {"txtRecapito", {85.0, 90.8, 108.0, 4.0}, 8, ReportHAlign::Left},
        {"txtNomeAni", {85.0, 106.6, 108.0, 4.0}, 8, ReportHAlign::Left},
        {"txtSegni", {85.0, 150.6, 108.0, 4.0}, 8, ReportHAlign::Left},
        {"txtSegn", {19.0, 150.6, 60.0, 4.0}, 8, ReportHAlign::Left},
        {"txtIntervento", {16.0, 177.0, 178.0, 4.0}, 8, ReportHAlign::Left},
        {"txtTrattamenti", {16.0, 187.0, 178.0, 4.0}, 8, ReportHAlign::Left},
        {"txtVeterinario", {16.0, 197.0, 178.0, 4.0}, 8, ReportHAlign::Center},
        {"txtProprietarioAni", {125.0, 281.6, 69.0, 4.4}, 8, ReportHAlign::Center},
    };
    // Every filled object keeps its box, point size and alignment with no word wrap.
    for (const auto &p : placed) {
        const PreparedText *t = report.findText(p.object);
        ASSERT_NE(t, nullptr) << p.object;
        EXPECT_EQ(t->rect, p.mm) << p.object;
        EXPECT_EQ(t->style.font.pointSize, p.points) << p.object;
        EXPECT_EQ(t->style.hAlign, p.align) << p.object;
        EXPECT_FALSE(t->style.wordWrap) << p.object;
    }
    // Unlike the health printout, this caption is Italian only.
    EXPECT_EQ(report.findText("txtSegn")->text, "Segni particolari:");

    // Every fixed text by its words: the title, the headings, the procedures, the seventeen lines
    // of the declaration one below the other, and the signature caption.
    QMap<QString, QRectF> fixed;
    // Collects the text of every object whose name does not start with "txt". QMap keys by text,
    // so two identical texts would keep only the last rectangle.
    for (const PreparedItem &item : report.pages[0].items)
        if (auto *t = std::get_if<PreparedText>(&item); t && !t->name.startsWith("txt"))
            fixed.insert(t->text, t->rect);
    const struct {
        const char *text;
        QRectF mm;
    } words[] = {
        {"CONSENSO INFORMATO ALL'ANESTESIA E ALL'INTERVENTO CHIRURGICO", {11.7, 38.8, 186.8, 5.0}},
        {"Il sottoscritto:", {16.0, 47.5, 184.0, 4.8}},
        {"proprietario dell'animale:", {16.0, 98.5, 184.0, 4.8}},
        {"Città:", {19.0, 86.4, 60.0, 4.0}},
        {"DICHIARA DI AUTORIZZARE LE SEGUENTI PROCEDURE:", {16.0, 158.0, 178.0, 5.0}},
        {"condizioni generali dell'animale.", {16.0, 168.0, 183.0, 4.0}},
        {"3. Ulteriori trattamenti terapeutici medici e/o chirurgici:", {16.0, 183.0, 183.0, 4.0}},
        {"Dichiara di essere stato informato che l'animale sarà sottoposto ad anestesia generale e che tale pratica "
         "non è esente da complicanze",
         {16.0, 204.0, 183.0, 4.0}},
        {"l'autopsia, l'incenerimento.", {16.0, 240.0, 183.0, 4.0}},
        {"imprevedibili dello stesso possano condizionare negativamente l'esito dell'intervento o esporne a rischi "
         "la vita.",
         {16.0, 268.0, 183.0, 4.0}},
        {"FIRMA DEL PROPRIETARIO DELL'ANIMALE:", {49.0, 279.0, 74.0, 4.0}},
    };
    for (const auto &w : words) {
        const QString text = QString::fromUtf8(w.text);
        ASSERT_TRUE(fixed.contains(text)) << w.text;
        EXPECT_EQ(fixed.value(text), w.mm) << w.text;
    }
    // Counts the fixed texts set at 16 mm between 204 and 272 mm: the declaration's seventeen
    // lines.
    int declarationLines = 0;
    // Dereferencing a QMap iterator yields the value, here the text's rectangle.
    for (auto it = fixed.begin(); it != fixed.end(); ++it)
        if (it->left() == 16.0 && it->top() >= 204.0 && it->top() < 272.0)
            ++declarationLines;
    EXPECT_EQ(declarationLines, 17);

    // The frame's four rules, the three rules under the procedures and the signature line.
    std::vector<std::pair<QPointF, QPointF>> lines;
    std::vector<PreparedRectangle> boxes;
    for (const PreparedItem &item : report.pages[0].items) {
        if (auto *l = std::get_if<PreparedLine>(&item))
            lines.emplace_back(l->from, l->to);
        // Every rectangle is collected here, filled or not, unlike in the health frame test.
        if (auto *r = std::get_if<PreparedRectangle>(&item))
            boxes.push_back(*r);
    }
    // The frame's four rules come first, then a rule under each of the procedure rows at 182, 192
    // and 202 mm, then the owner's signature line.
    const std::vector<std::pair<QPointF, QPointF>> rules = {
        {{10.2, 29.6}, {199.8, 29.6}},   {{10.0, 30.0}, {10.0, 287.0}},   {{200.0, 30.0}, {200.0, 287.0}},
        {{10.0, 287.0}, {200.0, 287.0}}, {{16.0, 182.0}, {194.0, 182.0}}, {{16.0, 192.0}, {194.0, 192.0}},
        {{16.0, 202.0}, {194.0, 202.0}}, {{125.0, 281.2}, {194.0, 281.2}}};
    EXPECT_EQ(lines, rules);
    // There are three boxes: the filled title band, the owner's box without a fill, and the
    // animal's box, whose fill is not checked.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].rect, QRectF(11.2, 37.8, 187.8, 7.0));
    EXPECT_EQ(*boxes[0].fill, QColor(245, 245, 220));
    EXPECT_EQ(boxes[1].rect, QRectF(16.0, 54.0, 178.0, 42.2));
    EXPECT_FALSE(boxes[1].fill.has_value());
    EXPECT_EQ(boxes[2].rect, QRectF(16.0, 105.0, 178.0, 51.2));
}

TEST_F(ConsentPrint, TheConsentCardPrintsWhatItShowsAndTheOwnerTwice)
{
    TfrmConsenso_Intervento consent;
    consent.show();
    ASSERT_TRUE(WaitActive(&consent));
    consent.edit("Num")->setText(" 7 ");
    consent.edit("Proprietario")->setText("Rossi Mario");
    consent.edit("Intervento")->setText("Ovariectomia");
    consent.edit("Veterinario")->setText("Anna Neri");

    QStringList previewed;
    sp.onModal = [&](QWidget *w) {
        auto *preview = qobject_cast<ReportPreview *>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->preview->pageCount(), 1);
        previewed << preview->windowTitle();
    };
    QTest::mouseClick(consent.cmdAnteprima, Qt::LeftButton);
    sp.onModal = nullptr;
    EXPECT_EQ(previewed.size(), 1);
    // The print dialog is cancelled, so no print is made.
    sp.printAnswers = {false};
    QTest::mouseClick(consent.cmdStampa, Qt::LeftButton);
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[1].kind, "print");

    const QString path = sp.file("consenso.pdf");
    ExportReportPdf(PrepareCertificate(&consent, type), path);
    ASSERT_EQ(PdfPageCount(path), 1);
    const QString words = PdfText(path).simplified();
    // Without pdftotext the text checks are skipped, while the page count above still holds.
    if (!words.isEmpty()) {
        for (const char *expected :
             {"Consenso n. 7", "Ovariectomia", "Dr. Anna Neri", "DICHIARA DI AUTORIZZARE LE SEGUENTI PROCEDURE:"})
            EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected;
        // The name appears twice because txtProprietarioAni prints the same owner edit under the
        // signature line.
        EXPECT_EQ(words.count("Rossi Mario"), 2) << "in the owner's box and under the signature line";
    }
    EXPECT_EQ(consent.lblPosizione->text(), "");
    // Removing the exported file leaves the folder check to show that the card itself wrote
    // nothing there.
    QFile::remove(path);
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), QStringList{}) << "nothing saved, nothing read";
}

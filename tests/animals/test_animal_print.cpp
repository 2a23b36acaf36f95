/*
 * Tests three windows that work from the animal card: the RTF export (`TfrmCreaRTF`, with
 * `WriteAnimalRtf` and `AnimalRtfText`), the printout (`TfrmStampaCane`) and the photo zoom
 * (`TfrmZoom`). `FakeCard` stands in for the card. Its named line edits hold values from
 * `sampleValue`, and its `imgFoto` label holds a photo. The scripted platform records messages,
 * calls, print jobs and files, and its `onModal` hook drives each modal window while that window
 * is shown. `ReadRtf` turns the written RTF back into the text a reader would see, so the tests
 * can check that typed values survive escaping.
 */
#include "animals/AnimalPictures.h"
#include "animals/CreaRTF.h"
#include "animals/StampaCane.h"
#include "animals/Zoom.h"
#include "common/Cp1252.h"
#include "common/Text.h"
#include "common/ui/Widgets.h"
#include "tests/support/DocumentLines.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// The document's file name inside the scripted platform's folder.
const QString RtfName = QStringLiteral("Scheda_Animale.rtf");
// The first question of the export; answering no writes nothing.
const QString Confirm =
    QString::fromUtf8("Questa procedura esporterà la scheda corrente in un documento in formato RTF.\r\n\r\n"
                      "Si conferma la creazione del file?");
// Shown after a successful write. Answering yes opens the document.
const QString Created =
    QString::fromUtf8("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
const QString ExportFailed = SharedMessage::DocumentExportFailure;

// The animal card's edits, in the order of its record.
const char *const CardEdits[] = {
    "txtNome",           "txtSesso",       "txtDataNasc",     "txtGruppo",        "txtRazza",         "txtMantello",
    "txtPelo",           "txtSegni",       "txtAltezza",      "txtLunghezza",     "txtTaglia",        "txtPeso",
    "txtSterilizzato",   "txtLibretto",    "txtMedico",       "txtROI",           "txtMicrochip",     "txtDataApp",
    "txtLocalizzazione", "txtTatuaggio",   "txtPedigree",     "txtAggressivo",    "txtGuinzaglio",    "txtGiochi",
    "txtProprietario",   "txtRecapito",    "txtCodFisc",      "txtComuneRes",     "txtInizioProp",    "txtAllevatore",
    "txtPassaggi",       "txtPadre",       "txtNonniPat",     "txtBisnonniPat",   "txtTrisnonniPat",  "txtMadre",
    "txtNonniMat",       "txtBisnonniMat", "txtTrisnonniMat", "txtCampionatiIta", "txtCampionatiInt", "txtTitoli",
    "txtAccompagnatori", "txtIscrizioni",  "txtVaccinazioni", "txtSverminazioni", "txtTrattamenti",   "txtAccertamenti",
    "txtMalattie",       "txtInterventi",  "txtProfilassi",   "txtDifetti",       "txtAlimentazione", "txtNote",
};

// The edits the printout shows.
const std::set<QString> PrintedEdits = {
    "txtNome",           "txtSesso",        "txtDataNasc",     "txtGruppo",        "txtRazza",      "txtMantello",
    "txtSegni",          "txtSterilizzato", "txtLibretto",     "txtMedico",        "txtROI",        "txtMicrochip",
    "txtLocalizzazione", "txtTatuaggio",    "txtProprietario", "txtRecapito",      "txtInizioProp", "txtAllevatore",
    "txtPadre",          "txtMadre",        "txtVaccinazioni", "txtAlimentazione", "txtNote",
};

// The sample animal: " valore NN " in the NNth edit, but a name with braces, backslashes and an
// accented letter, a breed with a letter Windows-1252 cannot hold, a weight and blank notes.
QString sampleValue(int index, const QString &edit)
{
    // All other edits get " valore NN " with their 1-based index padded to two digits; for
    // example, index 5 gives " valore 05 ". The four entries here exercise RTF escaping, a letter
    // Windows-1252 cannot hold, and a value that trims to empty.
    static const std::map<QString, QString> special = {
        {"txtNome", QString::fromUtf8(" Rex {Jr.} C:\\cani\\ Perché ")},
        {"txtRazza", QString::fromUtf8("Łajka – più")},
        {"txtPeso", "12,5 kg"},
        {"txtNote", "   "},
    };
    const auto it = special.find(edit);
    return it != special.end() ? it->second : QStringLiteral(" valore %1 ").arg(index, 2, 10, QLatin1Char('0'));
}

// A stand-in for the animal card: its edits and its photo, found by name.
class FakeCard : public QWidget {
public:
    // Builds one line edit per `CardEdits` entry, in that order, so the 22nd edit, txtAggressivo,
    // holds " valore 22 ".
    FakeCard()
    {
        setObjectName(QStringLiteral("frmCani"));
        resize(400, 300);
        int i = 0;
        for (const char *edit : CardEdits) {
            auto *e = MakeNamed<QLineEdit>(this, QString::fromLatin1(edit));
            // The index is incremented before use, so numbering starts at 1, matching
            // `trimmedSample`.
            e->setText(sampleValue(++i, e->objectName()));
        }
        // The photo label starts empty; the tests set or clear its pixmap.
        imgFoto = MakeNamed<QLabel>(this, QStringLiteral("imgFoto"));
    }
    // `findChild` returns null for a name not on the card, so callers pass only names from
    // `CardEdits`.
    void set(const QString &edit, const QString &text) { findChild<QLineEdit *>(edit)->setText(text); }
    QLabel *imgFoto;
};

// Recomputes an edit's sample with the same 1-based index `FakeCard` used and trims it. A name not
// in `CardEdits` gives an empty string.
QString trimmedSample(const QString &edit)
{
    int i = 0;
    for (const char *e : CardEdits) {
        ++i;
        if (edit == QLatin1String(e))
            return TrimText(sampleValue(i, edit));
    }
    return QString();
}

// The text an RTF reader shows: groups of the font and colour tables skipped, "\par" as a line end,
// escaped symbols, "\'hh" and "\uN" decoded. `balanced` tells whether every group was closed, and
// nothing followed the document's own group.
struct RtfReading {
    QString text;
    bool balanced = true;
};

// Decodes the bytes from Windows-1252 first, then walks the text once. It tracks group depth,
// skips everything inside a font or colour table group, and turns control words and escapes into
// characters. Control words other than the ones handled here, such as `\b` or `\f1`, add nothing.
RtfReading ReadRtf(const QByteArray &bytes)
{
    RtfReading r;
    const QString s = FromCp1252(bytes);
    // The number of groups open at the current character.
    int depth = 0;
    int skipDepth = 0; // inside a table group while above 0
    int skipNext = 0;  // the replacement character after "\uN"
    const auto put = [&](QChar c) {
        if (skipNext > 0) {
            --skipNext;
            return;
        }
        if (skipDepth == 0)
            r.text += c;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'{') {
            // A '{' at depth 0 that is not the first character opens a second top-level group, so
            // the document did not end where its first group closed.
            if (depth == 0 && i > 0)
                r.balanced = false;
            ++depth;
        } else if (c == u'}') {
            // Closing the group where `\fonttbl` or `\colortbl` appeared ends the skipping.
            if (skipDepth == depth)
                skipDepth = 0;
            if (--depth < 0)
                r.balanced = false;
        } else if (c == u'\\') {
            const QChar n = i + 1 < s.size() ? s[i + 1] : QChar();
            // An escaped backslash or brace is kept as the literal character.
            if (n == u'\\' || n == u'{' || n == u'}') {
                put(n);
                ++i;
            } else if (n == u'\'') {
                // `\'hh` is one Windows-1252 byte in two hex digits. Adding 3 to `i`, plus the
                // loop's own increment, moves past all four characters.
                put(FromCp1252(QByteArray::fromHex(s.mid(i + 2, 2).toLatin1()))[0]);
                i += 3;
            } else {
                // A control word is its letters, then an optional '-' and digits, then at most one
                // delimiting blank, which is consumed with it.
                qsizetype j = i + 1;
                while (j < s.size() && s[j].isLetter())
                    ++j;
                const QString word = s.mid(i + 1, j - i - 1);
                const qsizetype numberStart = j;
                if (j < s.size() && s[j] == u'-')
                    ++j;
                while (j < s.size() && s[j].isDigit())
                    ++j;
                const int number = s.mid(numberStart, j - numberStart).toInt();
                if (j < s.size() && s[j] == u' ')
                    ++j;
                // Setting `i` to one before `j` makes the loop's increment land on the first
                // character after the control word.
                i = j - 1;
                if (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl"))
                    skipDepth = depth;
                else if (word == QLatin1String("par"))
                    put(u'\n');
                else if (word == QLatin1String("u")) {
                    put(QChar(char16_t(number < 0 ? number + 65536 : number)));
                    skipNext = 1;
                }
            }
        } else {
            put(c);
        }
    }
    // A group left open at the end also makes the document unbalanced.
    if (depth != 0)
        r.balanced = false;
    return r;
}

class AnimalDocuments : public ::testing::Test {
protected:
    QString rtfPath() const { return sp.file(RtfName); }

    // Opens the RTF window for the card and presses "Esporta e stampa"; tells whether the window
    // closed by itself.
    bool exportFromWindow(const QString &tag = QStringLiteral("cani"))
    {
        bool closed = false;
        sp.onModal = [&](QWidget *w) {
            auto *window = qobject_cast<TfrmCreaRTF *>(w);
            // An ASSERT inside the lambda returns only from the lambda, not from the test.
            ASSERT_NE(window, nullptr);
            window->lblMemory->setText(tag);
            QTest::mouseClick(window->btnStampa, Qt::LeftButton);
            closed = !window->isVisible();
        };
        OpenAnimalRtf(&card);
        sp.onModal = nullptr;
        return closed;
    }

    ScriptedPlatform sp;
    FakeCard card;
};

TEST_F(AnimalDocuments, DocumentIsTheReferenceOneLineInWindows1252AndOpensQuoted)
{
    // The default tag makes the export run and the window close by itself.
    EXPECT_TRUE(exportFromWindow());
    // The reference document is read from the source tree and compared line by line through
    // `RtfLines`.
    const QByteArray reference = readBytes(QStringLiteral(TAVOREN_SOURCE_DIR "/tests/animals/data/Scheda_Animale.rtf"));
    ASSERT_FALSE(reference.isEmpty());
    const QByteArray written = readBytes(rtfPath());
    ExpectSameLines(RtfLines(written), RtfLines(reference), "the written document against the reference");
    EXPECT_FALSE(written.contains('\n') || written.contains('\r')) << "the document is one line";
    EXPECT_TRUE(written.contains(QByteArray("Perch\xe9"))) << "the accented letter is its single Windows-1252 byte";

    // Confirm comes first, then Created; answering yes to Created opens the file, whose path is
    // passed in double quotes.
    ASSERT_EQ(sp.messages(), (QStringList{Confirm, Created}));
    const auto opened = sp.callsOf("document");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, u'"' + rtfPath() + u'"');
}

TEST_F(AnimalDocuments, ReaderSeesEveryValueAsTyped)
{
    // Braces, a backslash and a literal "\par" typed into a value must reach the reader as plain
    // text, not as RTF.
    card.set("txtMantello", QString::fromUtf8("nero {focato} \\par } {\\b grassetto}"));
    card.set("txtSegni", QStringLiteral("riga\tuna\nriga due"));
    // Written directly, without the window and its questions.
    ASSERT_NE(WriteAnimalRtf(&card), WholeFileExportResult::Failed);
    const RtfReading reading = ReadRtf(readBytes(rtfPath()));
    EXPECT_TRUE(reading.balanced);
    const QStringList lines = reading.text.split(u'\n');
    const auto has = [&lines](const QString &line) { return lines.contains(line); };
    EXPECT_TRUE(has(QString::fromUtf8("SCHEDA ANAGRAFICA ANIMALE")));
    EXPECT_TRUE(has(QString::fromUtf8("Nome: Rex {Jr.} C:\\cani\\ Perché")));
    EXPECT_TRUE(has(QString::fromUtf8("Razza: Łajka – più")));
    EXPECT_TRUE(has(QString::fromUtf8("Colore mantello: nero {focato} \\par } {\\b grassetto}")));
    // A control character would break the one-line document: it becomes a blank.
    EXPECT_TRUE(has(QStringLiteral("Segni particolari: riga una riga due")));
    EXPECT_TRUE(has(QStringLiteral("Comportamento verso persone o altri animali: valore 22")));
    // Blank notes are trimmed, so only the caption and its blank remain.
    EXPECT_TRUE(has(QStringLiteral("Note: ")));
}

TEST_F(AnimalDocuments, NoToTheFirstQuestionWritesNothingAndKeepsTheOldDocument)
{
    writeBytes(rtfPath(), "old document");
    // The only answer is no, to the first question: the old file stays byte for byte, and the
    // window still closes.
    sp.yesNoAnswers = {false};
    EXPECT_TRUE(exportFromWindow());
    EXPECT_EQ(readBytes(rtfPath()), QByteArray("old document"));
    EXPECT_EQ(sp.messages(), QStringList{Confirm});
    EXPECT_TRUE(sp.callsOf("document").empty());
}

TEST_F(AnimalDocuments, FailedWriteShowsTheMessageAndLeavesTheOldDocumentWhole)
{
    writeBytes(rtfPath(), "old document");
    // Each failure must leave the old file as it was, show Confirm then the failure message, and
    // open nothing. The folder must hold only the document and the log, so no temporary file is
    // left behind.
    const auto expectFailureReported = [this](const char *how) {
        SCOPED_TRACE(how);
        EXPECT_TRUE(exportFromWindow());
        EXPECT_EQ(readBytes(rtfPath()), QByteArray("old document"));
        ASSERT_EQ(sp.messages(), (QStringList{Confirm, ExportFailed}));
        EXPECT_EQ(sp.callsOf("plain").size(), 1u);
        EXPECT_TRUE(sp.callsOf("document").empty());
        EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), (QStringList{RtfName, "Tavoren.log"}))
            << "no temporary file left; the failure traced";
        sp.clear();
    };
    {
        // The disk fills up half-way through the document.
        FileSizeLimit limit(1000);
        expectFailureReported("a write that stops half-way");
    }
    ReadOnlyFolder readOnly(sp.folder());
    // Skipped where the folder cannot be made read-only.
    if (!readOnly.ok())
        GTEST_SKIP() << "no way to make a folder read-only here";
    expectFailureReported("a read-only folder");
}

TEST_F(AnimalDocuments, SecondExportReplacesTheFirst)
{
    // Each export is confirmed with yes and its offer to open is declined with no.
    sp.yesNoAnswers = {true, false, true, false};
    EXPECT_TRUE(exportFromWindow());
    card.set("txtNome", QStringLiteral("Bobi"));
    EXPECT_TRUE(exportFromWindow());
    const QByteArray written = readBytes(rtfPath());
    // The second file must match the card's current text converted to Windows-1252, with no trace
    // of the first name and no second file in the folder.
    ExpectSameLines(RtfLines(written), RtfLines(ToCp1252(AnimalRtfText(&card))),
                    "the second document against the card's text");
    EXPECT_TRUE(written.contains("Nome:\\b0\\f1  \\f0 Bobi\\par"));
    EXPECT_FALSE(written.contains("Rex"));
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), QStringList{RtfName});
}

TEST_F(AnimalDocuments, OtherTagDoesNothingAndKeepsTheWindowOpen)
{
    // With a tag other than "cani", pressing the button shows nothing, writes nothing, and leaves
    // the window open.
    EXPECT_FALSE(exportFromWindow(QStringLiteral("clienti")));
    EXPECT_TRUE(sp.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(rtfPath()));
}

TEST_F(AnimalDocuments, CancelClosesWritingNothing)
{
    sp.onModal = [](QWidget *w) {
        // `static_cast` is used because the only modal window this test opens is the RTF window.
        QTest::mouseClick(static_cast<TfrmCreaRTF *>(w)->btnAnnulla, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    };
    OpenAnimalRtf(&card);
    EXPECT_EQ(sp.callsOf("modal").size(), 1u);
    EXPECT_TRUE(sp.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(rtfPath()));
}

class AnimalPrintout : public ::testing::Test {
protected:
    // The printout window for the card, shown as its opener shows it.
    std::unique_ptr<TfrmStampaCane> shownPrintout()
    {
        auto w = std::make_unique<TfrmStampaCane>(&card);
        w->setSource(&card);
        w->show();
        return w;
    }

    ScriptedPlatform sp;
    FakeCard card;
};

TEST_F(AnimalPrintout, PageHoldsTheValuesTrimmedAndTheFooter)
{
    // The temporary window lives until the end of this statement; `page` keeps only the prepared
    // report.
    const PreparedReport page = shownPrintout()->PrepareReport();
    ASSERT_EQ(page.pages.size(), 1u);
    EXPECT_EQ(page.name, QStringLiteral("Scheda Animale"));
    EXPECT_EQ(page.orientation, QPageLayout::Portrait);
    // Each printed edit shows its trimmed sample value exactly once.
    for (const QString &edit : PrintedEdits)
        EXPECT_EQ(page.texts(edit), QStringList{trimmedSample(edit)}) << edit.toStdString();
    EXPECT_EQ(page.texts("txtNome"), QStringList{QString::fromUtf8("Rex {Jr.} C:\\cani\\ Perché")});
    EXPECT_EQ(page.texts("txtCalce"), QStringList{"Stampa eseguita in data 10/12/2026 alle ore 10:30:15"});

    // No value of an edit left out of the page is printed anywhere.
    QStringList printed;
    // Gathers every text item on the page, so the check below can look for values that should not
    // be there.
    for (const PreparedItem &item : page.pages[0].items)
        if (const auto *t = std::get_if<PreparedText>(&item))
            printed << t->text;
    // Each sample is unique, so an unprinted edit's value appearing anywhere on the page means a
    // field leaked into the printout.
    for (const char *edit : CardEdits) {
        if (!PrintedEdits.count(QString::fromLatin1(edit))) {
            EXPECT_FALSE(printed.contains(trimmedSample(edit))) << edit;
        }
    }
    // The captions print as written.
    for (const char *caption : {"DATA NASCITA:", "SPECIE:", "INIZIO PROPRIETA':", "NOTE:", "ALIMENTAZIONE:"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(caption))) << caption;
}

TEST_F(AnimalPrintout, PrintsTheCardsPhotoOrThePlaceholder)
{
    // Each case builds a new window, so it reads the card's photo as it stands at that moment.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    for (const bool hasPhoto : {true, false}) {
        SCOPED_TRACE(hasPhoto ? "photo" : "no photo");
        if (hasPhoto)
            card.imgFoto->setPixmap(QPixmap::fromImage(photo));
        else
            card.imgFoto->clear();
        const auto window = shownPrintout();
        const PreparedReport page = window->PrepareReport();
        const PreparedPicture *picture = nullptr;
        for (const PreparedItem &item : page.pages[0].items)
            if (const auto *p = std::get_if<PreparedPicture>(&item); p && p->name == QLatin1String("imgLogo"))
                picture = p;
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->centred);
        // The picture named "imgLogo" is centred in a fixed rectangle, whether or not the card has
        // a photo.
        EXPECT_EQ(picture->rect, QRectF(11, 24, 188, 112));
        if (hasPhoto) {
            EXPECT_EQ(picture->picture.convertToFormat(QImage::Format_RGB32), photo);
        } else {
            EXPECT_FALSE(picture->picture.isNull());
            // Without a photo, the window's own `imgTemp` pixmap is printed instead.
            EXPECT_EQ(picture->picture, window->imgTemp->pixmap().toImage());
        }
    }
}

TEST_F(AnimalPrintout, ClosesAfterAPrintOrACancelAndStaysOpenAfterAFailedPrint)
{
    // One row per way of leaving the window: the button pressed, the print dialog's answer, and
    // the print system's refusal text, if any. The last three fields give the expected dialogs,
    // jobs, and whether the window closed.
    const struct {
        const char *what;
        const char *button;
        bool dialogAccepted;
        const char *refusal; // the print system's, when it refuses the job
        size_t printDialogs;
        size_t jobs;
        bool closed;
    } cases[] = {
        {"Annulla", "btnAnnulla", true, nullptr, 0, 0, true},
        {"a cancelled print dialog", "btnStampa", false, nullptr, 1, 0, true},
        {"a print", "btnStampa", true, nullptr, 1, 1, true},
        {"a job the print system refuses", "btnStampa", true, "The printer or class is not accepting jobs.", 1, 0,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded calls and jobs are reset each case, so the counts below cover only that
        // case.
        sp.clear();
        sp.jobs.clear();
        sp.printAnswers = {c.dialogAccepted};
        sp.jobRefusal = c.refusal ? QString::fromLatin1(c.refusal) : QString();
        bool closed = false;
        sp.onModal = [&](QWidget *w) {
            QTest::mouseClick(w->findChild<QPushButton *>(QString::fromLatin1(c.button)), Qt::LeftButton);
            closed = !w->isVisible();
        };
        OpenAnimalPrintout(&card);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(sp.callsOf("print").size(), c.printDialogs);
        EXPECT_EQ(sp.jobs.size(), c.jobs);
        // Only a refused job shows an error box, and only then does the window stay open.
        EXPECT_EQ(sp.callsOf("errorbox").size(), c.refusal ? 1u : 0u);
        if (c.jobs) {
            EXPECT_EQ(sp.jobs[0].title, "Scheda Animale");
        }
    }
}

class PhotoZoom : public ::testing::Test {
protected:
    ScriptedPlatform sp;
    FakeCard card;
};

// `PhotoArea` subtracts 60 from the screen's width and 90 from its height; for example, 1920x1080
// gives 1860x990. `fitToScreen` gives the panel that size, makes the photo fill it from its
// top-left corner, and centres the panel in the window.
TEST_F(PhotoZoom, PhotoAreaIsTheScreenLessSixtyByNinety)
{
    const struct {
        QSize screen;
        QSize area;
    } cases[] = {
        {{1920, 1080}, {1860, 990}},
        {{1024, 768}, {964, 678}},
        {{1366, 768}, {1306, 678}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfrmZoom::PhotoArea(c.screen), c.area);

    TfrmZoom zoom;
    zoom.resize(1920, 1040);
    zoom.fitToScreen({1920, 1080});
    EXPECT_EQ(zoom.panContainer->size(), QSize(1860, 990));
    EXPECT_EQ(zoom.imgFoto->geometry(), QRect(0, 0, 1860, 990));
    EXPECT_EQ(zoom.panContainer->geometry().center(), zoom.rect().center());
}

TEST_F(PhotoZoom, ShowsTheCardsPhotoWithItsProportionsAndAClickCloses)
{
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    card.imgFoto->setPixmap(QPixmap::fromImage(photo));
    for (const char *target : {"imgFoto", "panContainer"}) {
        SCOPED_TRACE(target);
        bool closed = false;
        sp.onModal = [&](QWidget *w) {
            auto *zoom = qobject_cast<TfrmZoom *>(w);
            ASSERT_NE(zoom, nullptr);
            EXPECT_TRUE(zoom->windowState() & Qt::WindowMaximized);
            const QSize area = TfrmZoom::PhotoArea(zoom->screen()->size());
            EXPECT_EQ(zoom->imgFoto->size(), area);
            const QPixmap shown = zoom->imgFoto->pixmap();
            ASSERT_FALSE(shown.isNull());
            // The photo keeps its 2:1 shape inside the area; in a 1860x990 area, for example,
            // 400x200 scales to 1860x930.
            EXPECT_EQ(shown.size(), QSize(400, 200).scaled(area, Qt::KeepAspectRatio));
            QWidget *clicked = zoom->findChild<QWidget *>(QString::fromLatin1(target));
            // The photo covers its panel: the panel is clicked at its own edge, outside the photo.
            if (clicked == zoom->panContainer)
                zoom->imgFoto->resize(area / 2);
            // The click lands 2 pixels inside the bottom-right corner of the target. Clicking
            // either the photo or its panel must close the window.
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(clicked->width() - 2, clicked->height() - 2));
            closed = !zoom->isVisible();
        };
        OpenPhotoZoom(&card);
        EXPECT_TRUE(closed);
    }
}

} // namespace

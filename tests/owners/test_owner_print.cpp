/*
 * Tests the printing of the owner card: the report that PrepareOwnerCard builds, printing on every
 * paper, PDF export with its success and failure paths, the print dialog and the preview. Each
 * fixture test gets a fresh TfrmClienti shown on screen and a ScriptedPlatform that records each
 * platform call by kind (question, document, errorbox, print, modal) and answers from scripted
 * lists such as yesNoAnswers and printAnswers. A test fills controls by object name through set,
 * clicks a command, then checks the recorded calls, the files in the program folder and the PDF's
 * text and metadata. One test reruns this same test program as a child process, from a folder
 * without the PDF module, to drive a test that otherwise skips itself.
 */
#include "common/ui/ControlText.h"
#include "common/ui/RecordCard.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportPreview.h"
#include "owners/Clienti.h"
#include "owners/OwnerPrint.h"
#include "owners/OwnerRecord.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/PaperChoices.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintedTexts.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <qpdf/QPDFObjectHandle.hh>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

// Compared whole against the recorded question text, so the two CR-LF pairs must match exactly.
const QString PdfQuestion =
    QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// The captions in the order the printed card lists them, the last one included.
// FillsTitleTrimmedLinesAndFooter compares the printed captions with this list, so adding,
// removing or moving a line on the card means changing it here too.
const QStringList Captions = {"Cognome e nome:",
                              "Data di nascita:",
                              "Comune di nascita:",
                              "Sesso:",
                              "Telefono preferenziale:",
                              "Indirizzo di residenza:",
                              "Comune di residenza:",
                              QString::fromUtf8("Modalità pagamento:"),
                              "Tel. casa:",
                              "Tel. ufficio:",
                              "Tel. cellulare:",
                              "Fax:",
                              "E-mail:",
                              "Codice fiscale:",
                              "Partita IVA:",
                              "Carta di credito:",
                              "IBAN:",
                              "Estremi documento:",
                              "Occupazione:",
                              "Titoli e qualifiche:",
                              "Animali posseduti attualmente:",
                              "Animali posseduti in passato:",
                              "Questioni in sospeso:",
                              "Note:"};

// Returns an empty array when the file cannot be opened, so a missing PDF fails the
// startsWith("%PDF") and content checks instead of throwing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An owner card on screen in its own program folder; nothing is ever saved.
class OwnerPrint : public ::testing::Test {
protected:
    // The card must be shown and active before QTest clicks reach its commands. An ASSERT failing
    // here stops the test before its body runs.
    void SetUp() override
    {
        card = std::make_unique<TfrmClienti>();
        card->show();
        ASSERT_TRUE(WaitActive(card.get()));
    }

    // Looks up each control by object name and writes to it through SetControlText, whatever kind
    // of control it is. The failure message carries the name, so a renamed control is reported by
    // name.
    void set(const std::map<QString, QString> &texts)
    {
        for (const auto &[name, text] : texts) {
            auto *control = card->findChild<QWidget *>(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            SetControlText(control, text);
        }
    }
    void click(ClickLabel *command) { QTest::mouseClick(command, Qt::LeftButton); }
    // The PDF's path inside the scripted platform's program folder.
    QString pdf() const { return sp.file("Proprietario.pdf"); }

    // Declared before card, so the card is destroyed first and the platform it reports to outlives
    // it.
    ScriptedPlatform sp;
    std::unique_ptr<TfrmClienti> card;
};

} // namespace

// Every line of the card down to its footer, on the paper chosen.
TEST_F(OwnerPrint, APrintedCardComesOutWholeOnEveryPaper)
{
    // Gives every txt edit a distinct text built from its own name, so that any line cut off on
    // some paper would show up.
    std::map<QString, QString> texts;
    for (QLineEdit *edit : card->findChildren<QLineEdit *>())
        if (edit->objectName().startsWith(QStringLiteral("txt")))
            texts[edit->objectName()] = QStringLiteral("Valore di ") + edit->objectName();
    set(texts);
    // Portrait layout; the click on the print command is repeated for each paper choice.
    ExpectWholeOnEveryPaper(sp, QPageLayout::Portrait, [&] { click(card->cmdStampa); });
    // No message box may appear on any of the papers.
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(OwnerPrint, FillsTitleTrimmedLinesAndFooter)
{
    // One scenario: the control texts to set and the printed value expected for each caption.
    struct Case {
        const char *what;
        std::map<QString, QString> texts;
        std::map<QString, QString> values; // expected values by caption; the others empty
    };
    // The expected values show how lines are built. Each part is trimmed, then birth town and
    // province are joined by one space (" Roma " and "RM" give "Roma RM"; both empty give " ").
    // The card line is "N. " + number + "  -  Scadenza: " + expiry, so " 4111 1111 " and " 12/28 "
    // give "N. 4111 1111  -  Scadenza: 12/28", and an empty card gives "N.   -  Scadenza: ".
    // txtCivile is set, but no caption carries its value.
    const std::vector<Case> cases = {
        {"empty card",
         {},
         {{"Comune di nascita:", " "}, {"Comune di residenza:", " "}, {"Carta di credito:", "N.   -  Scadenza: "}}},
        {"every field, with blanks around",
         {{"txtCliente", "  Bianchi Lucia "},
          {"txtDataNasc", " 01/02/1970"},
          {"txtComuneNasc", " Roma "},
          {"txtProvNasc", "RM"},
          {"txtSesso", "F "},
          {"txtRecapito", "\t333 1234567"},
          {"txtIndirizzoRes", "Via Po 3"},
          {"txtComuneRes", "Milano  "},
          {"txtProvRes", " MI"},
          {"txtCapRes", "20100"},
          {"txtEstremi", "Bonifico"},
          {"txtTelCasa", "02 111"},
          {"txtTelUff", "02 222"},
          {"txtTelCel", "333 333"},
          {"txtFax", "02 444"},
          {"txtEmail", "lucia@example.it"},
          {"txtCodFisc", "BNCLCU70B41H501X"},
          {"txtPartitaIva", "01234567890"},
          {"txtCarta", " 4111 1111 "},
          {"txtScadeCarta", " 12/28 "},
          {"txtIban", "IT60X0542811101000000123456"},
          {"txtDocumento", "CI AB123"},
          {"txtOccupazione", "Medico"},
          {"txtCivile", "Coniugata"},
          {"txtTitoli", "Dott.ssa"},
          {"txtCaniOra", "Fido [DATE]"},
          {"txtCaniPrima", "Rex"},
          {"txtQuestioni", "Nessuna"},
          {"txtNote", " Paga sempre "}},
         {{"Cognome e nome:", "Bianchi Lucia"},
          {"Data di nascita:", "01/02/1970"},
          {"Comune di nascita:", "Roma RM"},
          {"Sesso:", "F"},
          {"Telefono preferenziale:", "333 1234567"},
          {"Indirizzo di residenza:", "Via Po 3"},
          {"Comune di residenza:", "Milano MI"},
          {"Modalità pagamento:", "Bonifico"},
          {"Tel. casa:", "02 111"},
          {"Tel. ufficio:", "02 222"},
          {"Tel. cellulare:", "333 333"},
          {"Fax:", "02 444"},
          {"E-mail:", "lucia@example.it"},
          {"Codice fiscale:", "BNCLCU70B41H501X"},
          {"Partita IVA:", "01234567890"},
          {"Carta di credito:", "N. 4111 1111  -  Scadenza: 12/28"},
          {"IBAN:", "IT60X0542811101000000123456"},
          {"Estremi documento:", "CI AB123"},
          {"Occupazione:", "Medico"},
          {"Titoli e qualifiche:", "Dott.ssa"},
          {"Animali posseduti attualmente:", "Fido [DATE]"},
          {"Animali posseduti in passato:", "Rex"},
          {"Questioni in sospeso:", "Nessuna"},
          {"Note:", "Paga sempre"}}},
        {"town without province, expiry without card",
         {{"txtComuneNasc", "Roma"}, {"txtProvRes", "TO"}, {"txtScadeCarta", "01/30"}},
         {{"Comune di nascita:", "Roma "},
          {"Comune di residenza:", " TO"},
          {"Carta di credito:", "N.   -  Scadenza: 01/30"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The third case expects every field it does not set to print empty, so the card is
        // cleared before each case.
        card->card->clear();
        set(c.texts);

        // Builds the report without printing it; that is why no platform call (checked below) and
        // no archive file are expected.
        const PreparedReport report = PrepareOwnerCard(*card);

        ASSERT_EQ(report.pages.size(), 1u);
        EXPECT_EQ(report.texts("txtTitolo"), QStringList{"SCHEDA ANAGRAFICA PROPRIETARIO"});
        // Every caption in its order, the last included; each value found by its caption.
        const QList<CardLine> printed = PrintedCardLines(report);
        QStringList captions;
        for (const CardLine &line : printed) {
            captions << line.caption;
            const auto value = c.values.find(line.caption);
            // A caption missing from the case's map must print an empty value.
            EXPECT_EQ(line.value, value == c.values.end() ? QString() : value->second) << line.caption.toStdString();
        }
        EXPECT_EQ(captions, Captions);
        // The loop above only visits printed captions, so this catches an expected caption that
        // was mistyped or never printed.
        for (const auto &[caption, value] : c.values)
            EXPECT_TRUE(captions.contains(caption)) << caption.toStdString();
        EXPECT_EQ(report.texts("txtCalce"), QStringList{"Stampa eseguita in data 10/12/2026 alle ore 10:30:15"});
        EXPECT_EQ(report.pdfInfo.title, "Scheda informativa");
    }
    // The empty calls list also proves no message box appeared for any case.
    EXPECT_TRUE(sp.calls.empty());
    EXPECT_FALSE(QFileInfo::exists(sp.file(OwnerArchiveName))) << "the printout must not touch the archive";
}

TEST_F(OwnerPrint, PdfIsWrittenThenOfferedForOpening)
{
    // The document call gets the path wrapped in double quotes.
    const QString target = "\"" + sp.folder() + "Proprietario.pdf\"";
    set({{"txtCliente", "Bianchi Lucia"}});
    // No to the open question, so the only call is the question itself.
    sp.yesNoAnswers = {false};
    click(card->cmdPDF);

    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "question");
    EXPECT_EQ(sp.calls[0].text, PdfQuestion);
    // The file must exist and begin with the PDF header before the question is asked a second
    // time.
    ASSERT_TRUE(readFile(pdf()).startsWith("%PDF"));

    // A second owner replaces the first in the same file, and Yes opens it.
    sp.clear();
    set({{"txtCliente", "Verdi Carlo"}});
    // Yes this time: a document call follows the question and carries the quoted path.
    sp.yesNoAnswers = {true};
    click(card->cmdPDF);

    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[0].kind, "question");
    EXPECT_EQ(sp.calls[1].kind, "document");
    EXPECT_EQ(sp.calls[1].text, target);
    EXPECT_FALSE(QFileInfo::exists(sp.file(OwnerArchiveName)));
    // PdfText returns nothing when pdftotext is missing; the test then skips instead of failing.
    const QString words = PdfText(pdf()).simplified();
    if (words.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(words.contains("SCHEDA ANAGRAFICA PROPRIETARIO"));
    EXPECT_TRUE(words.contains("Cognome e nome: Verdi Carlo"));
    // The first owner's name being gone shows the file was replaced, not appended to.
    EXPECT_FALSE(words.contains("Bianchi"));
    EXPECT_TRUE(words.contains("Stampa eseguita in data 10/12/2026 alle ore 10:30:15"));
}

// Reads the PDF's Info dictionary straight from the file with qpdf.
TEST_F(OwnerPrint, PdfNamesTheMakerAsAuthorAndCreator)
{
    set({{"txtCliente", "Bianchi Lucia"}});
    sp.yesNoAnswers = {false};
    click(card->cmdPDF);

    QPDF document;
    // Keeps qpdf warnings out of the test output; only the dictionary values matter.
    document.setSuppressWarnings(true);
    document.processFile(QFile::encodeName(pdf()).constData());
    // The document information dictionary hangs from the trailer's /Info key.
    QPDFObjectHandle info = document.getTrailer().getKey("/Info");
    ASSERT_TRUE(info.isDictionary());
    EXPECT_EQ(info.getKey("/Author").getUTF8Value(), "Orsanti");
    EXPECT_EQ(info.getKey("/Creator").getUTF8Value(), "Orsanti");
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Scheda informativa");
    EXPECT_EQ(info.getKey("/Subject").getUTF8Value(), "Scheda informativa");
    // Written through a temporary file that is gone once the file is in place.
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Proprietario.pdf"});
}

// A PDF already present and a folder that cannot be written: the export must fail without touching
// the file.
TEST_F(OwnerPrint, PdfThatCannotBeWrittenShowsTheErrorBoxAndAsksNothing)
{
    {
        // Written in its own scope so the file is closed before the folder is made read-only.
        QFile old(pdf());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("held by a viewer");
    }
    ReadOnlyFolder readOnly(sp.folder());
    // Where the folder cannot be made read-only the failure cannot happen, so the test skips.
    if (!readOnly.ok())
        GTEST_SKIP() << "the program folder cannot be made read-only here";

    // No answers are scripted: a question asked here would show up as a second call.
    click(card->cmdPDF);

    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "errorbox");
    EXPECT_TRUE(sp.calls[0].text.contains("Proprietario.pdf")) << sp.calls[0].text.toStdString();
    // The old content survives byte for byte.
    EXPECT_EQ(readFile(pdf()), "held by a viewer");
}

namespace {

// Set for the process of the test below that runs the PDF command without its module.
const char WithoutModuleVariable[] = "TAVOREN_WITHOUT_PDF_MODULE";

} // namespace

// Runs for real only in the child process started by
// PdfFailsThroughItsGuardWhereItsModuleIsMissing, which sets the variable. In the normal run it
// skips and names that test.
TEST_F(OwnerPrint, PdfWithoutItsModuleShowsTheErrorBoxAndWritesNothing)
{
    if (!qEnvironmentVariableIsSet(WithoutModuleVariable))
        GTEST_SKIP() << "run by OwnerPrint.PdfFailsThroughItsGuardWhereItsModuleIsMissing";
    // Makes sure the module really is absent beside the running program, otherwise the test would
    // prove nothing.
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + "/tavoren_pdf.so"));

    click(card->cmdPDF);

    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "errorbox");
    // The box names the module, as the log does, instead of an open document.
    EXPECT_EQ(sp.calls[0].text,
              SharedMessage::ModuleFailure("Attenzione: il sistema non permette di creare il file Proprietario.pdf.",
                                           "tavoren_pdf.so"));
    // No PDF file may exist, not even a partial one.
    EXPECT_FALSE(QFile::exists(pdf()));
    // The log line names the module; the text after the colon is whatever reason the loader gave.
    EXPECT_TRUE(readFile(sp.file("Tavoren.log")).contains("cannot load the module tavoren_pdf.so: "));
}

TEST(OwnerPrintModule, PdfFailsThroughItsGuardWhereItsModuleIsMissing)
{
    // The tests' program started from a folder without "tavoren_pdf.so" beside it: a hard link to
    // it where the file system allows, a copy elsewhere.
    QTemporaryDir folder;
    // Without a valid temporary folder there is nowhere to place the program.
    ASSERT_TRUE(folder.isValid());
    const QString self = QCoreApplication::applicationFilePath();
    const QString program = folder.filePath(QFileInfo(self).fileName());
    // link fails, for example, across file systems; the copy is the fallback.
    if (::link(QFile::encodeName(self).constData(), QFile::encodeName(program).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(self, program));
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the whole environment plus the variable that lets the guarded test run.
    env.insert(QString::fromLatin1(WithoutModuleVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Standard error is merged into standard output, so a failure message from either shows up in
    // the assertions below.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs only the guarded test, in the program placed in the temporary folder.
    child.start(program,
                {QStringLiteral("--gtest_filter=OwnerPrint.PdfWithoutItsModuleShowsTheErrorBoxAndWritesNothing")});
    // Waits up to 100 seconds; false on timeout or if the process fails to start.
    ASSERT_TRUE(child.waitForFinished(100000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 alone would also hold if the child had skipped the test, so the output must
    // report one test passed and none skipped.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test") && !output.contains("SKIPPED")) << output.toStdString();
}

TEST_F(OwnerPrint, CancelledPrintDialogPrintsNothingAndSaysNothing)
{
    // The print dialog is cancelled.
    sp.printAnswers = {false};
    click(card->cmdStampa);

    // Only the dialog call: no error box and no message.
    ASSERT_EQ(sp.calls.size(), 1u);
    EXPECT_EQ(sp.calls[0].kind, "print");
    // Cancelling leaves no file at all in the program folder.
    EXPECT_EQ(QDir(sp.folder()).entryList(QDir::Files), QStringList{});
}

TEST_F(OwnerPrint, PreviewShowsTheOnePageAndPrintsFromThere)
{
    set({{"txtCliente", "Bianchi Lucia"}});
    // Cancels the print dialog opened from inside the preview.
    sp.printAnswers = {false};
    // Stays -1 if the preview never reaches the callback.
    int pages = -1;
    // Called when the preview is shown modally. It records the page count, checks the zoom, then
    // triggers print and close so the modal call can return.
    sp.onModal = [&](QWidget *w) {
        auto *preview = qobject_cast<ReportPreview *>(w);
        ASSERT_NE(preview, nullptr);
        pages = preview->preview->pageCount();
        EXPECT_DOUBLE_EQ(preview->preview->zoomFactor(), 1.0);
        preview->actStampa->trigger();
        preview->actChiudi->trigger();
    };

    click(card->cmdAnteprima);

    EXPECT_EQ(pages, 1);
    ASSERT_EQ(sp.calls.size(), 2u);
    EXPECT_EQ(sp.calls[0].kind, "modal");
    EXPECT_EQ(sp.calls[1].kind, "print");
    // Previewing and printing leave the card's text as it was.
    EXPECT_EQ(card->txtCliente->text(), "Bianchi Lucia");
}

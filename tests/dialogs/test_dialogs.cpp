/*
 * Drives the date picker, the certificate numbering dialog and the attach-files dialog as cards
 * use them. Each fixture owns a ScriptedPlatform, which records message boxes, file dialogs, modal
 * runs and busy-cursor changes, answers questions and file choices from queues the test fills, and
 * supplies the program folder. FakeCard plays the card that the dialogs write into. Tests that go
 * through a card command let ModalWatch drive the dialog inside the modal hook and then check that
 * it was destroyed; the others show a dialog directly and click its buttons. The attach tests go
 * on to links, special files, failed writes and folders changed during a copy, checking that
 * nothing lands outside the attachment folder and that a slot names only a file that is really
 * there.
 */
#include "common/BusyWork.h"
#include "common/Files.h"
#include "common/IniFile.h"
#include "common/Log.h"
#include "common/ui/Widgets.h"
#include "owners/Clienti.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Calendario.h"
#include "dialogs/NumerazioneDoc.h"
#include "animals/Cani.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FocusAwayAndBack.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Failures print texts as texts.

namespace {

// A card as the dialogs see it: a window owning the controls that they write into.
struct FakeCard : QWidget {
    // The card's date field, which the date picker writes into when its tag leads here.
    QLineEdit *txtData = new QLineEdit(this);
    // Three attachment file-name labels and three description labels, one pair for each of the
    // dialog's three slots. All are children of the card and are deleted with it.
    std::array<QLabel *, 3> lblFile{new QLabel(this), new QLabel(this), new QLabel(this)};
    std::array<QLabel *, 3> lblDesc{new QLabel(this), new QLabel(this), new QLabel(this)};
};

// Runs `drive` on the window shown modally and reports whether it was destroyed afterwards.
struct ModalWatch {
    // Turns null when the watched window is deleted, so a null value after the command means the
    // dialog was destroyed after use.
    QPointer<QWidget> shown;
    void install(ScriptedPlatform &sp, std::function<void(QWidget *)> drive)
    {
        // The hook keeps a pointer to this watch, so the watch must outlive every modal run it
        // handles. Each test installs a new watch before each command.
        sp.onModal = [this, drive](QWidget *w) {
            shown = w;
            drive(w);
        };
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Date picker

namespace {

// Lets the captureless registration lambda reach the current fixture's date edit. Being a
// QPointer, it reads null if that edit has been deleted.
QPointer<QLineEdit> sanitaryDateEdit;

class DatePicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        sanitaryDateEdit = card.txtData;
        // Registers the tag with a function that returns the edit the picked date goes into; the
        // picker looks the edit up only when "Importa" is pressed.
        RegisterDateTarget(QStringLiteral("certificato_sanitario_data"), [] { return sanitaryDateEdit.data(); });
        // A card that is registered but does not exist.
        RegisterDateTarget(QStringLiteral("certificato_malattia_data"), [] { return nullptr; });
        // A known earlier date, so that any write to the card shows up as a change.
        card.txtData->setText(QStringLiteral("15/03/2020"));
    }
    // Clears the global so that no later test can reach this fixture's card after it is destroyed.
    void TearDown() override { sanitaryDateEdit = nullptr; }

    ScriptedPlatform sp;
    FakeCard card;
};

} // namespace

TEST_F(DatePicker, ImportWritesTheCalendarDateIntoTheCardAndCloses)
{
    struct Case {
        QDate picked;
        QString expected;
    } cases[] = {
        {QDate(), "10/12/2026"},           // pressed at once: today from the platform
        {QDate(2027, 1, 5), "05/01/2027"}, // another day picked
    };
    for (const Case &c : cases) {
        ModalWatch modal;
        modal.install(sp, [&](QWidget *w) {
            auto *picker = qobject_cast<TfrmCalendario *>(w);
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->parentWidget(), &card);
            // The tag travels inside the picker's lblMemory label; Importa compares it with the
            // registered tags.
            EXPECT_EQ(picker->lblMemory->text(), "certificato_sanitario_data");
            // The calendar opens on the platform's today, not the system clock, so the expected
            // text is fixed.
            EXPECT_EQ(picker->calAppuntamenti->selectedDate(), sp.todayValue);
            if (c.picked.isValid())
                picker->calAppuntamenti->setSelectedDate(c.picked);
            picker->btnImportaData->click();
            // A successful import closes the picker itself, before the modal hook returns.
            EXPECT_FALSE(picker->isVisible());
        });
        OpenDatePicker(&card, QStringLiteral("certificato_sanitario_data"));
        EXPECT_EQ(card.txtData->text(), c.expected);
        EXPECT_EQ(modal.shown, nullptr) << "the picker is destroyed after use";
    }
}

TEST_F(DatePicker, TagsAreComparedExactlyAndAMismatchWritesNothing)
{
    // Every tag that fails to match exactly, whether through blanks, letter case, no registration,
    // a missing card or emptiness, must leave the card as it was.
    const QString tags[] = {
        "certificato_sanitario_data ", // not trimmed
        " certificato_sanitario_data",
        "Certificato_sanitario_data",   // letter case counts
        "certificato_inesistente_data", // no card registered
        "certificato_malattia_data",    // registered, but the card does not exist
        "",
    };
    for (const QString &tag : tags) {
        // Built directly, not through OpenDatePicker, so nothing modal runs and the picker stays
        // open after a failed import and can be clicked again.
        TfrmCalendario picker(&card);
        picker.lblMemory->setText(tag);
        picker.show();
        picker.btnImportaData->click();
        EXPECT_EQ(card.txtData->text(), "15/03/2020") << tag.toStdString();
        // A tag with no target keeps the picker open; only Annulla closes it then.
        EXPECT_TRUE(picker.isVisible()) << tag.toStdString();
        picker.btnAnnulla->click();
        EXPECT_FALSE(picker.isVisible());
    }
    EXPECT_EQ(card.txtData->text(), "15/03/2020");

    // The tag of a card never opened creates the card and fills its date.
    ASSERT_FALSE(frmCertificato_Vaccinazione.exists());
    TfrmCalendario picker(&card);
    picker.lblMemory->setText(QStringLiteral("certificato_vaccinazione_data"));
    picker.show();
    picker.btnImportaData->click();
    ASSERT_TRUE(frmCertificato_Vaccinazione.exists());
    // The date landed in the new card's "Data" edit, and again it is the platform's today, since
    // nothing was picked.
    EXPECT_EQ(frmCertificato_Vaccinazione->edit(QStringLiteral("Data"))->text(), "10/12/2026");
    EXPECT_FALSE(picker.isVisible());
    // Destroyed again so that later tests start without that card.
    frmCertificato_Vaccinazione.destroy();
}

// ---------------------------------------------------------------------------------------------
// Certificate numbering

namespace {

// One certificate kind: the tag a card passes, its settings section, the dialog caption, and the
// start stored in the test settings.
struct NumberingRow {
    QString tag, section, caption, stored;
};

// Each row stores a different start, so that a value read from or written to the wrong section is
// caught.
const NumberingRow NumberingRows[] = {
    {"certificato_sanitario", "Numerazione Certificati Sanitari", " Numerazione certificati sanitari", "11"},
    {"certificato_vaccinazione", "Numerazione Certificati Vaccinazione", " Numerazione certificati vaccinazione", "12"},
    {"certificato_movimento", "Numerazione Certificati Movimento", " Numerazione certificati movimento", "13"},
    {"certificato_malattia", "Numerazione Certificati Malattia", " Numerazione certificati malattia", "14"},
    {"certificato_decesso", "Numerazione Certificati Decesso", " Numerazione certificati decesso", "15"},
    {"autorizzazione_eutanasia", "Numerazione Autorizzazioni Eutanasia", " Numerazione autorizzazioni eutanasia", "16"},
    {"consenso_intervento", "Numerazione Consensi Interventi", " Numerazione consensi interventi", "17"},
};

// A settings file with every numbering section and lines of other windows around them.
QByteArray NumberingSettings()
{
    // An "Inizio" key in an unrelated section, comment lines and CR LF endings, so a write to the
    // wrong section or a rewrite of the whole file changes the bytes.
    QByteArray bytes = "; impostazioni\r\n[Modulo Privacy]\r\nInizio=99\r\nTitolare=Studio\r\n";
    for (const NumberingRow &row : NumberingRows)
        bytes += "[" + row.section.toLatin1() + "]\r\nInizio=" + row.stored.toLatin1() + "\r\n";
    return bytes + "[Altro]\r\nChiave=valore\r\n";
}

class Numbering : public ::testing::Test {
protected:
    // The settings file lives in the platform's program folder.
    QString ini() const { return sp.file(QStringLiteral("Tavoren.ini")); }
    // A dialog as a card leaves it before showing it.
    std::unique_ptr<TfrmNumerazioneDoc> shown(const QString &tag)
    {
        // Parented to the card and shown directly rather than modally, so the test can click it
        // and inspect it afterwards.
        auto dialog = std::make_unique<TfrmNumerazioneDoc>(&card);
        dialog->lblMemory->setText(tag);
        dialog->show();
        EXPECT_TRUE(WaitActive(dialog.get()));
        return dialog;
    }

    ScriptedPlatform sp;
    FakeCard card;
};

} // namespace

TEST_F(Numbering, EachTagReadsAndWritesItsOwnSection)
{
    for (const NumberingRow &row : NumberingRows) {
        // Rewritten for each row, because the previous row changed its own start to 250.
        writeBytes(ini(), NumberingSettings());
        ModalWatch modal;
        modal.install(sp, [&](QWidget *w) {
            auto *dialog = qobject_cast<TfrmNumerazioneDoc *>(w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), &card);
            EXPECT_EQ(dialog->windowTitle(), row.caption);
            EXPECT_EQ(dialog->txtInizio->text(), row.stored);
            ASSERT_TRUE(WaitActive(dialog));
            EXPECT_EQ(QApplication::focusWidget(), dialog->txtInizio);
            EXPECT_TRUE(dialog->effInizio->isVisible());
            // Blanks around the number are allowed; the file must end up holding just 250.
            dialog->txtInizio->setText(QStringLiteral(" 250 "));
            dialog->btnApplica->click();
            EXPECT_FALSE(dialog->isVisible());
        });
        // The tag is trimmed before it is looked up.
        OpenNumberingDialog(&card, QStringLiteral("  ") + row.tag + QStringLiteral(" "));
        EXPECT_EQ(modal.shown, nullptr);
        QByteArray expected = NumberingSettings();
        // The stored starts are unique, so this single replacement gives the expected file: the
        // same bytes except the one key of this row's section.
        expected.replace("Inizio=" + row.stored.toLatin1(), "Inizio=250");
        EXPECT_EQ(readBytes(ini()), expected) << row.tag.toStdString();
    }
}

TEST_F(Numbering, MissingOrEmptyNumberShowsOneAndUnknownTagWritesNothing)
{
    struct Case {
        QByteArray settings;
        QString tag;
    } cases[] = {
        {QByteArray(), "certificato_decesso"},                                       // no file
        {"[Altro]\r\nInizio=5\r\n", "certificato_decesso"},                          // no section
        {"[Numerazione Certificati Decesso]\r\nInizio=\r\n", "certificato_decesso"}, // empty key
        {"[Numerazione Certificati Decesso]\r\nInizio=   \r\n", "certificato_decesso"},
        {"[Numerazione Certificati Decesso]\r\nInizio=8\r\n", "fatture"}, // tag of no certificate
    };
    for (const Case &c : cases) {
        // Starts every case without a file, so the first case really has none.
        QFile::remove(ini());
        if (!c.settings.isNull())
            writeBytes(ini(), c.settings);
        auto dialog = shown(c.tag);
        // A missing file, a missing section, an empty key or a blank key all show 1, and so does a
        // tag of no certificate.
        EXPECT_EQ(dialog->txtInizio->text(), "1") << c.settings.toStdString();
        if (c.tag == "fatture") {
            dialog->btnApplica->click();
            EXPECT_FALSE(dialog->isVisible());
            // An unknown tag still lets Apply close the dialog, but the file keeps its exact
            // bytes.
            EXPECT_EQ(readBytes(ini()), c.settings);
        }
    }
}

TEST_F(Numbering, LeavingTheEditMakesAWholeNumber)
{
    struct Case {
        QString text, expected;
    } cases[] = {
        {"00", "0"},
        {"007", "7"},
        {"", "1"},
        {"   ", "1"},
        {"99999", "99999"},
        // Texts put in by the program are not filtered, so they can hold anything.
        {"2,5", "3"},
        {"2,4", "2"},
        {"2,49995", "2"}, // rounded once, straight to a whole number
        {"1E3", "1000"},
        {" 12 ", "12"},
        {"abc", "1"},
        {"1.5", "1"},
    };
    auto dialog = shown(QStringLiteral("certificato_malattia"));
    for (const Case &c : cases) {
        // Focus enters the edit, then moving it to Annulla triggers the handling for leaving it.
        dialog->txtInizio->setFocus();
        ASSERT_TRUE(dialog->txtInizio->hasFocus());
        dialog->txtInizio->setText(c.text);
        dialog->btnAnnulla->setFocus();
        // Commas read as decimal separators and round half up: "2,5" gives 3 and "2,4" gives 2.
        // "2,49995" gives 2 because it is rounded only once, never first to "2,5". "1E3" reads as
        // 1000. "1.5" is not read as a number, so like "abc" it gives 1.
        EXPECT_EQ(dialog->txtInizio->text(), c.expected) << c.text.toStdString();
        // effInizio shows while the edit has focus (see the first numbering test) and is hidden
        // once the focus leaves.
        EXPECT_FALSE(dialog->effInizio->isVisible());
    }
}

// A start being typed stays as typed while the focus is away (another window, the edit's menu): an
// edit emptied for a new start does not become 1 meanwhile, under the caret.
TEST_F(Numbering, AStartBeingTypedStaysAsTypedWhileTheFocusIsAway)
{
    auto dialog = shown(QStringLiteral("certificato_malattia"));
    // The edit is emptied and "25" typed while focus leaves and returns; the last argument is the
    // text that must remain, so the empty edit was never replaced by 1 on the way.
    ExpectTypingKeptWhileTheFocusIsAway(
        dialog->txtInizio, "", "25", [&] { dialog->btnAnnulla->setFocus(); }, "25");
}

TEST_F(Numbering, AStoredStartIsRoundedOnceWhenApplied)
{
    const struct {
        const char *stored, *written;
    } cases[] = {{"2,49995", "2"}, {"2,5", "3"}};
    for (const auto &c : cases) {
        // Written straight into the file, so the dialog loads a decimal it would not produce
        // itself.
        IniWriteString(ini(), "Numerazione Certificati Malattia", "Inizio", c.stored);
        auto dialog = shown(QStringLiteral("certificato_malattia"));
        // Loading shows the stored text unchanged; the rounding happens only when Apply writes it.
        EXPECT_EQ(dialog->txtInizio->text(), c.stored);
        QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(IniReadString(ini(), "Numerazione Certificati Malattia", "Inizio"), c.written) << c.stored;
    }
}

TEST_F(Numbering, TypedNumberIsNormalisedBeforeApplyWritesIt)
{
    writeBytes(ini(), NumberingSettings());
    auto dialog = shown(QStringLiteral("certificato_malattia"));
    dialog->txtInizio->selectAll();
    // The selection is replaced, so the edit holds exactly "007".
    QTest::keyClicks(dialog->txtInizio, "007");
    QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniReadString(ini(), "Numerazione Certificati Malattia", "Inizio"), "7");
}

TEST_F(Numbering, TypingTakesFiveDigitsAndEnterOnlyMovesToApply)
{
    writeBytes(ini(), NumberingSettings());
    auto dialog = shown(QStringLiteral("certificato_sanitario"));
    dialog->txtInizio->clear();
    // Only digits are taken, five at most: "1", "2", "3", then "4" and "5" of "4567".
    QTest::keyClicks(dialog->txtInizio, "1a2 b-3,4567");
    EXPECT_EQ(dialog->txtInizio->text(), "12345");
    QTest::keyClick(dialog->txtInizio, Qt::Key_Backspace);
    EXPECT_EQ(dialog->txtInizio->text(), "1234");

    QTest::keyClick(dialog->txtInizio, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->btnApplica);
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the edit presses no button";
    // The file still holds the stored 11: moving the focus wrote nothing.
    EXPECT_EQ(IniReadString(ini(), "Numerazione Certificati Sanitari", "Inizio"), "11");
    // Enter on the focused button presses it.
    QTest::keyClick(dialog->btnApplica, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniReadString(ini(), "Numerazione Certificati Sanitari", "Inizio"), "1234");
}

TEST_F(Numbering, CancelWritesNothing)
{
    writeBytes(ini(), NumberingSettings());
    auto dialog = shown(QStringLiteral("certificato_sanitario"));
    dialog->txtInizio->setText(QStringLiteral("300"));
    QTest::mouseClick(dialog->btnAnnulla, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Annulla leaves the file byte for byte as it was, even though the edit held a new start.
    EXPECT_EQ(readBytes(ini()), NumberingSettings());
}

TEST_F(Numbering, FailedWriteReachesTheErrorBoxAndTheDialogStays)
{
    writeBytes(ini(), NumberingSettings());
    auto dialog = shown(QStringLiteral("certificato_movimento"));
    dialog->txtInizio->setText(QStringLiteral("40"));
    // The settings file's folder is made read-only, so Apply's write fails. The test is skipped
    // where a read-only folder cannot be made.
    ReadOnlyFolder readOnly(sp.folder());
    if (!readOnly.ok())
        GTEST_SKIP() << "no read-only folder here";
    // Clears the calls recorded so far, so only Apply's calls are counted.
    sp.clear();
    dialog->btnApplica->click();
    const auto boxes = sp.callsOf("errorbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].text.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    // The failed write leaves the earlier file intact and the dialog open for another try.
    EXPECT_EQ(readBytes(ini()), NumberingSettings());
}

// ---------------------------------------------------------------------------------------------
// Attach files

TEST(AttachmentName, KeepsTheFileNamePartInTheCodePage)
{
    struct Case {
        QString text, expected;
    } cases[] = {
        {"referto.pdf", "referto.pdf"},
        {"  referto.pdf  ", "referto.pdf"},
        {"/home/studio/referto.pdf", "referto.pdf"},
        {"../x", "x"},
        {"C:\\a\\b.pdf", "b.pdf"},
        {"..", ""},
        {"cartella/", ""},
        {QStringLiteral("fattura€ 2024.pdf"), QStringLiteral("fattura€ 2024.pdf")},
        {QStringLiteral("Ωmega βeta.pdf"), "_mega _eta.pdf"},
        {QStringLiteral("cane 🐕.jpg"), "cane _.jpg"}, // one character, two halves: one "_"
        {QString(260, u'a'), QString(250, u'a')},
        {QString(249, u'a') + QStringLiteral(" b"), QString(249, u'a')}, // no blank left at the cut
    };
    // The name is trimmed and stripped of any path with either slash or backslash, so ".." and a
    // trailing slash leave nothing. Characters outside the code page become "_", one per character
    // even when it is two UTF-16 halves, while "€" is kept. The result is cut to 250 characters:
    // 249 "a", a blank and "b" is 251; the cut leaves a trailing blank, which is dropped, giving
    // 249.
    for (const Case &c : cases)
        EXPECT_EQ(AttachmentFileName(c.text), c.expected) << c.text.toStdString();
}

namespace {

class AttachFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog has no parent and is shown directly, so each test clicks its buttons without
        // a modal run.
        dialog = std::make_unique<TfrmAllegaCartella>();
        dialog->show();
    }

    // The attachment folder inside the platform's program folder, with a trailing slash.
    QString folder() const { return sp.folder() + QStringLiteral("Documenti_Allegati/"); }
    // A file outside the program folder, as the user picks it.
    QString source(const QString &name, const QByteArray &bytes)
    {
        // Written into a temporary folder outside the program folder, so every copy really crosses
        // folders.
        const QString path = elsewhere.path() + u'/' + name;
        writeBytes(path, bytes);
        return path;
    }
    // Hidden files are listed too, so a temporary file left behind by a copy would show up.
    QStringList folderEntries() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }
    // The warning over a file that could not be copied into the folder.
    static QString notAttached(const QString &name)
    {
        return QString::fromUtf8("Attenzione: non è stato possibile copiare il file \"%1\" nella cartella dei "
                                 "documenti allegati, perciò il file non è stato allegato.\n\r\n\rAccertarsi che il "
                                 "file sia leggibile e che nella cartella del programma ci siano spazio sufficiente e "
                                 "il permesso di scrittura.")
            .arg(name);
    }

    ScriptedPlatform sp;
    QTemporaryDir elsewhere;
    std::unique_ptr<TfrmAllegaCartella> dialog;
};

} // namespace

TEST_F(AttachFiles, BrowseCopiesTheFileAndPutsItsBareNameInTheSlot)
{
    struct Slot {
        QPushButton *browse;
        QLineEdit *file;
        QPushButton *open;
    } slots_[] = {
        {dialog->btnSfoglia01, dialog->txtFile01, dialog->btnApri01},
        {dialog->btnSfoglia02, dialog->txtFile02, dialog->btnApri02},
        {dialog->btnSfoglia03, dialog->txtFile03, dialog->btnApri03},
    };
    int n = 0;
    for (const Slot &s : slots_) {
        ++n;
        const QString name = QStringLiteral("referto %1.pdf").arg(n);
        // Each slot's file has its own size and fill byte, so a copy landing in the wrong file is
        // caught.
        const QByteArray bytes = QByteArray("%PDF-") + QByteArray(5000 * n, char('0' + n));
        // Apri stays disabled until the slot holds a name.
        EXPECT_FALSE(s.open->isEnabled());
        sp.clear();
        // The next file dialog answers with this path.
        sp.fileNames = {source(name, bytes)};
        s.browse->click();
        ASSERT_EQ(sp.callsOf("open").size(), 1u);
        EXPECT_EQ(sp.callsOf("open")[0].text, "Selezionare il file da allegare:");
        EXPECT_EQ(sp.fileFilters, QStringList{"Tutti i file (*.*)"});
        EXPECT_EQ(s.file->text(), name);
        EXPECT_TRUE(s.open->isEnabled());
        // The copy keeps the bare name and exactly the source's bytes.
        EXPECT_EQ(readBytes(folder() + name), bytes);
        EXPECT_TRUE(sp.messages().isEmpty());
    }
    EXPECT_EQ(folderEntries(), QStringList({"referto 1.pdf", "referto 2.pdf", "referto 3.pdf"}));
}

TEST_F(AttachFiles, AnExistingNameIsReplacedOnlyAfterYes)
{
    const QString question = QStringLiteral(
        "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
        "Si vuole sovrascrivere il file esistente?");
    struct Case {
        bool answer;
        QByteArray expected;
    } cases[] = {{false, "vecchio"}, {true, "nuovo"}};
    for (const Case &c : cases) {
        QDir().mkpath(folder());
        writeBytes(folder() + "esame.pdf", "vecchio");
        // A different earlier name, so the slot's change to "esame.pdf" is visible.
        dialog->txtFile02->setText(QStringLiteral("altro.pdf"));
        sp.clear();
        sp.yesNoAnswers = {c.answer};
        sp.fileNames = {source("esame.pdf", "nuovo")};
        dialog->btnSfoglia02->click();
        EXPECT_EQ(sp.messages(), QStringList{question});
        EXPECT_EQ(dialog->txtFile02->text(), "esame.pdf");
        EXPECT_EQ(readBytes(folder() + "esame.pdf"), c.expected);
        // Replacing or not, the folder ends with the single file: no second copy under another
        // name.
        EXPECT_EQ(folderEntries(), QStringList{"esame.pdf"});
    }
}

TEST_F(AttachFiles, CancelledChoiceLeavesSlotAndFolder)
{
    dialog->txtFile01->setText(QStringLiteral("vecchio.pdf"));
    // An empty answer list is a cancelled file dialog.
    sp.fileNames.clear();
    dialog->btnSfoglia01->click();
    EXPECT_EQ(dialog->txtFile01->text(), "vecchio.pdf");
    // A cancel changes nothing and does not even create the attachment folder.
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(AttachFiles, AFileChosenInTheFolderItselfIsKept)
{
    QDir().mkpath(folder());
    writeBytes(folder() + "radiografia.jpg", "immagine");
    sp.fileNames = {folder() + "radiografia.jpg"};
    dialog->btnSfoglia03->click();
    EXPECT_EQ(dialog->txtFile03->text(), "radiografia.jpg");
    EXPECT_EQ(readBytes(folder() + "radiografia.jpg"), "immagine");
    // A file picked from inside the attachment folder is already there: no copy is made and no
    // question is asked.
    EXPECT_TRUE(sp.messages().isEmpty()) << "nothing to replace, nothing asked";
    EXPECT_EQ(folderEntries(), QStringList{"radiografia.jpg"});
}

TEST_F(AttachFiles, ANameOutsideTheCodePageIsStoredAndCopiedWithUnderscores)
{
    // Ω is outside the code page and becomes "_"; € is kept.
    sp.fileNames = {source(QStringLiteral("analisi Ω €.pdf"), "dati")};
    dialog->btnSfoglia01->click();
    const QString stored = QStringLiteral("analisi _ €.pdf");
    EXPECT_EQ(dialog->txtFile01->text(), stored);
    // The stored name and the copy's name are the same, so Apri finds the file by the slot text.
    EXPECT_EQ(folderEntries(), QStringList{stored});
    EXPECT_EQ(readBytes(folder() + stored), "dati");
}

TEST_F(AttachFiles, AFailedCopyWarnsPutsThePreviousNameBackAndKeepsTheEarlierFile)
{
    QDir().mkpath(folder());
    writeBytes(folder() + "ecografia.mp4", "versione precedente");
    const QString chosen = source("ecografia.mp4", QByteArray(256 * 1024, 'x'));
    dialog->txtFile02->setText(QStringLiteral("precedente.pdf"));
    sp.fileNames = {chosen};
    {
        // The limit is smaller than the 256 KiB file and applies only inside this block, so the
        // copy fails partway and the checks run without it.
        FileSizeLimit limit(64 * 1024);
        dialog->btnSfoglia02->click();
    }
    EXPECT_EQ(dialog->txtFile02->text(), "precedente.pdf");
    EXPECT_EQ(readBytes(folder() + "ecografia.mp4"), "versione precedente");
    EXPECT_EQ(folderEntries(), QStringList{"ecografia.mp4"}) << "no temporary file is left behind";
    // The question about the existing file comes before the copy and is asked once; the failure
    // follows it.
    EXPECT_EQ(sp.callsOf("question").size(), 1u);
    ASSERT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_EQ(sp.callsOf("warning")[0].text, notAttached("ecografia.mp4"));
}

TEST_F(AttachFiles, AChosenFileThatCannotBeReadIsNamedAndNotAttached)
{
    dialog->txtFile03->setText(QStringLiteral("precedente.pdf"));
    // The path names no file, so reading it fails at once.
    sp.fileNames = {elsewhere.path() + QStringLiteral("/scomparso.pdf")}; // gone since it was chosen
    dialog->btnSfoglia03->click();
    EXPECT_EQ(sp.messages(), QStringList{notAttached("scomparso.pdf")});
    EXPECT_EQ(sp.callsOf("warning").size(), 1u);
    // After a failed attach the slot shows its earlier name again.
    EXPECT_EQ(dialog->txtFile03->text(), "precedente.pdf");
    EXPECT_TRUE(folderEntries().isEmpty());
}

// A FIFO, a folder or a device chosen as the file to attach is a file that cannot be read: the copy
// does not wait on it, nothing lands in the folder, the slot keeps its earlier name and the user is
// told, the cause in the log.
TEST_F(AttachFiles, AChosenFileThatIsNoRegularFileIsNotAttached)
{
    const QString chosen = elsewhere.path() + QStringLiteral("/referto.pdf");
    for (const NotRegularCase &c : NotRegularCases) {
        SCOPED_TRACE(c.what);
        // The log is removed for each kind, so the count of cause lines below covers this case
        // only.
        QFile::remove(sp.file(LogFileName));
        ASSERT_TRUE(PutNotRegular(c.kind, chosen));
        dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
        sp.clear();
        sp.fileNames = {chosen};
        {
            const FifoWatch watch(chosen);
            dialog->btnSfoglia01->click();
            // The copy must not wait on the FIFO: the test fails if the watch reports the FIFO was
            // released.
            EXPECT_FALSE(watch.released()) << "the copy waited on the FIFO";
        }
        EXPECT_EQ(sp.messages(), QStringList{notAttached("referto.pdf")});
        EXPECT_EQ(dialog->txtFile01->text(), "precedente.pdf");
        // System entries are listed too, so a FIFO, device or folder made in the attachment folder
        // would be counted.
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{});
        // Exactly one log line names the cause for this path.
        EXPECT_EQ(LogLinesIn(sp.folder()).filter(NotRegularCause(chosen)).size(), 1);
        EXPECT_TRUE(StandsAt(c.kind, chosen));
        // Removed before the next kind is put at the same path.
        ASSERT_TRUE(RemoveNotRegular(chosen));
    }
}

TEST_F(AttachFiles, ALinkInTheFolderIsNeverWrittenThrough)
{
    // An archive of the program folder, and a file of the same kind elsewhere.
    writeBytes(sp.file("Proprietari.pro"), "archivio");
    writeBytes(elsewhere.path() + "/altrove.pro", "altrove");
    struct Case {
        const char *label;
        QString target; // what the link in the attachment folder names
    } cases[] = {
        {"an archive of the program folder", sp.file("Proprietari.pro")},
        {"a file of the same kind elsewhere", elsewhere.path() + "/altrove.pro"},
        {"nothing", elsewhere.path() + "/mancante.pro"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        ASSERT_TRUE(QFile::link(c.target, folder() + "scheda.pro"));
        dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
        sp.clear();
        // A "Yes" is queued so that, if a question were asked, the write would go ahead; the test
        // expects no question at all.
        sp.yesNoAnswers = {true};
        sp.fileNames = {source("scheda.pro", "allegato")};
        dialog->btnSfoglia01->click();
        EXPECT_EQ(sp.messages(), QStringList{notAttached("scheda.pro")}) << "nothing asked, the user told";
        EXPECT_EQ(dialog->txtFile01->text(), "precedente.pdf");
        // The link is still there and still names the same target.
        EXPECT_EQ(QFileInfo(folder() + "scheda.pro").symLinkTarget(), QFileInfo(c.target).absoluteFilePath());
        // The expected count follows whether the target exists, so in every case the link is the
        // only entry and nothing was written beside it.
        EXPECT_EQ(folderEntries().size(), QFileInfo::exists(c.target) ? 1 : 0) << "nothing else written";
        // The log names the link's path in the attachment folder.
        EXPECT_TRUE(readBytes(sp.file(LogFileName)).contains(QString(folder() + "scheda.pro").toUtf8()));
    }
    EXPECT_EQ(readBytes(sp.file("Proprietari.pro")), "archivio");
    EXPECT_EQ(readBytes(elsewhere.path() + "/altrove.pro"), "altrove");
    // A link to nothing is not followed to create a file at its target.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + "/mancante.pro"));
}

// Wherever a link leads the attachment folder, a copy never lands among the program's own files:
// not in the program folder, whatever the name, nor beside an archive that the program folder keeps
// elsewhere through a link. It is refused before the question about a file of the same name, which
// speaks of the attachment folder, with the command's warning and the cause in the log. A folder
// elsewhere takes its copies as before.
TEST_F(AttachFiles, NoCopyLandsAmongTheProgramsOwnFilesThroughALinkedFolder)
{
    const QString data = elsewhere.path() + "/dati/";
    const QString other = elsewhere.path() + "/altrove/";
    QDir().mkpath(data);
    QDir().mkpath(other);
    // The program's own files, and the price list kept in a folder elsewhere with its counter.
    const QStringList kept = {sp.file("2026.fat"),        sp.file("2026.fat.num"), sp.file("Proprietari.pro"),
                              sp.file("unins000.dll"),    sp.file("Tavoren.ini"),  data + "Magazzino.pro",
                              data + "Magazzino.pro.num", other + "referto.pdf"};
    for (const QString &file : kept)
        writeBytes(file, "proprio " + QFileInfo(file).fileName().toUtf8());
    // The program folder's Magazzino.pro is a link to the real file in "dati", the archive kept
    // elsewhere.
    ASSERT_TRUE(QFile::link(data + "Magazzino.pro", sp.file("Magazzino.pro")));
    const QString question = QStringLiteral(
        "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
        "Si vuole sovrascrivere il file esistente?");
    const struct {
        const char *what;
        QString folder; // where the attachment folder's link leads
        QString name;   // the file attached
        bool copied;
    } rows[] = {
        {"an archive", sp.folder(), "2026.fat", false},
        {"an archive named in other letter case", sp.folder(), "PROPRIETARI.PRO", false},
        {"the password file", sp.folder(), "unins000.dll", false},
        {"the settings", sp.folder(), "Tavoren.ini", false},
        {"a change counter", sp.folder(), "2026.fat.num", false},
        {"an archive not made yet", sp.folder(), "2027.fat", false},
        {"a name of no file of the program's", sp.folder(), "lettera.pdf", false},
        {"an archive's real file elsewhere", data, "Magazzino.pro", false},
        {"its counter", data, "Magazzino.pro.num", false},
        {"a folder elsewhere", other, "referto.pdf", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The attachment folder path without its slash, so remove takes away the link from the
        // previous row.
        QFile::remove(folder().chopped(1));
        // The attachment folder is itself a link to the row's folder.
        ASSERT_TRUE(QFile::link(row.folder, folder().chopped(1)));
        // Where the attached name would land through that link, used below to check that nothing
        // was made there.
        const QString landing = ResolveInFolder(row.folder, row.name);
        dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
        sp.clear();
        sp.yesNoAnswers = {true};
        sp.fileNames = {source(row.name, "allegato")};
        dialog->btnSfoglia01->click();
        // Only the folder elsewhere takes the copy, after the usual question because referto.pdf
        // already exists there.
        if (row.copied) {
            EXPECT_EQ(sp.messages(), QStringList{question});
            EXPECT_EQ(dialog->txtFile01->text(), row.name);
            EXPECT_EQ(readBytes(landing), "allegato");
            continue;
        }
        EXPECT_EQ(sp.messages(), QStringList{notAttached(row.name)}) << "nothing asked, the user told";
        EXPECT_EQ(dialog->txtFile01->text(), "precedente.pdf");
        // The log line gives the path inside the attachment folder and the judgement on its
        // folder.
        EXPECT_TRUE(readBytes(sp.file(LogFileName))
                        .contains(QFile::encodeName("cannot write " + ResolveInFolder(folder(), row.name) +
                                                    ": its folder is ")));
        for (const QString &file : kept)
            EXPECT_EQ(readBytes(file), "proprio " + QFileInfo(file).fileName().toUtf8()) << file.toStdString();
        // The landing exists afterwards only if it was one of the kept files; "2027.fat",
        // "lettera.pdf" and the upper-case name are not created.
        EXPECT_EQ(QFileInfo::exists(landing), kept.contains(landing)) << "nothing made";
    }
}

// An attachment is where its slot says. The copy works in the attachment folder it opened and
// judged, and lands nowhere else: the folder renamed, a "Documenti_Allegati" made beside the
// "documenti_allegati" the program found, or its link switched into the program folder, at any
// moment of the copy, leaves the password file of the same name as it was. But the slot's
// name would then lead to no file, or to that password file, which "Apri" would hand over: the
// attach fails as any copy that could not be made, the slot keeps its earlier name, the user is
// told, and the folder opened keeps no copy that no slot names.
TEST_F(AttachFiles, AFolderMovedOrSwitchedDuringTheCopyAttachesNothing)
{
    QTemporaryDir linked;
    // Each change moves, recreates or relinks the attachment folder; the folders passed are its
    // path, a rename target, a linked folder and the program folder.
    const std::vector<FolderNameChange> changes =
        FolderNameChanges(folder().chopped(1), sp.file("Documenti_Spostati"), linked.path(), sp.folder());
    // The password file that a switch into the program folder would expose under the attached
    // name.
    writeBytes(sp.file("unins000.dll"), "proprio");
    for (const auto &change : changes)
        for (const WriteMoment &moment : WriteMoments) {
            SCOPED_TRACE(testing::Message() << change.what << " " << moment.what);
            // Resets the attachment folder to the state the change starts from.
            ASSERT_TRUE(change.prepare());
            dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
            sp.clear();
            sp.fileNames = {source("unins000.dll", "allegato")};
            // The browse click runs while the change is made at the given moment of the write; the
            // helper's result is expected to be true.
            EXPECT_TRUE(ChangeDuringWrite(
                moment, [&] { EXPECT_TRUE(change.change()); }, [&] { dialog->btnSfoglia01->click(); }));
            EXPECT_EQ(sp.messages(), QStringList{notAttached("unins000.dll")});
            EXPECT_EQ(sp.callsOf("warning").size(), 1u);
            EXPECT_EQ(dialog->txtFile01->text(), "precedente.pdf");
            // Whatever the moment, the program folder's file keeps its bytes.
            EXPECT_EQ(readBytes(sp.file("unins000.dll")), "proprio");
            // The folder the dialog had opened keeps no copy, since no slot names one.
            EXPECT_EQ(QDir(change.opened).entryList(QDir::Files | QDir::Hidden), QStringList{});
        }
}

// "No" to the question about a file of the same name keeps that file, and the slot names it only
// where the name still leads to it: the attachment folder's link switched while the question was
// open (into the program folder, onto another animal's file of that name, onto a folder without
// one) leaves the slot as it was, so that "Apri" never hands over what the name now leads to.
TEST_F(AttachFiles, NoKeepsTheSlotAsItWasWhereTheFolderNoLongerLeadsWhereItLed)
{
    QTemporaryDir linked, other, empty;
    // The file of the same name that the attachment folder already holds before "No".
    writeBytes(linked.filePath("unins000.dll"), "allegato precedente");
    writeBytes(other.filePath("unins000.dll"), "allegato di un altro animale");
    // The program folder's file of that name, which "Apri" must never hand over.
    writeBytes(sp.file("unins000.dll"), "password");
    const struct {
        const char *what;
        QString switchedTo; // empty: not switched
        QString slot;       // the slot after "No"
        QByteArray opened;  // what "Apri" then hands over
    } cases[] = {
        {"not switched", QString(), "unins000.dll", "allegato precedente"},
        {"switched into the program folder", sp.folder(), "precedente.pdf", ""},
        {"switched onto another animal's file", other.path(), "precedente.pdf", ""},
        {"switched onto a folder without the file", empty.path(), "precedente.pdf", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder().chopped(1));
        ASSERT_TRUE(QFile::link(linked.path(), folder().chopped(1)));
        dialog->txtFile01->setText(QStringLiteral("precedente.pdf"));
        sp.clear();
        sp.fileNames = {source("unins000.dll", "nuovo")};
        sp.yesNoAnswers = {false};
        // Runs on each platform call; on the question it swaps the folder's link, as if it were
        // switched while the question was open.
        sp.onCall = [&](const PlatformCall &call) {
            if (call.kind == QLatin1String("question") && !c.switchedTo.isEmpty()) {
                EXPECT_TRUE(QFile::remove(folder().chopped(1)));
                EXPECT_TRUE(QFile::link(c.switchedTo, folder().chopped(1)));
            }
        };
        dialog->btnSfoglia01->click();
        // Cleared before Apri, since the hook refers to the loop's current case.
        sp.onCall = nullptr;
        EXPECT_EQ(sp.callsOf("question").size(), 1u);
        EXPECT_EQ(sp.messages().size(), 1) << "nothing more said";
        EXPECT_EQ(dialog->txtFile01->text(), c.slot);
        dialog->btnApri01->click();
        ASSERT_EQ(sp.callsOf("document").size(), 1u);
        // The document call carries the quoted path; stripping the quotes and reading it shows
        // what Apri would hand over. A slot of "precedente.pdf" leads to no file and reads empty.
        EXPECT_EQ(readBytes(sp.callsOf("document")[0].text.chopped(1).mid(1)), c.opened);
        EXPECT_EQ(readBytes(linked.filePath("unins000.dll")), "allegato precedente");
        EXPECT_EQ(readBytes(other.filePath("unins000.dll")), "allegato di un altro animale");
        EXPECT_EQ(readBytes(sp.file("unins000.dll")), "password");
    }
}

// A large attachment is copied as long work: the busy cursor shows and the dialog keeps repainting
// while the blocks are copied. The file dialog and the question about a file of the same name come
// before it, never under the busy cursor.
TEST_F(AttachFiles, ALargeFileIsCopiedUnderTheBusyCursorWithTheDialogPainting)
{
    // Each reading of the platform clock moves it by one paint interval, so a repaint is due at
    // every check.
    sp.clockStepMs = PaintIntervalMs; // every reading of the clock a chance to repaint
    // 5 MiB, large enough to be copied as long work in several blocks.
    QByteArray bytes(5 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 + i / 1021);
    // The second pass copies over the first pass's file, so the question about a file of the same
    // name is asked then.
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "over an earlier copy" : "a new copy");
        sp.clear();
        sp.fileNames = {source("radiografia.tif", bytes)};
        dialog->btnSfoglia01->click();
        EXPECT_EQ(readBytes(folder() + "radiografia.tif"), bytes);
        // The busy cursor is set once and cleared once around the copy.
        EXPECT_EQ(sp.busyLog, (QStringList{"busy", "idle"}));
        EXPECT_GE(sp.paintTimes.size(), 5u) << "a repaint at least at every block copied";
        EXPECT_EQ(sp.callsOf("question").size(), replacing ? 1u : 0u);
        // No platform call, including the file dialog and the question, happens under the busy
        // cursor.
        for (const PlatformCall &call : sp.calls)
            EXPECT_FALSE(call.whileBusy) << call.kind.toStdString();
    }
}

TEST_F(AttachFiles, AFolderThatRefusesTheCopyWarnsAndPutsThePreviousNameBack)
{
    struct Case {
        bool folderExists;
    } cases[] = {{true}, {false}};
    for (const Case &c : cases) {
        QDir(folder()).removeRecursively();
        if (c.folderExists)
            QDir().mkpath(folder());
        // With the folder present it is made read-only; without it the program folder is, so the
        // folder cannot be created.
        ReadOnlyFolder readOnly(c.folderExists ? folder() : sp.folder());
        if (!readOnly.ok())
            GTEST_SKIP() << "no read-only folder here";
        dialog->txtFile01->clear();
        sp.clear();
        sp.fileNames = {source("vaccini.pdf", "dati")};
        dialog->btnSfoglia01->click();
        // The slot was empty before and stays empty, so Apri stays disabled.
        EXPECT_EQ(dialog->txtFile01->text(), "");
        EXPECT_FALSE(dialog->btnApri01->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(folder() + "vaccini.pdf"));
        EXPECT_EQ(sp.messages(), QStringList{notAttached("vaccini.pdf")});
    }
}

TEST_F(AttachFiles, OpenPassesTheQuotedPathOfTheBareName)
{
    struct Case {
        QString slot, opened;
    } cases[] = {
        {"referto.pdf", "referto.pdf"},
        {"  referto.pdf  ", "referto.pdf"},
        {"../x", "x"},
        {"C:\\a\\b.pdf", "b.pdf"},
    };
    for (const Case &c : cases) {
        dialog->txtFile03->setText(c.slot);
        ASSERT_TRUE(dialog->btnApri03->isEnabled());
        sp.clear();
        dialog->btnApri03->click();
        const auto opened = sp.callsOf("document");
        ASSERT_EQ(opened.size(), 1u) << c.slot.toStdString();
        // The path is built from the folder and the slot's bare name, trimmed and stripped of any
        // path, and wrapped in double quotes.
        EXPECT_EQ(opened[0].text, u'"' + folder() + c.opened + u'"');
    }
}

TEST_F(AttachFiles, OpenIsEnabledByTheNameAndTheEraserClearsOnlyTheName)
{
    QDir().mkpath(folder());
    writeBytes(folder() + "cartella clinica.pdf", "dati");
    // A blank name does not enable Apri.
    dialog->txtFile01->setText(QStringLiteral("   "));
    EXPECT_FALSE(dialog->btnApri01->isEnabled());
    dialog->txtFile01->setText(QStringLiteral("cartella clinica.pdf"));
    dialog->txtDesc01->setText(QStringLiteral("Prima visita"));
    EXPECT_TRUE(dialog->btnApri01->isEnabled());

    // The eraser clears only the slot's name: the description and the file in the folder are left
    // as they were.
    QTest::mouseClick(dialog->imgCancella01, Qt::LeftButton);
    EXPECT_EQ(dialog->txtFile01->text(), "");
    EXPECT_FALSE(dialog->btnApri01->isEnabled());
    EXPECT_EQ(dialog->txtDesc01->text(), "Prima visita");
    EXPECT_EQ(readBytes(folder() + "cartella clinica.pdf"), "dati");
}

namespace {

// The owner card's attachment labels and, for the registry, another card's.
class AttachHandBack : public AttachFiles {
protected:
    void SetUp() override
    {
        AttachFiles::SetUp();
        // The owner card is created for each test and destroyed in TearDown.
        frmClienti = new TfrmClienti();
        // Static, so the captureless lambda can reach this test's card; QPointer reads null once
        // the card is gone.
        otherCard = &servizi;
        // Registers a second tag, so that the hand-back can be seen reaching the right card.
        RegisterAttachmentTarget(QStringLiteral("servizi"), [] { return AttachmentLabelsOf(otherCard.data()); });
    }
    void TearDown() override
    {
        frmClienti.destroy();
        otherCard = nullptr;
    }
    void fillDialog()
    {
        // Blanks and a tab around the texts, to check that the hand-back trims them.
        dialog->txtFile01->setText(QStringLiteral(" uno.pdf "));
        dialog->txtFile02->setText(QString());
        dialog->txtFile03->setText(QStringLiteral("tre.jpg\t"));
        dialog->txtDesc01->setText(QStringLiteral("  Referto  "));
        dialog->txtDesc02->setText(QStringLiteral("Senza file "));
        dialog->txtDesc03->setText(QStringLiteral(" Foto"));
    }
    static QStringList texts(const AttachmentLabels &l)
    {
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << l.files[i]->text() << l.descriptions[i]->text();
        return out;
    }

    static inline QPointer<FakeCard> otherCard;
    FakeCard servizi;
};

const QStringList Untouched = {"", "", "", "", "", ""};
// The trimmed texts as they should land; slot 2 has a description but no file.
const QStringList HandedBack = {"uno.pdf", "Referto", "", "Senza file", "tre.jpg", "Foto"};

} // namespace

TEST_F(AttachHandBack, ApplyWritesTheTrimmedTextsIntoTheTaggedCard)
{
    struct Case {
        QString tag;
        bool apply;
        QStringList owner, other;
        bool staysOpen;
    } cases[] = {
        {"clienti", true, HandedBack, Untouched, false},
        {"  clienti ", true, HandedBack, Untouched, false}, // the tag is trimmed
        {"servizi", true, Untouched, HandedBack, false},
        {"magazzino", true, Untouched, Untouched, true}, // no such card
        {"Clienti", true, Untouched, Untouched, true},
        {"clienti", false, Untouched, Untouched, false}, // Annulla
    };
    for (const Case &c : cases) {
        // Labels are emptied before each case, so each case's writes are seen on their own.
        for (QLabel *l : {frmClienti->lblFile[0], frmClienti->lblFile[1], frmClienti->lblFile[2],
                          frmClienti->lblDesc[0], frmClienti->lblDesc[1], frmClienti->lblDesc[2]})
            l->clear();
        for (QLabel *l : servizi.findChildren<QLabel *>())
            l->clear();
        // Shown again, since the previous case may have closed the dialog.
        dialog->show();
        dialog->lblMemory->setText(c.tag);
        fillDialog();
        (c.apply ? dialog->btnApplica : dialog->btnAnnulla)->click();
        EXPECT_EQ(texts(AttachmentLabelsOf(frmClienti.get())), c.owner) << c.tag.toStdString();
        EXPECT_EQ(texts(AttachmentLabelsOf(&servizi)), c.other) << c.tag.toStdString();
        EXPECT_EQ(dialog->isVisible(), c.staysOpen) << c.tag.toStdString();
    }
    // A card never opened is created and filled.
    ASSERT_FALSE(frmCani.exists());
    dialog->show();
    dialog->lblMemory->setText(QStringLiteral("cani"));
    fillDialog();
    dialog->btnApplica->click();
    ASSERT_TRUE(frmCani.exists());
    EXPECT_EQ(texts(AttachmentLabelsOf(frmCani.get())), HandedBack);
    EXPECT_FALSE(dialog->isVisible());
    // Destroyed again so that later tests start without the card.
    frmCani.destroy();
}

TEST_F(AttachHandBack, OwnerCardAttachCommandOpensTheDialogWithItsAttachments)
{
    // The card is filled only after it is shown, since showing it clears the labels.
    frmClienti->show(); // showing the card empties it: the attachments come afterwards
    ASSERT_TRUE(WaitActive(frmClienti.get()));
    frmClienti->lblFile[0]->setText(QStringLiteral("  esistente.pdf "));
    frmClienti->lblDesc[0]->setText(QStringLiteral(" Documento "));
    // A blank name on the card reaches the dialog as an empty slot.
    frmClienti->lblFile[2]->setText(QStringLiteral("   "));
    const QByteArray bytes = "nuovo allegato";
    sp.fileNames = {source("nuovo.pdf", bytes)};
    ModalWatch modal;
    modal.install(sp, [&](QWidget *w) {
        auto *d = qobject_cast<TfrmAllegaCartella *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->parentWidget(), frmClienti.get());
        EXPECT_EQ(d->lblMemory->text(), "clienti");
        EXPECT_EQ(d->txtFile01->text(), "esistente.pdf");
        EXPECT_EQ(d->txtDesc01->text(), "Documento");
        EXPECT_EQ(d->txtFile03->text(), "");
        EXPECT_TRUE(d->btnApri01->isEnabled());
        EXPECT_FALSE(d->btnApri02->isEnabled());
        EXPECT_FALSE(d->btnApri03->isEnabled());
        // Browsing into the empty second slot copies the queued file and puts its name there.
        d->btnSfoglia02->click();
        d->txtDesc02->setText(QStringLiteral("Nuovo "));
        d->btnApplica->click();
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(frmClienti->cmdFile, Qt::LeftButton);
    ASSERT_EQ(sp.callsOf("modal").size(), 1u);
    EXPECT_EQ(modal.shown, nullptr) << "the dialog is destroyed after use";
    // The dialog hands back the trimmed texts: slot 1 unchanged, slot 2 with the new file and
    // "Nuovo", slot 3 empty.
    EXPECT_EQ(texts(AttachmentLabelsOf(frmClienti.get())),
              QStringList({"esistente.pdf", "Documento", "nuovo.pdf", "Nuovo", "", ""}));
    // The new attachment was copied into the attachment folder.
    EXPECT_EQ(readBytes(folder() + "nuovo.pdf"), bytes);
}

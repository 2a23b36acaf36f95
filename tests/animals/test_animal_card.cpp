/*
 * Tests the animal card window TfrmCani through a ScriptedPlatform. The platform records every
 * message and dialog call, supplies the file names and yes/no answers the card asks for, and
 * provides a temporary program folder. Each fixture test builds its own card and points the global
 * frmCani at it, so code that reaches the card through the global finds this instance. The archive
 * is a run of fixed 10857-byte records. Each record's album photo is named after its 1-based
 * position, so record 3 owns Album/Animale_3.jpg. Most tests prepare files, drive controls with
 * clicks and keys, and then compare messages, file bytes, focus and shown sections.
 */
#include "tests/support/CardControls.h"
#include "animals/AnimalRecord.h"
#include "animals/Cani.h"
#include "animals/CostiCane.h"
#include "animals/TrovaCani.h"
#include "common/Log.h"
#include "common/Messages.h"
#include "common/Record.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "dialogs/AllegaCartella.h"
#include "owners/OwnerRecord.h"
#include "owners/TrovaClienti.h"
#include "shell/Avvio.h"
#include "shell/Startup.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/CardTexts.h"
#include "tests/support/DesignArea.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/ShownHelp.h"
#include "tests/support/UnstorableText.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The notice a save gives when it writes over an existing record in place, as opposed to
// CardInserted for a new one.
const QString Overwritten =
    QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The notice navigation gives when the archive has no record.
const QString EmptyArchive = QString::fromUtf8("L'archivio non contiene nessuna scheda.");
// Shared by the tests that ask for the document folder before the card is in the archive.
const QString FolderRefused = QString::fromUtf8(
    "Attenzione: l'abbinamento della cartella all'animale può avvenire soltanto dopo che la scheda è stata inserita "
    "in archivio.");
const QString CostsRefused = QString::fromUtf8(
    "Attenzione: la gestione dei costi può avvenire soltanto dopo che la scheda dell'animale è stata salvata in "
    "archivio.");
// The size of the card's placeholder picture. A card without a photo shows it, and a save writes
// it as the album photo. Tests tell it from loaded pictures by size alone.
const QSize PlaceholderSize(306, 353);

// An animal with the five required fields filled and any others given.
Record animal(const QString &name, const std::map<QString, QString> &fields = {})
{
    // The five fields set here are the ones the save refuses to go without, as the required-fields
    // test shows.
    Record r(AnimalRecordLayout());
    r.setText("Nome", name);
    r.setText("Sesso", "M");
    r.setText("DataNasc", "01/02/2020");
    r.setText("Gruppo", "Cane");
    r.setText("Razza", "Beagle");
    // Extra fields are written after the required ones, so a caller can also replace one of those.
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r;
}

// An archive of animals "Animale 1" .. "Animale n".
QByteArray animalArchive(int n)
{
    QByteArray bytes;
    // Each record adds recordSize bytes, so n animals make n × 10857 bytes. "Animale i" sits at
    // position i, which lets tests check a position through the name.
    for (int i = 1; i <= n; ++i)
        bytes += animal(QStringLiteral("Animale %1").arg(i)).bytes();
    return bytes;
}

QByteArray pictureBytes(QSize size, const QColor &colour, const char *format)
{
    // A plain one-colour image; the tests look only at its size and its encoded format.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format string, such as "PNG", "JPG" or "BMP", picks the encoding. The result of save is
    // not checked.
    image.save(&buffer, format);
    return bytes;
}

// Only the first three bytes are compared. The check shows that the card re-encoded a picture on
// writing instead of copying the source bytes.
bool isJpeg(const QByteArray &bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

// A fresh animal card over its own program folder, shown as the launcher would show it.
class AnimalCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        card = std::make_unique<TfrmCani>();
        // The global is set before show, so anything reached during the first show through frmCani
        // finds this card. TearDown clears it before the fixture's members destroy the card.
        frmCani = card.get();
        card->show();
        // Focus and colour checks need the card to be the active window.
        ASSERT_TRUE(WaitActive(card.get()));
    }
    void TearDown() override { frmCani = nullptr; }

    QString archive() const { return sp.file(AnimalArchiveName); }
    // The album photo of record n, with n counted from 1.
    QString album(int n) const { return sp.file(QStringLiteral("Album/Animale_%1.jpg").arg(n)); }
    void writeAlbum(int n, const QByteArray &bytes)
    {
        // mkpath creates the Album folder if it is missing, so the write does not fail on a fresh
        // program folder.
        QDir().mkpath(sp.file("Album"));
        writeBytes(album(n), bytes);
    }
    void click(ClickLabel *command) { QTest::mouseClick(command, Qt::LeftButton); }
    void fillRequired()
    {
        card->txtNome->setText("Fido");
        card->txtSesso->setText("M");
        // "abc" is not a date, yet saves accept it: only blankness is checked. Tests later see
        // "abc" still on the card.
        card->txtDataNasc->setText("abc");
        card->txtGruppo->setText("Cane");
        card->txtRazza->setText("Beagle");
    }
    // A loaded photo is told from the placeholder by its pixmap's size.
    QSize photoSize() const { return card->imgFoto->pixmap().size(); }
    // Saves a new card with a photo loaded, where the album refuses the photo: the card is inserted,
    // the album's warning comes first, and the photo stays on screen to be written at the next save.
    void saveNewCardWithPhotoThatTheAlbumRefuses()
    {
        writeBytes(sp.file("foto.png"), pictureBytes(QSize(30, 30), Qt::red, "PNG"));
        fillRequired();
        // The name the next file dialog answers with.
        sp.fileNames = {sp.file("foto.png")};
        click(card->btnCaricaFoto);
        click(card->cmdSalva);
        const QStringList messages = sp.messages();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[0].contains("cartella Album"));
        EXPECT_EQ(messages[1], CardInserted);
        EXPECT_EQ(card->lblPosizione->text(), "1");
        // The photo is still shown and marked Changed, so the next save tries the album again.
        EXPECT_EQ(photoSize(), QSize(30, 30));
        EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Changed);
    }
    QString visibleSection() const
    {
        QString shown;
        // Panels are tested with isHidden, which does not depend on the window being shown. If two
        // panels were shown, their names would join into a string that matches no single panel.
        for (QFrame *p : {card->panPsicosomatica, card->panAlbero, card->panSanitaria, card->panDocumenti})
            if (!p->isHidden())
                shown += p->objectName();
        return shown;
    }

    // sp is declared before card, so it is destroyed after the card, which may still use the
    // platform while it closes.
    ScriptedPlatform sp;
    std::unique_ptr<TfrmCani> card;
};

TEST_F(AnimalCard, EveryFieldTravelsFromItsControlToTheArchiveAndBack)
{
    // Each field gets a text of its own longer than its capacity: a control bound to a wrong field
    // or cut to a wrong length shows.
    const RecordLayout &layout = AnimalRecordLayout();
    // Every byte offset used below (n × 10857) depends on this record size.
    ASSERT_EQ(layout.recordSize(), 10857);
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const QString name = layout.name(i);
        // A field's control is its prefix plus the field name: Nome → txtNome. File and Desc
        // fields sit on labels, every other field on an edit.
        const QString prefix = name.startsWith("File") || name.startsWith("Desc") ? "lbl" : "txt";
        auto *w = card->findChild<QWidget *>(prefix + name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        // Two leading blanks plus the name repeated, one character over capacity. A field of
        // capacity 250 gets 2 + 251 characters, and the stored text must be the repeat without the
        // blanks, cut to 250.
        const QString value = "  " + name.repeated(300).left(layout.field(i).capacity + 1);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(value);
        else
            static_cast<QLabel *>(w)->setText(value);
    }
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{CardInserted});
    const QByteArray bytes = readBytes(archive());
    // Exactly one record's bytes: the save appended to a missing archive.
    ASSERT_EQ(bytes.size(), 10857);
    const Record stored(layout, bytes);
    for (int i = 0; i < layout.fieldCount(); ++i)
        EXPECT_EQ(stored.text(i), layout.name(i).repeated(300).left(layout.field(i).capacity))
            << layout.name(i).toStdString();
    // The card still shows the blanks it was given; reading the record back shows it trimmed.
    EXPECT_TRUE(card->txtNome->text().startsWith("  "));
    // New clears the card and First reloads record 1, so the checks below read the stored and
    // trimmed text back.
    click(card->cmdNuovo);
    EXPECT_EQ(card->txtRazza->text(), "");
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    // "Alimentazione" has 13 letters; 30 repeats give 390, and left(250) cuts them to capacity.
    EXPECT_EQ(card->txtAlimentazione->text(), QString("Alimentazione").repeated(30).left(250));
    EXPECT_EQ(card->lblDesc[2]->text(), QString("Desc03").repeated(50).left(250));
    // Sesso holds one character, so the repeated "Sesso" is stored as "S".
    EXPECT_EQ(card->txtSesso->text(), "S");
}

TEST_F(AnimalCard, RequiredFieldsAreCheckedInOrderBeforeTheArchiveIsOpened)
{
    const struct {
        // A pointer to the card member to blank, so one loop covers each required field.
        QLineEdit *TfrmCani::*blank;
        const char *focus;
        const char *phrase;
    } cases[] = {
        {&TfrmCani::txtNome, "txtNome", "il nome assegnato all'animale."},
        {&TfrmCani::txtSesso, "txtSesso", "il sesso dell'animale."},
        {&TfrmCani::txtDataNasc, "txtDataNasc", "la data di nascita dell'animale nel formato gg/mm/aaaa."},
        {&TfrmCani::txtGruppo, "txtGruppo", "la specie di appartenenza dell'animale."},
        {&TfrmCani::txtRazza, "txtRazza", "la razza di appartenenza dell'animale."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus);
        fillRequired();
        (card.get()->*c.blank)->setText("   ");
        // Focus is moved away first, so the later focus check proves the save put it on the blank
        // field.
        card->txtNote->setFocus();
        sp.clear();
        click(card->cmdSalva);
        EXPECT_EQ(sp.messages(),
                  QStringList{QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") +
                              QString::fromUtf8(c.phrase)});
        EXPECT_EQ(FocusedName(), c.focus);
        // The check runs before any file is touched: neither the archive nor the album is created.
        EXPECT_FALSE(QFileInfo::exists(archive()));
        EXPECT_FALSE(QFileInfo::exists(sp.file("Album")));
    }
}

// A field on a section not shown is shown with the focus on it.
TEST_F(AnimalCard, SaveRefusesALetterTheArchiveCannotHoldOnItsSection)
{
    fillRequired();
    ASSERT_EQ(visibleSection(), "panPsicosomatica");
    ExpectUnstorableRefused(sp, card->txtPadre, "Padre", archive(), [&] { click(card->cmdSalva); });
    EXPECT_EQ(visibleSection(), "panAlbero");
    // The refusal creates no album either.
    EXPECT_FALSE(QFileInfo::exists(sp.file("Album")));
}

TEST_F(AnimalCard, SaveAppendsANewAnimalWithItsPlaceholderPhotoAndOverwritesARecord)
{
    // Seven records already stored, so the new card must land at position 8.
    writeBytes(archive(), animalArchive(7));
    fillRequired();
    // The section and focus are set before the save so that the test can see that the save keeps
    // them.
    card->btnSanitariaClick();
    card->txtVaccinazioni->setFocus();
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{CardInserted});
    EXPECT_EQ(card->lblPosizione->text(), "8");
    EXPECT_EQ(readBytes(archive()).size(), 8 * 10857);
    // The new animal gets the placeholder as its album photo; the card stays as it was.
    const QImage placeholder(album(8));
    EXPECT_EQ(placeholder.size(), PlaceholderSize);
    EXPECT_TRUE(isJpeg(readBytes(album(8))));
    EXPECT_EQ(visibleSection(), "panSanitaria");
    EXPECT_EQ(FocusedName(), "txtVaccinazioni");
    // The save does not rewrite the card's own controls; the unparsed date stays as typed.
    EXPECT_EQ(card->txtDataNasc->text(), "abc");

    // Record 3, edited and saved, is written in place; its missing photo becomes the placeholder.
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    ASSERT_EQ(card->lblPosizione->text(), "3");
    sp.clear();
    card->txtNome->setText("Rex");
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{Overwritten});
    const QByteArray bytes = readBytes(archive());
    EXPECT_EQ(bytes.size(), 8 * 10857);
    // Record 3 starts at 0-based index 2, that is at byte 2 × 10857.
    EXPECT_EQ(Record(AnimalRecordLayout(), bytes.mid(2 * 10857, 10857)).text("Nome"), "Rex");
    // Record 3 had no album photo, so overwriting it wrote the placeholder.
    EXPECT_EQ(QImage(album(3)).size(), PlaceholderSize);
}

TEST_F(AnimalCard, NavigationKeepsTheSectionAndLoadsEachRecordsPhoto)
{
    writeBytes(archive(), animalArchive(3));
    writeAlbum(2, pictureBytes(QSize(40, 30), Qt::red, "JPG"));
    card->btnAlberoClick();
    // From a new card, Avanti goes to the first record.
    click(Named<ClickLabel>(card.get(), "cmdAvanti")); // a new card: record 1
    EXPECT_EQ(card->lblPosizione->text(), "1");
    // Record 1 has no album file, so the placeholder is shown.
    EXPECT_EQ(photoSize(), PlaceholderSize);
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    EXPECT_EQ(card->txtNome->text(), "Animale 2");
    EXPECT_EQ(photoSize(), QSize(40, 30));
    EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Album);
    EXPECT_EQ(visibleSection(), "panAlbero");
    click(Named<ClickLabel>(card.get(), "cmdUltimo"));
    click(Named<ClickLabel>(card.get(), "cmdAvanti")); // past the last: nothing
    EXPECT_EQ(card->lblPosizione->text(), "3");
    // The third record has no photo; the click past the end left it loaded and gave no message.
    EXPECT_EQ(photoSize(), PlaceholderSize);
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(AnimalCard, EmptyOrMissingArchiveGivesTheNoticeAndKeepsTheCardNew)
{
    // With no archive file, Avanti creates an empty one, gives the notice and leaves the position
    // blank.
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    EXPECT_EQ(sp.messages(), QStringList{EmptyArchive});
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_TRUE(QFileInfo::exists(archive()));
    EXPECT_EQ(QFileInfo(archive()).size(), 0);
}

TEST_F(AnimalCard, DuplicateDetachesTheCopyFromTheRecordsFilesAndPhoto)
{
    writeBytes(
        archive(),
        ArchiveBytes({animal("A"), animal("B"), animal("C"), animal("D"),
                      animal("Cucciolo", {{"File01", "pedigree.pdf"}, {"Desc01", "Pedigree"}, {"Padre", "Zeus"}})}));
    writeAlbum(5, pictureBytes(QSize(40, 30), Qt::blue, "JPG"));
    const QByteArray photo5 = readBytes(album(5));
    // Record 5, the last, is loaded with its blue photo. The section is then changed to see that
    // duplicating resets it.
    click(Named<ClickLabel>(card.get(), "cmdUltimo"));
    ASSERT_EQ(photoSize(), QSize(40, 30));
    card->btnSanitariaClick();
    sp.clear();
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8(
                                 "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                 "Al termine premere Salva per inserire la scheda in archivio.")});
    EXPECT_EQ(card->lblPosizione->text(), "");
    // The copy drops the attachment name and description but keeps other fields such as Padre.
    EXPECT_EQ(card->lblFile[0]->text(), "");
    EXPECT_EQ(card->lblDesc[0]->text(), "");
    EXPECT_EQ(card->txtPadre->text(), "Zeus");
    EXPECT_EQ(photoSize(), PlaceholderSize);
    EXPECT_EQ(visibleSection(), "panPsicosomatica");
    EXPECT_EQ(FocusedName(), "txtNome");

    sp.clear();
    click(card->cmdSalva);
    // The copy is appended as a sixth record, at 0-based index 5.
    EXPECT_EQ(card->lblPosizione->text(), "6");
    const Record copy(AnimalRecordLayout(), readBytes(archive()).mid(5 * 10857));
    EXPECT_EQ(copy.text("Padre"), "Zeus");
    EXPECT_EQ(copy.text("File01"), "");
    EXPECT_EQ(QImage(album(6)).size(), PlaceholderSize);
    // Record 5's photo is byte for byte as before; the copy got a placeholder of its own.
    EXPECT_EQ(readBytes(album(5)), photo5);
}

TEST_F(AnimalCard, CommandsOfANewCardAreRefusedAndCreateNothing)
{
    click(card->cmdDuplica);
    card->btnCartellaClick();
    card->btnCostiClick();
    EXPECT_EQ(sp.messages(),
              (QStringList{QString::fromUtf8("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                             "questa è stata inserita in archivio."),
                           FolderRefused, CostsRefused}));
    EXPECT_FALSE(QFileInfo::exists(sp.file("Cartelle_Abbinate")));
    EXPECT_FALSE(QFileInfo::exists(archive()));
    // None of the three refused commands opened a modal window.
    EXPECT_TRUE(sp.callsOf("modal").empty());
}

// --- sections and the field behaviour ---

TEST_F(AnimalCard, EachSectionButtonShowsItsPanelAloneAndFocusesItsFirstControl)
{
    EXPECT_EQ(visibleSection(), "panPsicosomatica");
    // The button of the section already shown is disabled.
    EXPECT_FALSE(card->btnPsicosomatica->isEnabled());
    const struct {
        QPushButton *button;
        QFrame *panel;
        const char *focus;
    } cases[] = {
        {card->btnAlbero, card->panAlbero, "txtProprietario"},
        {card->btnSanitaria, card->panSanitaria, "txtVaccinazioni"},
        {card->btnDocumenti, card->panDocumenti, "btnCartella"},
        {card->btnPsicosomatica, card->panPsicosomatica, "txtMantello"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus);
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(visibleSection(), c.panel->objectName());
        for (QPushButton *b : {card->btnPsicosomatica, card->btnAlbero, card->btnSanitaria, card->btnDocumenti})
            EXPECT_EQ(b->isEnabled(), b != c.button) << b->objectName().toStdString();
        EXPECT_EQ(FocusedName(), c.focus);
    }
}

TEST_F(AnimalCard, EnterWalksTheHeadIntoTheSectionShownAndItsLastEditBackToTheName)
{
    const struct {
        QPushButton *button;
        const char *fromRazza;
        QLineEdit *last;
    } cases[] = {
        {card->btnPsicosomatica, "txtMantello", card->txtNote},
        {card->btnAlbero, "txtProprietario", card->txtIscrizioni},
        {card->btnSanitaria, "txtVaccinazioni", card->txtAlimentazione},
    };
    card->txtNome->setFocus();
    // Enter walks the head fields in record order, from Nome to Razza.
    for (const char *next : {"txtSesso", "txtDataNasc", "txtGruppo", "txtRazza"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(FocusedName(), next);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fromRazza);
        c.button->click();
        card->txtRazza->setFocus();
        // Shift is held to show that a modifier does not stop Enter from moving the focus. From
        // Razza, Enter goes to the first edit of the shown section.
        QTest::keyClick(card->txtRazza, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(FocusedName(), c.fromRazza);
        c.last->setFocus();
        // The keypad Enter with Control also counts. The last edit of a section leads back to the
        // name.
        QTest::keyClick(c.last, Qt::Key_Enter, Qt::ControlModifier);
        EXPECT_EQ(FocusedName(), "txtNome");
    }
    // The middle of a section follows the record order.
    card->btnPsicosomatica->click();
    card->txtROI->setFocus();
    QTest::keyClick(card->txtROI, Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "txtMicrochip");

    // With the documents shown, Enter focuses the folder button without pressing it; the next presses it.
    card->btnDocumenti->click();
    card->txtRazza->setFocus();
    sp.clear();
    // With the documents shown, the first Enter from Razza only moves the focus and gives no
    // message.
    QTest::keyClick(card->txtRazza, Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "btnCartella");
    EXPECT_TRUE(sp.messages().isEmpty());
    QTest::keyClick(card->btnCartella, Qt::Key_Return);
    EXPECT_EQ(sp.messages(), QStringList{FolderRefused});
}

TEST_F(AnimalCard, TabGoesFromTheHeadThroughTheEnabledSectionButtonsIntoTheSectionShown)
{
    card->btnSanitariaClick();
    card->txtRazza->setFocus();
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        // Tab is sent to whatever holds the focus, so each step starts where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << FocusedName();
    }
    EXPECT_EQ(order,
              (QStringList{"btnPsicosomatica", "btnAlbero", "btnDocumenti", "txtVaccinazioni", "txtSverminazioni"}));
    card->btnDocumentiClick();
    QTest::keyClick(card->btnCartella, Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "btnCosti");
}

TEST_F(AnimalCard, TheFocusedEditTurnsYellowAndTheOthersRestInAliceBlue)
{
    // The fill is sampled 4 pixels in from the right edge at mid height, past any text. The frame
    // is sampled at x = 0, on the border.
    const auto fill = [](QLineEdit *e) { return e->grab().toImage().pixelColor(e->width() - 4, e->height() / 2); };
    const auto frame = [](QLineEdit *e) { return e->grab().toImage().pixelColor(0, e->height() / 2); };
    ASSERT_EQ(FocusedName(), "txtNome");
    EXPECT_EQ(fill(card->txtNome), Look::FocusYellow);
    EXPECT_EQ(fill(card->txtSesso), Look::AliceBlue);
    // Return moves the focus to txtSesso, and the yellow follows it.
    QTest::keyClick(card->txtNome, Qt::Key_Return);
    EXPECT_EQ(fill(card->txtNome), Look::AliceBlue);
    EXPECT_EQ(fill(card->txtSesso), Look::FocusYellow);
    for (QLineEdit *e : {card->txtNome, card->txtSesso, card->txtNote})
        EXPECT_EQ(frame(e), Look::SkyBlue) << e->objectName().toStdString();
    // The owner card's yellow rectangle is not this card's form.
    EXPECT_EQ(card->findChild<HighlightRect *>(), nullptr);
}

TEST_F(AnimalCard, SexBirthDateAndTaxCodeTurnToUpperCaseOnlyWhenTyped)
{
    card->txtSesso->setFocus();
    QTest::keyClicks(card->txtSesso, "mf");
    // Sesso takes one character and turns it to upper case, so the "f" is refused.
    EXPECT_EQ(card->txtSesso->text(), "M"); // one character only
    card->txtDataNasc->setFocus();
    QTest::keyClicks(card->txtDataNasc, "12 maggio 2020");
    // A blank typed at the end goes at once; typing stops at ten characters.
    EXPECT_EQ(card->txtDataNasc->text(), "12MAGGIO20");
    card->btnAlberoClick();
    QTest::keyClicks(card->txtCodFisc, "rss");
    // A non-ASCII letter is sent as key text. The expected result keeps it in lower case, and the
    // blank typed after it is dropped.
    QTest::sendKeyEvent(QTest::KeyAction::Click, card->txtCodFisc, Qt::Key_unknown, QString::fromUtf8("è"), {});
    QTest::keyClicks(card->txtCodFisc, " ");
    EXPECT_EQ(card->txtCodFisc->text(), QString::fromUtf8("RSSè"));
    // Text the card writes is shown as written until the user types in it.
    card->txtCodFisc->setText("abc");
    EXPECT_EQ(card->txtCodFisc->text(), "abc");
    card->txtCodFisc->end(false);
    // A Backspace is typing, so the remaining text turns to upper case as well.
    QTest::keyClick(card->txtCodFisc, Qt::Key_Backspace);
    EXPECT_EQ(card->txtCodFisc->text(), "AB");
    // Other edits keep their case.
    QTest::keyClicks(card->txtComuneRes, "Bologna");
    EXPECT_EQ(card->txtComuneRes->text(), "Bologna");
}

// --- the photo ---

TEST_F(AnimalCard, AnAlbumPhotoThatCannotBeReadIsNeverReplaced)
{
    writeBytes(archive(), animalArchive(2));
    writeAlbum(2, "not a picture at all");
    click(Named<ClickLabel>(card.get(), "cmdUltimo"));
    EXPECT_EQ(photoSize(), PlaceholderSize);
    // An album file that is no picture is marked Unreadable, not replaced by the placeholder.
    EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Unreadable);
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{Overwritten});
    // The overwrite of the record leaves the unreadable album bytes as they were.
    EXPECT_EQ(readBytes(album(2)), QByteArray("not a picture at all"));
}

// A FIFO, a folder or a device in the album at an animal's photo, or chosen as a photo to load, is a
// photo that cannot be read: the card shows its placeholder at once and keeps what stands there at a
// Save; a choice is refused with the card's warning. Each leaves its cause in the log.
TEST_F(AnimalCard, APhotoThatIsNoRegularFileIsNeitherWaitedOnNorReplaced)
{
    writeBytes(archive(), animalArchive(2));
    ASSERT_TRUE(QDir().mkpath(sp.file("Album")));
    const QString chosen = sp.file("scelta.jpg");
    for (const NotRegularCase &c : NotRegularCases) {
        SCOPED_TRACE(c.what);
        // The log is removed each round, so the cause counts below belong to this case alone.
        QFile::remove(sp.file(LogFileName));
        ASSERT_TRUE(PutNotRegular(c.kind, album(2)));
        // The same kind of entry stands both at record 2's album photo and at the file offered to
        // the load dialog.
        ASSERT_TRUE(PutNotRegular(c.kind, chosen));
        sp.clear();
        {
            const FifoWatch albumWatch(album(2));
            const FifoWatch choiceWatch(chosen);
            // First, then Last, makes the card load record 2 afresh with the entry in place.
            click(Named<ClickLabel>(card.get(), "cmdPrimo"));
            click(Named<ClickLabel>(card.get(), "cmdUltimo"));
            EXPECT_EQ(photoSize(), PlaceholderSize);
            EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Unreadable);
            sp.fileNames = {chosen};
            click(card->btnCaricaFoto);
            // Loading the chosen entry is refused and leaves the photo Unreadable.
            EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Unreadable);
            click(card->cmdSalva);
            EXPECT_FALSE(albumWatch.released()) << "the card waited on the FIFO in the album";
            EXPECT_FALSE(choiceWatch.released()) << "loading a photo waited on the FIFO";
        }
        // Exactly one warning: the refused choice.
        ASSERT_EQ(sp.callsOf("warning").size(), 1u);
        EXPECT_TRUE(sp.callsOf("warning").front().text.contains(QString::fromUtf8("non è stata modificata")));
        EXPECT_EQ(sp.messages().back(), Overwritten);
        const QStringList lines = LogLinesIn(sp.folder());
        EXPECT_EQ(lines.filter(NotRegularCause(album(2))).size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter(NotRegularCause(chosen)).size(), 1) << lines.join('\n').toStdString();
        // The save kept the entry at the album path.
        EXPECT_TRUE(StandsAt(c.kind, album(2)));
        // Both entries are removed so the next kind can be put at the same paths.
        ASSERT_TRUE(RemoveNotRegular(album(2)));
        ASSERT_TRUE(RemoveNotRegular(chosen));
    }
}

TEST_F(AnimalCard, AnUnchangedPhotoIsNotWrittenAgain)
{
    writeBytes(archive(), animalArchive(1));
    // PNG bytes under the album's name: any re-encoding would turn them into a JPEG.
    const QByteArray png = pictureBytes(QSize(50, 20), Qt::green, "PNG");
    writeAlbum(1, png);
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    ASSERT_EQ(photoSize(), QSize(50, 20));
    click(card->cmdSalva);
    // Two saves in a row: neither may rewrite a photo that was only loaded from the album.
    click(card->cmdSalva);
    EXPECT_EQ(readBytes(album(1)), png);
}

TEST_F(AnimalCard, LoadingAndClearingChangeThePhotoWrittenAtTheNextSave)
{
    writeBytes(archive(), animalArchive(2));
    writeAlbum(1, pictureBytes(QSize(50, 20), Qt::green, "JPG"));
    writeBytes(sp.file("gatto.bmp"), pictureBytes(QSize(64, 48), Qt::yellow, "BMP"));
    // A file that starts like a JPEG but is damaged.
    writeBytes(sp.file("rotto.jpg"), "\xFF\xD8 broken");

    // Record 2 has no album photo, so the loaded bitmap is the only picture.
    click(Named<ClickLabel>(card.get(), "cmdUltimo")); // record 2, no photo
    sp.fileNames = {sp.file("gatto.bmp")};
    click(card->btnCaricaFoto);
    EXPECT_EQ(photoSize(), QSize(64, 48));
    EXPECT_EQ(sp.callsOf("open").front().text, "Selezionare un file di immagine in formato Jpeg o Bitmap.");
    // The first filter offered by the dialog is the JPEG one.
    EXPECT_TRUE(sp.fileFilters.front().startsWith("Immagine JPEG"));
    // A file that is no picture leaves the loaded photo on screen and says so.
    sp.fileNames = {sp.file("rotto.jpg")};
    click(card->btnCaricaFoto);
    EXPECT_EQ(photoSize(), QSize(64, 48));
    ASSERT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_TRUE(sp.callsOf("warning").front().text.contains("non è stata modificata"));
    // A cancelled dialog changes nothing either.
    click(card->btnCaricaFoto);
    EXPECT_EQ(photoSize(), QSize(64, 48));

    click(card->cmdSalva);
    const QByteArray written = readBytes(album(2));
    // The bitmap is written re-encoded as JPEG, keeping its 64×48 size.
    EXPECT_TRUE(isJpeg(written));
    EXPECT_EQ(QImage::fromData(written).size(), QSize(64, 48));

    // Record 1's photo, cleared and saved, becomes the placeholder.
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    ASSERT_EQ(photoSize(), QSize(50, 20));
    // Clearing shows the placeholder and marks it to be written at the next save.
    click(card->btnCancFoto);
    EXPECT_EQ(photoSize(), PlaceholderSize);
    click(card->cmdSalva);
    EXPECT_EQ(QImage(album(1)).size(), PlaceholderSize);
}

TEST_F(AnimalCard, SaveAsAddsTheExtensionAndAFailureKeepsThePicture)
{
    writeBytes(sp.file("foto.png"), pictureBytes(QSize(30, 30), Qt::red, "PNG"));
    sp.fileNames = {sp.file("foto.png")};
    click(card->btnCaricaFoto);
    sp.clear();
    // A name without extension: the card appends ".jpg" and writes there.
    sp.fileNames = {sp.file("copia")};
    click(card->btnSalvaFoto);
    ASSERT_EQ(sp.callsOf("save").size(), 1u);
    EXPECT_EQ(sp.callsOf("save").front().text, "Selezionare la cartella in cui si desidera salvare il file Jpeg.");
    EXPECT_TRUE(isJpeg(readBytes(sp.file("copia.jpg"))));
    EXPECT_TRUE(sp.messages().isEmpty());
    // The name completed with its extension names a file already there: it is replaced only on Yes.
    sp.clear();
    writeBytes(sp.file("copia.jpg"), "earlier");
    sp.fileNames = {sp.file("copia")};
    // The answer No to the replace question keeps the earlier file.
    sp.yesNoAnswers = {false};
    click(card->btnSalvaFoto);
    EXPECT_EQ(sp.callsOf("question").size(), 1u);
    EXPECT_EQ(readBytes(sp.file("copia.jpg")), QByteArray("earlier"));

    // A folder that does not exist, and a name whose extension names no picture format.
    for (const QString &target : {sp.file("manca/foto.jpg"), sp.file("foto.xyz")}) {
        SCOPED_TRACE(target.toStdString());
        sp.clear();
        sp.fileNames = {target};
        click(card->btnSalvaFoto);
        EXPECT_EQ(sp.messages(), QStringList{QString::fromUtf8(
                                     "Attenzione: non è stato possibile salvare la foto nel file indicato.")});
        // The photo on the card is untouched and no file is left at the target.
        EXPECT_EQ(photoSize(), QSize(30, 30));
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

TEST_F(AnimalCard, AnAlbumThatCannotBeWrittenKeepsThePhotoAndSaysSo)
{
    QDir().mkpath(sp.file("Album"));
    ReadOnlyFolder locked(sp.file("Album"));
    // The test is skipped where the folder cannot be made read-only.
    if (!locked.ok())
        GTEST_SKIP() << "no read-only folder here";
    saveNewCardWithPhotoThatTheAlbumRefuses();
}

// An album that a link leads into the program folder takes no photo there: the card is saved, the
// photo stays on screen and is written at the next save, once the album leads to a folder of its own.
TEST_F(AnimalCard, AnAlbumLinkedIntoTheProgramFolderPutsNoPhotoThere)
{
    // elsewhere is made before the link so that it outlives the rest of the test.
    QTemporaryDir elsewhere;
    // Album is a link back to the program folder itself.
    ASSERT_TRUE(QFile::link(sp.folder(), sp.file("Album")));
    saveNewCardWithPhotoThatTheAlbumRefuses();
    EXPECT_FALSE(QFileInfo::exists(sp.file("Animale_1.jpg")));
    EXPECT_TRUE(readBytes(sp.file(LogFileName)).contains("Animale_1.jpg: its folder is "));

    // The link is removed and made again, now leading to the temporary folder, so the same Album
    // name reaches a folder of its own.
    ASSERT_TRUE(QFile::remove(sp.file("Album")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), sp.file("Album")));
    sp.clear();
    // The photo kept on screen since the refused save is written now, through the new link.
    click(card->cmdSalva);
    EXPECT_EQ(QImage(elsewhere.filePath("Animale_1.jpg")).size(), QSize(30, 30));
    EXPECT_FALSE(QFileInfo::exists(sp.file("Animale_1.jpg")));
}

// A photo is in the album where the album's name leads, or is not written: the album renamed, an
// "Album" made beside the "album" the program found, or its link switched into the program folder,
// at any moment of the write, puts the photo neither
// among the program's files nor, unreachable by name, in the album it opened. The card says so with
// the album's warning, and the photo stays on screen to be written at the next save.
TEST_F(AnimalCard, AnAlbumMovedOrSwitchedDuringTheWriteKeepsThePhotoToWriteAgain)
{
    writeBytes(sp.file("foto.png"), pictureBytes(QSize(30, 30), Qt::red, "PNG"));
    fillRequired();
    QTemporaryDir linked;
    // Each name change is tried at each write moment, so every pair gets a fresh load and save.
    const std::vector<FolderNameChange> changes =
        FolderNameChanges(sp.file("Album"), sp.file("Album_Spostato"), linked.path(), sp.folder());
    for (const auto &change : changes)
        for (const WriteMoment &moment : WriteMoments) {
            SCOPED_TRACE(testing::Message() << change.what << " " << moment.what);
            // prepare puts the album back in its starting state for this pair.
            ASSERT_TRUE(change.prepare());
            sp.clear();
            sp.fileNames = {sp.file("foto.png")};
            click(card->btnCaricaFoto);
            // The change is run at the given moment while the save runs; ChangeDuringWrite reports
            // whether that moment was reached.
            EXPECT_TRUE(ChangeDuringWrite(
                moment, [&] { EXPECT_TRUE(change.change()); }, [&] { click(card->cmdSalva); }));
            EXPECT_EQ(sp.callsOf("warning").size(), 1u);
            EXPECT_EQ(sp.messages().filter("cartella Album").size(), 1);
            EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Changed);
            EXPECT_EQ(photoSize(), QSize(30, 30));
            // The folder the save opened holds no file, hidden files included.
            EXPECT_EQ(QDir(change.opened).entryList(QDir::Files | QDir::Hidden), QStringList{});
            EXPECT_FALSE(QFileInfo::exists(sp.file("Animale_1.jpg")));
        }
    // The album at its name again takes the photo at the next save.
    ASSERT_TRUE(QFile::remove(sp.file("Album")));
    sp.clear();
    click(card->cmdSalva);
    EXPECT_EQ(sp.callsOf("warning").size(), 0u);
    EXPECT_EQ(QImage(album(1)).size(), QSize(30, 30));
    EXPECT_EQ(card->photoSource(), TfrmCani::PhotoSource::Album);
}

// --- files named by the animal's number ---

TEST_F(AnimalCard, TheDocumentFolderIsNamedOnlyBySavedRecords)
{
    writeBytes(archive(), animalArchive(12));
    // The position is set by hand; the archive has 12 records, so 12 names a saved record.
    card->lblPosizione->setText("12");
    card->btnCartellaClick();
    // The second click opens the same folder again without making another one.
    card->btnCartellaClick();
    const QString folder = sp.file("Cartelle_Abbinate/Animale_12");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    ASSERT_EQ(sp.callsOf("document").size(), 2u);
    // The document is opened with its native path in double quotes.
    EXPECT_EQ(sp.callsOf("document").front().text, '"' + QDir::toNativeSeparators(folder) + '"');

    // A number that names no record in the archive names no folder.
    for (const char *position : {"0", "13", "-1", "x"}) {
        SCOPED_TRACE(position);
        sp.clear();
        card->lblPosizione->setText(position);
        card->btnCartellaClick();
        EXPECT_EQ(sp.messages(), QStringList{FolderRefused});
    }
    // Only the folder of record 12 was made.
    EXPECT_EQ(QDir(sp.file("Cartelle_Abbinate")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"Animale_12"});
}

TEST_F(AnimalCard, TheCostRegisterNeedsASavedRecordANameAndABreed)
{
    writeBytes(archive(), animalArchive(2));
    click(Named<ClickLabel>(card.get(), "cmdUltimo"));
    card->txtNome->setText("  ");
    // The documents section holds the costs button. The focus still moves to the head's name edit
    // when the name is blank.
    card->btnDocumentiClick();
    card->btnCostiClick();
    EXPECT_EQ(FocusedName(), "txtNome");
    card->txtNome->setText("Fido");
    card->txtRazza->setText("");
    card->btnCostiClick();
    EXPECT_EQ(FocusedName(), "txtRazza");
    EXPECT_EQ(
        sp.messages(),
        (QStringList{QString::fromUtf8("Attenzione: per accedere alla gestione dei costi è necessario indicare il "
                                       "nome dell'animale."),
                     QString::fromUtf8("Attenzione: per accedere alla gestione dei costi è necessario indicare la "
                                       "razza dell'animale.")}));
    card->txtRazza->setText("Beagle");
    QString title;
    // onModal runs when the card opens its modal window, so the check happens while the costs
    // window is up.
    sp.onModal = [&](QWidget *w) {
        if (auto *costs = qobject_cast<TfrmCostiCane *>(w)) {
            EXPECT_EQ(costs->parentWidget(), card.get());
            title = costs->lblTitolo->text();
        }
    };
    sp.clear();
    card->btnCostiClick();
    // The title joins the name and the breed with "  -  Razza: ".
    EXPECT_EQ(title, "Fido  -  Razza: Beagle");
    EXPECT_TRUE(sp.messages().isEmpty());
}

// --- hand-backs ---

TEST_F(AnimalCard, AnAttachmentNameFromARecordOpensOnlyInsideTheAttachmentFolder)
{
    // An attachment name that climbs two folders up from the attachment folder.
    writeBytes(archive(), ArchiveBytes({animal("Fido", {{"File01", "..\\..\\segreto.txt"}, {"Desc01", "Referto"}})}));
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    sp.onModal = [&](QWidget *w) {
        auto *dialog = qobject_cast<TfrmAllegaCartella *>(w);
        ASSERT_NE(dialog, nullptr);
        // The attachment dialog is tagged "cani", the animal card's tag.
        EXPECT_EQ(dialog->lblMemory->text(), "cani");
        EXPECT_EQ(dialog->txtDesc01->text(), "Referto");
        dialog->btnApri01Click();
    };
    click(card->cmdFile);
    ASSERT_EQ(sp.callsOf("document").size(), 1u);
    const QString opened = sp.callsOf("document").front().text;
    // The open goes inside Documenti_Allegati, keeping only the last path component.
    EXPECT_TRUE(opened.endsWith("Documenti_Allegati/segreto.txt\"")) << opened.toStdString();
    EXPECT_FALSE(opened.contains(".."));
}

TEST_F(AnimalCard, TheOwnerSearchFillsTheOwnerFields)
{
    Record owner(OwnerRecordLayout());
    owner.setText("Cliente", "Rossi Mario");
    owner.setText("Recapito", "051 123456");
    // The tax code is stored in lower case; it stays so because the card sets it, not the user
    // typing.
    owner.setText("CodFisc", "rssmra80a01a944i");
    owner.setText("ComuneRes", "Bologna");
    owner.setText("Ricontatta", "No");
    writeBytes(sp.file(OwnerArchiveName), owner.bytes());
    card->btnAlberoClick();
    sp.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaClienti *>(w);
        ASSERT_NE(search, nullptr);
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 1);
        // A double-click on the one line chooses the owner and closes the search.
        DoubleClickLine(search, 0);
    };
    click(card->btnCarta);
    EXPECT_EQ(card->txtProprietario->text(), "Rossi Mario");
    EXPECT_EQ(card->txtRecapito->text(), "051 123456");
    EXPECT_EQ(card->txtCodFisc->text(), "rssmra80a01a944i"); // shown as stored
    EXPECT_EQ(card->txtComuneRes->text(), "Bologna");
    // Only the owner fields are filled; the card is not loaded from the archive.
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(visibleSection(), "panAlbero");
}

TEST_F(AnimalCard, TheAnimalSearchLoadsTheChosenAnimalWithItsPhoto)
{
    writeBytes(archive(), animalArchive(3));
    writeAlbum(3, pictureBytes(QSize(20, 40), Qt::red, "JPG"));
    card->btnSanitariaClick();
    sp.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaCani *>(w);
        ASSERT_NE(search, nullptr);
        // The search is narrowed to the name, which must match the one record at position 3.
        search->txtNome->setText("Animale 3");
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 1);
        DoubleClickLine(search, 0);
    };
    click(card->cmdTrova);
    EXPECT_EQ(card->txtNome->text(), "Animale 3");
    EXPECT_EQ(card->lblPosizione->text(), "3");
    EXPECT_EQ(photoSize(), QSize(20, 40));
    // The chosen animal is loaded without changing the section shown.
    EXPECT_EQ(visibleSection(), "panSanitaria");
}

TEST_F(AnimalCard, PrintRtfAndZoomOpenTheirWindowsOverTheCard)
{
    const struct {
        ClickLabel *command;
        const char *window;
    } cases[] = {
        {card->cmdStampa, "TfrmStampaCane"},
        {card->cmdAnteprima, "TfrmCreaRTF"},
        {card->btnZoomFoto, "TfrmZoom"},
        {card->cmdEsporta, "TfrmExpCani"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        QString shown, tag;
        sp.onModal = [&](QWidget *w) {
            // The class name of the modal window identifies which command opened it.
            shown = QString::fromLatin1(w->metaObject()->className());
            EXPECT_EQ(w->parentWidget(), card.get());
            // Only windows that have an lblMemory label give a tag; the RTF window's tag must be
            // "cani".
            if (auto *memory = w->findChild<QLabel *>("lblMemory"))
                tag = memory->text();
        };
        click(c.command);
        EXPECT_EQ(shown, c.window);
        if (shown == "TfrmCreaRTF") {
            EXPECT_EQ(tag, "cani");
        }
    }
}

// --- the window ---

TEST_F(AnimalCard, HelpHasTheTitleAndFourteenParagraphs)
{
    const ShownHelp help = ClickForHelp(sp, card->cmdGuida);
    ASSERT_TRUE(help.shown);
    EXPECT_EQ(help.title, "Applicazione Anagrafica Animali.");
    EXPECT_EQ(help.paragraphs().size(), 14) << help.text.toStdString();
}

TEST_F(AnimalCard, WindowCaptionHintsAndStartState)
{
    EXPECT_EQ(card->windowTitle(), " Tavoren - Anagrafica Animali");
    EXPECT_TRUE(card->windowState() & Qt::WindowMaximized);
    // A card that was never shown, so its start state is checked before any show changes it.
    TfrmCani fresh;
    EXPECT_EQ(Named<QLabel>(&fresh, "panInfo")->text(), "Pronto per archiviare una nuova scheda...");
    EXPECT_EQ(fresh.imgFoto->pixmap().size(), PlaceholderSize);
    EXPECT_TRUE(fresh.imgBianco->isHidden());
    // Click labels take no focus, so Tab and Enter pass over them.
    for (QWidget *c : card->findChildren<ClickLabel *>())
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
    // Every edit: Verdana 12 bold, its capacity as the typing limit.
    for (QLineEdit *e : card->findChildren<QLineEdit *>()) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_EQ(e->font().family(), "Verdana");
        EXPECT_EQ(e->font().pointSize(), 12);
        EXPECT_TRUE(e->font().bold());
    }
    EXPECT_EQ(card->txtSesso->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    // A fixed, not maximised geometry, so that the hover points map to known places.
    card->setWindowState(Qt::WindowNoState);
    card->setGeometry(0, 0, 1280, 900);
    QCoreApplication::processEvents();
    auto *panInfo = Named<QLabel>(card.get(), "panInfo");
    // Points are mapped into card coordinates, because mouseMove works on the card's window
    // handle.
    const auto hover = [&](QWidget *w, QPoint at) { QTest::mouseMove(card->windowHandle(), w->mapTo(card.get(), at)); };
    hover(card->btnZoomFoto, QPoint(5, 5));
    EXPECT_EQ(panInfo->text(), "Visualizza la foto nelle sue dimensioni reali.");
    // A corner of the panel away from its controls clears the hint.
    hover(card->panPsicosomatica, QPoint(card->panPsicosomatica->width() - 4, card->panPsicosomatica->height() - 4));
    EXPECT_EQ(panInfo->text(), "");
    hover(card->btnAlbero, QPoint(5, 5));
    EXPECT_EQ(panInfo->text(), "Visualizza la sezione relativa all'albero genealogico.");
    hover(card->txtNome, QPoint(5, 5));
    // An edit gives no hint of its own, so the last hint stays.
    EXPECT_EQ(panInfo->text(), "Visualizza la sezione relativa all'albero genealogico.");
}

TEST_F(AnimalCard, EveryControlOfEverySectionIsWithinTheDesignAreaWithoutScrolling)
{
    for (QPushButton *section : {card->btnAlbero, card->btnSanitaria, card->btnDocumenti, card->btnPsicosomatica}) {
        SCOPED_TRACE(section->objectName().toStdString());
        // Each section is shown before its controls are checked; psicosomatica comes last, the
        // start state.
        section->click();
        ExpectWithinTheDesignArea(card.get());
    }
}

TEST(AnimalCardLauncher, LauncherOpensAnEmptyCardOnTheFirstSectionEachTime)
{
    ScriptedPlatform sp;
    writeBytes(sp.file(AnimalArchiveName), animalArchive(2));
    // The real start-up path: registrations and the login window. The launcher and the card are
    // created through their globals when used.
    CreateStartupWindows();
    frmAvvio->show();
    QTest::mouseClick(frmAvvio->imgAnimali, Qt::LeftButton);
    ASSERT_TRUE(frmCani->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());

    QTest::mouseClick(Named<ClickLabel>(frmCani.get(), "cmdUltimo"), Qt::LeftButton);
    frmCani->btnSanitariaClick();
    // A note typed and never saved must be gone when the card opens again.
    frmCani->txtNote->setText("non salvata");
    QTest::mouseClick(frmCani->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(frmCani->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());

    QTest::mouseClick(frmAvvio->btnAnimali, Qt::LeftButton);
    ASSERT_TRUE(frmCani->isVisible());
    // On reopening, the card is new, on the first section, with the focus on the name.
    EXPECT_EQ(frmCani->lblPosizione->text(), "");
    EXPECT_EQ(frmCani->txtNome->text(), "");
    EXPECT_EQ(frmCani->txtNote->text(), "");
    EXPECT_FALSE(frmCani->panPsicosomatica->isHidden());
    EXPECT_TRUE(frmCani->panSanitaria->isHidden());
    EXPECT_TRUE(WaitActive(frmCani.get()));
    EXPECT_EQ(QApplication::focusWidget(), frmCani->txtNome);
    frmCani->close();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_TRUE(sp.messages().isEmpty());
    // The global windows are destroyed, so later tests create their own.
    DestroyStartupWindows();
}

} // namespace

/*
 * Tests of the owner card TfrmClienti, run against a ScriptedPlatform whose folder holds the
 * archive file. Fixtures build records with Record over OwnerRecordLayout and write them as the
 * archive. The tests then drive the card with clicks and keys, and read back the archive bytes and
 * the notices the platform recorded. Each record is RecordSize bytes, and each field in it is a
 * length byte followed by its text. The OwnerCard fixture shows a fresh card for each test and
 * waits for it to be active, because the focus and key checks depend on an active window; the
 * sp.onModal and sp.onNotice hooks run inside the card's own calls.
 */
#include "common/Archive.h"
#include "common/Record.h"
#include "common/ui/ControlText.h"
#include "common/ui/Widgets.h"
#include "owners/Clienti.h"
#include "owners/OwnerRecord.h"
#include "shell/Avvio.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "dialogs/PartitaIVA.h"
#include "shell/Startup.h"
#include "tests/common/DiskHistory.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/CardControls.h"
#include "tests/support/DesignArea.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/UnstorableText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

// Failures print texts as texts.

namespace {

// Each notice must equal the card's text character for character: the accented letters are read as
// UTF-8, and Duplicated keeps its "\n\r\n\r" order, not the "\r\n" used elsewhere.
const QString Inserted = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString Overwritten =
    QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString EmptyArchive = QString::fromUtf8("L'archivio non contiene nessuna scheda.");
const QString NameMissing =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del proprietario.");
const QString DuplicateNew = QString::fromUtf8(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString Duplicated =
    QString::fromUtf8("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                      "Al termine premere Salva per inserire la scheda in archivio.");

// One owner record on disk, and also the end of its last field: Desc03 at offset 3451 plus
// capacity 250 plus its length byte gives 3702. Record n starts at (n - 1) * RecordSize, so record
// 3 starts at 7404.
constexpr int RecordSize = 3702;

QByteArray ownerRecord(const QString &name, const std::map<QString, QString> &fields = {})
{
    Record r(OwnerRecordLayout());
    r.setText("Cliente", name);
    r.setText("Ricontatta", "No");
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r.bytes();
}

// An archive of owners "Proprietario 1" .. "Proprietario n".
QByteArray ownerArchive(int n)
{
    // Owners are numbered from 1, matching lblPosizione. With n = 0 the result is empty, and
    // writing it makes an archive file of zero bytes, which the navigation cases tell apart from
    // having no file at all.
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += ownerRecord(QStringLiteral("Proprietario %1").arg(i));
    return bytes;
}

// The record number counts from 1. The length byte is read as unsigned so that any count up to 255
// holds, and exactly that many bytes are then read as Latin-1. Nothing is bounds-checked, so
// callers assert the archive's size before calling it.
QString storedText(const QByteArray &archive, int record, int offset)
{
    const char *field = archive.constData() + (record - 1) * RecordSize + offset;
    return QString::fromLatin1(field + 1, static_cast<unsigned char>(field[0]));
}

// A fresh owner card over its own program folder, shown as the launcher would show it.
class OwnerCard : public ::testing::Test {
protected:
    // The ASSERT ends the test here if the card never becomes the active window; otherwise every
    // later focus check would fail for an unrelated reason.
    void SetUp() override
    {
        card = std::make_unique<TfrmClienti>();
        card->show();
        ASSERT_TRUE(WaitActive(card.get()));
    }

    // The archive's path inside the platform's folder, which the card reads and writes through
    // OwnerArchiveName.
    QString archive() const { return sp.file(OwnerArchiveName); }
    void writeArchive(const QByteArray &bytes) { writeBytes(archive(), bytes); }

    // Gives the widget the focus first, as a user's click would, so the card's focus handlers run
    // before the keys arrive.
    void type(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    // Commands are ClickLabels that take no focus (checked in WindowCaptionAndStartState), so
    // clicking one leaves the focus where it was.
    void click(ClickLabel *command) { QTest::mouseClick(command, Qt::LeftButton); }
    // Moves the mouse as the window system would, so the widget under it gets the move.
    void hover(QWidget *w, QPoint at) { QTest::mouseMove(card->windowHandle(), w->mapTo(card.get(), at)); }
    QLabel *panInfo() const { return Named<QLabel>(card.get(), "panInfo"); }

    // Declared before card, so it is built first and destroyed last: the card lives its whole life
    // over this platform's folder.
    ScriptedPlatform sp;
    std::unique_ptr<TfrmClienti> card;
};

// Writes one field-named value into every control, saves once to a new archive, then checks each
// field's length byte and text at its offset in the file.
TEST_F(OwnerCard, SavedOwnerHasTheRecordLayoutOnDisk)
{
    // Every field gets a text of its own, so a field at a wrong offset or with a wrong capacity shows.
    struct Field {
        // The offset at which the field's length byte sits; its text follows in the next bytes.
        const char *name;
        int offset;
        // The most characters the field stores, which is also the length byte of a field filled to
        // the brim.
        int capacity;
    };
    // Each field starts right after the previous one ends: Cliente at 0 with 50 characters plus
    // its length byte puts DataNasc at 51, and Sesso at 136 with capacity 1 puts Recapito at 138.
    const Field fields[] = {
        {"Cliente", 0, 50},     {"DataNasc", 51, 30},    {"ComuneNasc", 82, 50},    {"ProvNasc", 133, 2},
        {"Sesso", 136, 1},      {"Recapito", 138, 50},   {"IndirizzoRes", 189, 50}, {"ProvRes", 240, 2},
        {"ComuneRes", 243, 50}, {"CapRes", 294, 5},      {"Estremi", 300, 250},     {"TelCasa", 551, 30},
        {"TelUff", 582, 30},    {"TelCel", 613, 30},     {"Fax", 644, 30},          {"Email", 675, 50},
        {"CodFisc", 726, 16},   {"Carta", 743, 30},      {"ScadeCarta", 774, 30},   {"PartitaIva", 805, 11},
        {"Iban", 817, 27},      {"Documento", 845, 120}, {"Occupazione", 966, 50},  {"Civile", 1017, 50},
        {"Titoli", 1068, 120},  {"CaniOra", 1189, 250},  {"CaniPrima", 1440, 250},  {"Questioni", 1691, 250},
        {"Note", 1942, 250},    {"Ricontatta", 2193, 2}, {"File01", 2196, 250},     {"File02", 2447, 250},
        {"File03", 2698, 250},  {"Desc01", 2949, 250},   {"Desc02", 3200, 250},     {"Desc03", 3451, 250},
    };
    // The table above has 36 rows; this ties it to the layout the card uses.
    ASSERT_EQ(OwnerRecordLayout().fieldCount(), 36);
    ASSERT_EQ(OwnerRecordLayout().recordSize(), RecordSize);

    // Program-set text: the longest texts fill each field to its capacity and one character more.
    auto valueFor = [](const Field &f) { return QString(QLatin1String(f.name)).repeated(300).left(f.capacity + 1); };
    // Controls are found as "txt" plus the field name, or else as "lbl" plus it for the attachment
    // labels. Ricontatta is skipped because it is a check box, set further down.
    for (const Field &f : fields) {
        if (QLatin1String(f.name) == QLatin1String("Ricontatta"))
            continue;
        QWidget *w = card->findChild<QWidget *>(QStringLiteral("txt") + QLatin1String(f.name));
        if (!w)
            w = card->findChild<QLabel *>(QStringLiteral("lbl") + QLatin1String(f.name));
        ASSERT_NE(w, nullptr) << f.name;
        // The value is one character too long: "Sesso" repeated and cut to capacity + 1 gives
        // "Se". Program-set text is neither filtered nor cut, so the only thing that can cut it to
        // "S" is the Save.
        SetControlText(w, valueFor(f));
    }
    card->chkRicontatta->setChecked(true);
    click(card->cmdSalva);

    const QByteArray bytes = readBytes(archive());
    // A Save on a card with no position, over a missing archive, creates the file with one record.
    ASSERT_EQ(bytes.size(), RecordSize);
    for (const Field &f : fields) {
        SCOPED_TRACE(f.name);
        if (QLatin1String(f.name) == QLatin1String("Ricontatta")) {
            // The checked box is compared as raw bytes: the length byte 2 followed by the two
            // bytes of the flag.
            EXPECT_EQ(bytes.mid(f.offset, 3), QByteArray("\x02\x53\xEC", 3));
            continue;
        }
        // Every value overflowed its field, so each length byte must equal the field's capacity.
        EXPECT_EQ(static_cast<unsigned char>(bytes[f.offset]), f.capacity);
        EXPECT_EQ(storedText(bytes, 1, f.offset), valueFor(f).left(f.capacity));
    }
    EXPECT_EQ(card->lblPosizione->text(), "1");
    EXPECT_EQ(sp.messages(), QStringList{Inserted});
}

TEST_F(OwnerCard, TypedTextIsStoredTrimmedAndShownTrimmed)
{
    type(card->txtCliente, "   Rossi Mario   ");
    type(card->txtComuneRes, " Torino ");
    click(card->cmdSalva);

    const QByteArray bytes = readBytes(archive());
    ASSERT_EQ(bytes.size(), RecordSize);
    // The length byte 0x0B is 11, the length of "Rossi Mario" once its blanks are trimmed. The 12
    // bytes compared are that byte and the text.
    EXPECT_EQ(bytes.left(12), QByteArray("\x0BRossi Mario", 12));
    EXPECT_EQ(storedText(bytes, 1, 243), "Torino");
    // The box was left unchecked, so the flag is stored as "No" with length 2.
    EXPECT_EQ(bytes.mid(2193, 3), QByteArray("\x02No", 3));

    // New empties the card, and First reloads the record from the disk, showing that the trimmed
    // text was stored and read back.
    click(card->cmdNuovo);
    EXPECT_EQ(card->txtCliente->text(), "");
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    EXPECT_EQ(card->txtCliente->text(), "Rossi Mario");
    EXPECT_EQ(card->txtComuneRes->text(), "Torino");
    EXPECT_FALSE(card->chkRicontatta->isChecked());
}

// The navigation commands at the edges of the archive.
TEST(OwnerCardNavigation, EdgesOfTheArchive)
{
    enum Command { First, Previous, Next, Last };
    struct Case {
        const char *what;
        int records;          // fixture "Proprietario 1" .. n; -1: no archive file at all
        const char *position; // lblPosizione before the command
        Command command;
        const char *expectedPosition;
        const char *expectedName; // nullptr: the name edit keeps "invariato"
        bool emptyNotice;
    };
    const Case cases[] = {
        {"first, no file", -1, "", First, "", nullptr, true},
        {"first, empty archive", 0, "", First, "", nullptr, true},
        {"first, empty archive keeps the number", 0, "3", First, "3", nullptr, true},
        {"last, empty archive", 0, "", Last, "", nullptr, true},
        {"last, empty archive keeps the number", 0, "2", Last, "2", nullptr, true},
        {"next, empty archive empties the number", 0, "", Next, "", nullptr, true},
        {"previous, empty archive, new card", 0, "", Previous, "", nullptr, true},
        {"previous with 1 on an empty archive", 0, "1", Previous, "1", nullptr, false},
        {"next from a new card, one record", 1, "", Next, "1", "Proprietario 1", false},
        {"previous from a new card, one record", 1, "", Previous, "1", "Proprietario 1", false},
        {"next on the only record", 1, "1", Next, "1", nullptr, false},
        {"previous on the only record", 1, "1", Previous, "1", nullptr, false},
        {"next in the middle", 5, "3", Next, "4", "Proprietario 4", false},
        {"previous in the middle", 5, "3", Previous, "2", "Proprietario 2", false},
        {"first", 5, "3", First, "1", "Proprietario 1", false},
        {"last", 5, "", Last, "5", "Proprietario 5", false},
        {"next on the last record", 5, "5", Next, "5", nullptr, false},
        {"previous from 2", 5, "2", Previous, "1", "Proprietario 1", false},
    };
    // Each case builds its own platform and an unshown card instead of using the fixture, so the
    // archive can be missing or empty before the card exists.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform sp;
        if (c.records >= 0)
            writeBytes(sp.file(OwnerArchiveName), ownerArchive(c.records));
        TfrmClienti card;
        // "invariato" is a marker: if it is still there afterwards, the command loaded nothing.
        card.txtCliente->setText("invariato");
        // The position is preset to mimic where the card stands. Per the table, a command with
        // nowhere to go keeps both position and name; an empty or missing archive gives the
        // notice, except Previous standing on 1.
        card.lblPosizione->setText(c.position);
        ClickLabel *command = c.command == First      ? Named<ClickLabel>(&card, "cmdPrimo")
                              : c.command == Previous ? Named<ClickLabel>(&card, "cmdIndietro")
                              : c.command == Next     ? Named<ClickLabel>(&card, "cmdAvanti")
                                                      : Named<ClickLabel>(&card, "cmdUltimo");
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_EQ(card.lblPosizione->text(), c.expectedPosition);
        EXPECT_EQ(card.txtCliente->text(), c.expectedName ? c.expectedName : "invariato");
        // Exactly one empty-archive notice, or no message at all.
        EXPECT_EQ(sp.messages(), c.emptyNotice ? QStringList{EmptyArchive} : QStringList{});
        if (c.emptyNotice) {
            EXPECT_EQ(sp.callsOf("information").size(), 1u);
        }
    }
}

// Loads records whose flags and attachments differ, and checks which controls the load sets and
// which it leaves alone.
TEST_F(OwnerCard, NavigationFillsEveryControlAndKeepsUnknownFlags)
{
    writeArchive(ownerRecord("Bianchi Anna", {{"ProvRes", "TO"},
                                              {"Ricontatta", QString::fromUtf8("Sì")},
                                              {"File02", "referto.pdf"},
                                              {"Desc03", "Analisi"}}) +
                 ownerRecord("Verdi Luca", {{"Ricontatta", "??"}}));
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    EXPECT_EQ(card->txtProvRes->currentText(), "TO");
    // The province box gets only its edit text, so "TO" is shown without a list item being
    // selected.
    EXPECT_EQ(card->txtProvRes->currentIndex(), -1) << "loading sets the text only";
    EXPECT_TRUE(card->chkRicontatta->isChecked());
    // lblFile and lblDesc count from 0, so File02 is lblFile[1] and Desc03 is lblDesc[2].
    EXPECT_EQ(card->lblFile[1]->text(), "referto.pdf");
    EXPECT_EQ(card->lblDesc[2]->text(), "Analisi");
    // A flag that is neither "Sì" nor "No" leaves the check box as it was.
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    EXPECT_EQ(card->txtCliente->text(), "Verdi Luca");
    EXPECT_TRUE(card->chkRicontatta->isChecked());
    // The second record's File02 is empty, so the load does clear the labels it reads.
    EXPECT_EQ(card->lblFile[1]->text(), "");
}

TEST_F(OwnerCard, NewThenSaveAppendsAndASecondSaveOverwrites)
{
    writeArchive(ownerArchive(2));
    // Last stands on record 2, so the New that follows must drop that position.
    click(Named<ClickLabel>(card.get(), "cmdUltimo"));
    click(card->cmdNuovo);
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(card->txtCliente->text(), "");
    EXPECT_EQ(readBytes(archive()).size(), 2 * RecordSize) << "New never touches the archive";

    type(card->txtCliente, "Neri Paolo");
    click(card->cmdSalva);
    // A card with no position appends, here as record 3.
    EXPECT_EQ(card->lblPosizione->text(), "3");
    // The keys go after "Neri Paolo", which is still in the edit, giving "Neri Paolo junior".
    type(card->txtCliente, " junior");
    click(card->cmdSalva);
    // Now that the card has position 3, the Save writes over record 3 instead of appending.
    EXPECT_EQ(card->lblPosizione->text(), "3");
    EXPECT_EQ(sp.messages(), (QStringList{Inserted, Overwritten}));

    const QByteArray bytes = readBytes(archive());
    ASSERT_EQ(bytes.size(), 3 * RecordSize);
    EXPECT_EQ(storedText(bytes, 3, 0), "Neri Paolo junior");
    // Records 1 and 2 must be byte for byte as they were written.
    EXPECT_EQ(bytes.left(2 * RecordSize), ownerArchive(2));
}

// A New is on the disk when the card says it is stored: a power cut as the notice shows, on a disk
// that keeps the order of its writes and on one that keeps none, leaves the archive as the Save
// left it, whether the Save made the archive or found two owners in it.
TEST_F(OwnerCard, ANewIsOnTheDiskWhenTheCardSaysItIsStored)
{
    // Two passes: with 0 owners the Save creates the archive; with 2 it appends to an existing
    // one.
    for (const int owners : {0, 2}) {
        SCOPED_TRACE(testing::Message() << owners << " owners before");
        // Removed so that the 0-owner pass starts with no file at all.
        QFile::remove(archive());
        if (owners > 0)
            writeArchive(ownerArchive(owners));
        // From here on, the history records the folder's writes.
        DiskHistory history(sp.folder());
        std::vector<FolderState> atNotice;
        // The hook runs while the Inserted notice is shown, so cutNow gives the folder states that
        // a power cut at that moment could leave.
        sp.onNotice = [&](NoticeKind, const QString &text) {
            if (text == Inserted)
                atNotice = history.cutNow();
        };
        click(card->cmdNuovo);
        type(card->txtCliente, "Neri Paolo");
        click(card->cmdSalva);
        // Cleared before the loop's locals go out of scope, because the hook holds references to
        // atNotice and history.
        sp.onNotice = {};
        const QByteArray stored = readBytes(archive());
        ASSERT_EQ(stored.size(), (owners + 1) * RecordSize);
        ASSERT_FALSE(atNotice.empty()) << "no notice";
        // Must be zero: no state cut at the notice may hold an archive other than the stored
        // bytes.
        EXPECT_EQ(StatesWithout(atNotice, OwnerArchiveName, stored), 0) << "of " << atNotice.size();
    }
}

// On a failing disk the archive holds what the card said: a New told failed leaves no owner once the
// archive is opened again, or, where the disk refused both storing it and taking it off, one that the
// card's next Save takes as its own; the Save tried again stores it once. A New told stored, its failure
// coming once the record was on the disk (a stick pulled), is there, and the Save
// tried again writes over it.
TEST_F(OwnerCard, ANewIsStoredAsTheCardSaysOnAFailingDisk)
{
    const QByteArray before = ownerArchive(2);
    // Each row starts again from two owners and a New, so the previous row's position and archive
    // carry nothing over.
    for (const NewFaultRow &row : NewFaultRows) {
        SCOPED_TRACE(row.what);
        writeArchive(before);
        click(card->cmdNuovo);
        type(card->txtCliente, "Gialli Carla");
        {
            // Scoped so that the fault covers only this first Save; the retry further down runs on
            // a sound disk.
            const FailingArchive disk(OwnerArchiveName, row.fault);
            click(card->cmdSalva);
        }
        // A row told stored gets Inserted and position 3; a row told failed gets the shared
        // archive-access error and no position.
        EXPECT_EQ(sp.messages().last(), row.stored ? Inserted : SharedMessage::ArchiveAccess);
        EXPECT_EQ(card->lblPosizione->text(), row.stored ? "3" : "");
        ExpectNewAsTheCardSaid(archive(), RecordSize, before, row);

        // The retry overwrites if the card believed the record was stored, and inserts otherwise.
        click(card->cmdSalva);
        EXPECT_EQ(sp.messages().last(), row.stored ? Overwritten : Inserted);
        const QByteArray after = readBytes(archive());
        // Either way the archive ends with exactly three records, so the owner is never stored
        // twice.
        ASSERT_EQ(after.size(), 3 * RecordSize);
        EXPECT_EQ(storedText(after, 3, 0), "Gialli Carla");
        EXPECT_EQ(card->lblPosizione->text(), "3");
    }
}

TEST_F(OwnerCard, SaveRefusesALetterTheArchiveCannotHold)
{
    type(card->txtCliente, "Rossi Mario");
    // The helper is given the edit, its caption, the archive path and the Save action, and checks
    // that the Save is refused.
    ExpectUnstorableRefused(sp, card->txtComuneRes, QString::fromUtf8("Comune di residenza"), archive(),
                            [&] { click(card->cmdSalva); });
    // Corrected, the card saves as the user sees it.
    card->txtComuneRes->setText(QString::fromUtf8("Zaneta Cwik – Forlì"));
    // With the text corrected, the same card saves without any further step.
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages().last(), Inserted);
    // Twenty bytes: the length byte 0x13 (19) and the 19 characters of "Zaneta Cwik – Forlì", the
    // dash and the accented letter taking one byte each.
    EXPECT_EQ(readBytes(archive()).mid(243, 20), QByteArray("\x13Zaneta Cwik \x96 Forl\xEC"));
}

TEST_F(OwnerCard, DuplicateOfANewCardIsRefused)
{
    type(card->txtCliente, "Neri Paolo");
    card->lblFile[0]->setText("a.pdf");
    // A card with no position has no stored record to copy, so Duplicate warns and changes
    // nothing.
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{DuplicateNew});
    EXPECT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_EQ(card->lblFile[0]->text(), "a.pdf");
    EXPECT_EQ(card->txtCliente->text(), "Neri Paolo");
    // The refusal does not even create the archive.
    EXPECT_FALSE(QFile::exists(archive()));
}

TEST_F(OwnerCard, DuplicateDropsTheAttachmentsAndSaveAppendsACopy)
{
    QByteArray bytes = ownerArchive(4);
    bytes += ownerRecord("Gialli Sara", {{"TelCel", "333 1234567"},
                                         {"File01", "contratto.pdf"},
                                         {"File03", "foto.jpg"},
                                         {"Desc01", "Contratto"},
                                         {"Desc02", "Lettera"}});
    bytes += ownerRecord("Proprietario 6");
    writeArchive(bytes);

    // Standing on 4, Next loads record 5, the one with the phone number and the attachments.
    card->lblPosizione->setText("4");
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    ASSERT_EQ(card->txtCliente->text(), "Gialli Sara");
    // The focus is put elsewhere so the test can see Duplicate move it to the name.
    card->txtTelCasa->setFocus();
    click(card->cmdDuplica);
    EXPECT_EQ(sp.messages(), QStringList{Duplicated});
    EXPECT_EQ(FocusedName(), "txtCliente");
    // The position is emptied, so the next Save appends a copy instead of writing over record 5.
    EXPECT_EQ(card->lblPosizione->text(), "");
    for (QLabel *l :
         {card->lblFile[0], card->lblFile[1], card->lblFile[2], card->lblDesc[0], card->lblDesc[1], card->lblDesc[2]})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    // Fields other than the attachments stay as loaded.
    EXPECT_EQ(card->txtTelCel->text(), "333 1234567");

    click(card->cmdSalva);
    // Six records were there, so the copy becomes record 7.
    EXPECT_EQ(card->lblPosizione->text(), "7");
    const QByteArray after = readBytes(archive());
    ASSERT_EQ(after.size(), 7 * RecordSize);
    EXPECT_EQ(after.left(6 * RecordSize), bytes) << "the duplicated record is unchanged";
    EXPECT_EQ(storedText(after, 7, 0), "Gialli Sara");
    EXPECT_EQ(storedText(after, 7, 613), "333 1234567");
    // Offset 2196 is File01 and offset 2949 is Desc01, both empty in the copy.
    EXPECT_EQ(storedText(after, 7, 2196), "");
    EXPECT_EQ(storedText(after, 7, 2949), "");
}

TEST_F(OwnerCard, NameOfBlanksOnlyIsRefused)
{
    // Only blanks count as no name, even with another field filled in.
    type(card->txtCliente, "    ");
    type(card->txtNote, "nota");
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{NameMissing});
    EXPECT_EQ(sp.callsOf("warning").size(), 1u);
    EXPECT_EQ(FocusedName(), "txtCliente");
    // The refusal happens before any disk access.
    EXPECT_FALSE(QFile::exists(archive())) << "nothing is written, the archive is not even created";
    EXPECT_EQ(card->lblPosizione->text(), "");
}

TEST_F(OwnerCard, TypingRules)
{
    struct Case {
        const char *edit;
        const char *keys;
        const char *expected;
    };
    // Cases from the table: "xyz" in a two-character province becomes "XY"; txtSesso keeps a typed
    // blank; txtCapRes keeps its leading blank and upper-cases the rest, while txtIban and
    // txtEmail are trimmed; 53 characters in txtCliente keep their first 50.
    const Case cases[] = {
        {"txtProvRes", "rm", "RM"},
        {"txtProvRes", " rm", "RM"},
        {"txtProvRes", "xyz", "XY"},
        {"txtProvNasc", "ee", "EE"},
        {"txtSesso", "m", "M"},
        {"txtSesso", " ", " "},
        {"txtCarta", "12ab 3-4", "1234"},
        {"txtPartitaIva", "x0123456789012", "01234567890"},
        {"txtCodFisc", " rssmra80a01l219x", "RSSMRA80A01L219X"},
        {"txtIban", "it60 x", "IT60X"}, // a blank typed at the end is trimmed at once
        {"txtCapRes", " to1", " TO1"},
        {"txtEmail", " mario@posta.it ", "mario@posta.it"},
        {"txtCliente", "rossi mario", "rossi mario"},
        {"txtCliente", "12345678901234567890123456789012345678901234567890XYZ",
         "12345678901234567890123456789012345678901234567890"},
        {"txtDataNasc", "1/2/1970", "1/2/1970"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " <- '" + c.keys + "'");
        // Each case starts from New, so the text of the previous case is gone.
        card->cmdNuovoClick();
        QWidget *w = card->findChild<QWidget *>(c.edit);
        ASSERT_NE(w, nullptr);
        type(w, c.keys);
        EXPECT_EQ(ControlText(w), c.expected);
    }
}

TEST_F(OwnerCard, DigitOnlyEditsStillTakeEditingKeys)
{
    // The caret is at 4. Left moves it to 3 and Backspace removes "3", giving "124" with the caret
    // at 2. Right moves it to the end, where Delete has nothing to remove.
    type(card->txtCarta, "1234");
    QTest::keyClick(card->txtCarta, Qt::Key_Left);
    QTest::keyClick(card->txtCarta, Qt::Key_Backspace);
    QTest::keyClick(card->txtCarta, Qt::Key_Right);
    QTest::keyClick(card->txtCarta, Qt::Key_Delete);
    EXPECT_EQ(card->txtCarta->text(), "124");
    QTest::keyClick(card->txtCarta, Qt::Key_Home);
    QTest::keyClicks(card->txtCarta, "9");
    // Home does not move the caret, so the "9" goes at the end.
    EXPECT_EQ(card->txtCarta->text(), "1249") << "Home is swallowed";

    // Program-set text is never filtered or cut.
    card->txtCarta->setText("carta 123");
    EXPECT_EQ(card->txtCarta->text(), "carta 123");
    // 60 characters stay, although typing stops at 50.
    card->txtCliente->setText(QString(60, 'x'));
    EXPECT_EQ(card->txtCliente->text().size(), 60);
}

TEST_F(OwnerCard, ProvinceAndEmailRulesRunAgainWhenTheFocusLeaves)
{
    // Text set by the program is put right when the user leaves the box.
    card->txtProvRes->setEditText(" mi ");
    card->txtEmail->setText("  posta@esempio.it ");
    card->txtCapRes->setText("ab");
    card->txtProvRes->setFocus();
    card->txtEmail->setFocus();
    card->txtCapRes->setFocus();
    EXPECT_EQ(card->txtProvRes->currentText(), "MI");
    EXPECT_EQ(card->txtEmail->text(), "posta@esempio.it");
    // The postcode's rule runs on key release, so a Left key is enough to upper-case it.
    EXPECT_EQ(card->txtCapRes->text(), "ab") << "the postcode changes at key release only";
    QTest::keyClick(card->txtCapRes, Qt::Key_Left);
    EXPECT_EQ(card->txtCapRes->text(), "AB");

    // Taking the focus drops the list selection and keeps the text.
    card->txtProvNasc->setCurrentIndex(ProvinceCodes().indexOf("RM"));
    ASSERT_EQ(card->txtProvNasc->currentText(), "RM");
    card->txtProvNasc->setFocus();
    EXPECT_EQ(card->txtProvNasc->currentIndex(), -1);
    EXPECT_EQ(card->txtProvNasc->currentText(), "RM");

    // A code outside the list is stored as typed.
    card->txtCliente->setText("Rossi");
    card->txtProvRes->setEditText("");
    type(card->txtProvRes, "xy");
    click(card->cmdSalva);
    // Offset 240 is ProvRes; "XY" is not in the list and is stored as typed.
    EXPECT_EQ(storedText(readBytes(archive()), 1, 240), "XY");
    // 112 is the number of provinces the list holds.
    EXPECT_EQ(card->txtProvNasc->count(), 112);
}

TEST_F(OwnerCard, EnterWalksTheChainAndTheLastFieldLeadsBackToTheFirst)
{
    // 29 Returns walk 30 names: from txtNote, the last field, Enter leads back to txtCliente. The
    // check box is not in this chain.
    const QStringList chain{"txtCliente",  "txtDataNasc",     "txtComuneNasc",  "txtProvNasc",   "txtSesso",
                            "txtRecapito", "txtIndirizzoRes", "txtProvRes",     "txtComuneRes",  "txtCapRes",
                            "txtEstremi",  "txtTelCasa",      "txtTelUff",      "txtTelCel",     "txtFax",
                            "txtEmail",    "txtCodFisc",      "txtCarta",       "txtScadeCarta", "txtPartitaIva",
                            "txtIban",     "txtDocumento",    "txtOccupazione", "txtCivile",     "txtTitoli",
                            "txtCaniOra",  "txtCaniPrima",    "txtQuestioni",   "txtNote",       "txtCliente"};
    // The walk starts from a known focus, because FocusedName reads the application's focus
    // widget.
    card->txtCliente->setFocus();
    QStringList walked{FocusedName()};
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << FocusedName();
    }
    EXPECT_EQ(walked, chain);
    // Tab goes through the check box between the pending issues and the notes.
    card->txtQuestioni->setFocus();
    QTest::keyClick(card->txtQuestioni, Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "chkRicontatta");
    QTest::keyClick(card->chkRicontatta, Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "txtNote");
}

TEST_F(OwnerCard, FocusedEditStandsOnItsHighlight)
{
    // Only the focused edit's "eff" highlight is shown.
    card->txtIban->setFocus();
    EXPECT_TRUE(Named<QWidget>(card.get(), "effIban")->isVisible());
    EXPECT_FALSE(Named<QWidget>(card.get(), "effCliente")->isVisible());
    // The highlight is 4 pixels larger on each side: an edit at (100, 50) of size 200 x 30 gives
    // (96, 46) of size 208 x 38.
    EXPECT_EQ(Named<QWidget>(card.get(), "effIban")->geometry(), card->txtIban->geometry().adjusted(-4, -4, 4, 4));
    card->txtProvNasc->setFocus();
    EXPECT_TRUE(Named<QWidget>(card.get(), "effProvNasc")->isVisible());
    EXPECT_FALSE(Named<QWidget>(card.get(), "effIban")->isVisible());
}

TEST_F(OwnerCard, HintOnHoverIsClearedOverTheBackground)
{
    // The offscreen screen is smaller than the design area: give the window room for the whole card.
    card->setWindowState(Qt::WindowNoState);
    // 1280 x 900 holds the whole card, so every hovered point lies inside the window.
    card->setGeometry(0, 0, 1280, 900);
    // Lets the new geometry take effect before hover maps points to the window.
    QCoreApplication::processEvents();
    hover(card->cmdSalva, QPoint(20, 20));
    EXPECT_EQ(panInfo()->text(), "Salva la scheda corrente in archivio.");
    // A point of a section that holds no control.
    hover(Named<QWidget>(card.get(), "shpSezione02"),
          QPoint(Named<QWidget>(card.get(), "shpSezione02")->width() - 6, 4));
    EXPECT_EQ(panInfo()->text(), "");
    hover(card->btnEmail, QPoint(5, 5));
    EXPECT_EQ(panInfo()->text(), "Invia una e-mail all'indirizzo indicato.");
    // Over an edit the hint stays.
    hover(card->txtEmail, QPoint(10, 10));
    // An edit does not replace the hint left by the previous widget.
    EXPECT_EQ(panInfo()->text(), "Invia una e-mail all'indirizzo indicato.");
    hover(card->chkRicontatta, QPoint(5, 5));
    EXPECT_EQ(panInfo()->text(),
              QString::fromUtf8("Annota che il proprietario è da ricontattare per questioni in sospeso."));
    hover(Named<ClickLabel>(card.get(), "cmdUltimo"), QPoint(5, 5));
    EXPECT_EQ(panInfo()->text(), "Visualizza l'ultima scheda in archivio.");
    hover(card->lblPosizione, QPoint(5, 5));
    // The position label clears the hint, like the background does.
    EXPECT_EQ(panInfo()->text(), "");
}

TEST_F(OwnerCard, TaxCodeButtonRoutesByContent)
{
    struct Case {
        const char *field;
        const char *dialog;
        const char *edit;
        const char *expected;
    };
    // Eleven characters after trimming go to the VAT dialog, trimmed; an empty field or any other
    // text goes to the tax-code dialog exactly as typed, lower case included.
    const Case cases[] = {
        {" 01234567890 ", "TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"", "TfrmCodFisc", "txtCodFisc", ""},
        {"rssmra80a01l219x", "TfrmCodFisc", "txtCodFisc", "rssmra80a01l219x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        sp.clear();
        card->txtCodFisc->setText(c.field);
        QString seen;
        sp.onModal = [&](QWidget *dialog) {
            // If the dialog has no edit of that name, seen stays empty.
            if (auto *e = dialog->findChild<QLineEdit *>(c.edit))
                seen = e->text();
        };
        click(card->btnCodFisc);
        ASSERT_EQ(sp.callsOf("modal").size(), 1u);
        // The modal call's text names the dialog's class.
        EXPECT_EQ(sp.callsOf("modal")[0].text, c.dialog);
        EXPECT_EQ(seen, c.expected);
    }
    sp.clear();
    card->txtPartitaIva->setText("12345678903");
    click(card->btnPartitaIva);
    ASSERT_EQ(sp.callsOf("modal").size(), 1u);
    EXPECT_EQ(sp.callsOf("modal")[0].text, "TfrmPartitaIva");
}

TEST_F(OwnerCard, EmailButtonHandsTheAddressToTheOpener)
{
    // With an empty address the opener still gets a bare "mailto:".
    click(card->btnEmail);
    card->txtEmail->setText("  mario@posta.it ");
    click(card->btnEmail);
    ASSERT_EQ(sp.callsOf("document").size(), 2u);
    EXPECT_EQ(sp.callsOf("document")[0].text, "\"mailto:\"");
    // The address is trimmed and the whole link is given in quotes; no message is shown either
    // time.
    EXPECT_EQ(sp.callsOf("document")[1].text, "\"mailto:mario@posta.it\"");
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(OwnerCard, HelpShowsTheCardTitleAndTenParagraphs)
{
    QString title, text;
    sp.onModal = [&](QWidget *w) {
        if (auto *g = qobject_cast<TfrmGuida *>(w)) {
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        }
    };
    click(card->cmdGuida);
    EXPECT_EQ(title, "Applicazione Anagrafica Proprietari.");
    // Paragraphs are split on blank lines, and empty pieces are dropped before they are counted.
    EXPECT_EQ(text.split("\n\n", Qt::SkipEmptyParts).size(), 10) << text.toStdString();
}

TEST_F(OwnerCard, DamagedLengthBytesAreClamped)
{
    QByteArray bytes = ownerRecord("Rossi Mario", {{"CodFisc", "RSSMRA80A01L219X"}, {"Sesso", "M"}});
    // 255 is past Cliente's capacity of 50, so the read is clamped to 50: the name plus the zero
    // bytes after it, which are then trimmed.
    bytes[0] = char(0xFF);   // Cliente: capacity 50
    // 200 is clamped to CodFisc's 16.
    bytes[726] = char(200);  // CodFisc: capacity 16
    bytes[136] = char(0xFF); // Sesso: capacity 1
    writeArchive(bytes + ownerRecord("Verdi Luca"));
    click(Named<ClickLabel>(card.get(), "cmdPrimo"));
    EXPECT_EQ(card->lblPosizione->text(), "1");
    EXPECT_EQ(card->txtCliente->text(), "Rossi Mario") << "zero bytes after the text are trimmed";
    EXPECT_EQ(card->txtCodFisc->text(), "RSSMRA80A01L219X");
    EXPECT_EQ(card->txtSesso->text(), "M");
    // The record after the damaged one loads normally, and no message appears.
    click(Named<ClickLabel>(card.get(), "cmdAvanti"));
    EXPECT_EQ(card->txtCliente->text(), "Verdi Luca");
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(OwnerCard, SavingARecordPastTheEndOfAShortenedFileFails)
{
    writeArchive(ownerArchive(3));
    const QByteArray before = readBytes(archive());
    card->txtCliente->setText("Rossi Mario");
    // Position 9 lies past the three records in the file.
    card->lblPosizione->setText("9");
    click(card->cmdSalva);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::ArchiveAccess});
    EXPECT_EQ(sp.callsOf("error").size(), 1u);
    // The failed Save leaves the archive as it was and keeps the position.
    EXPECT_EQ(readBytes(archive()), before);
    EXPECT_EQ(card->lblPosizione->text(), "9");
}

TEST(OwnerCardLauncher, LauncherOpensTheCardAndClosingReturnsToAnEmptyCard)
{
    ScriptedPlatform sp;
    writeBytes(sp.file(OwnerArchiveName), ownerArchive(2));
    // The startup windows are globals created here, and they must be destroyed before the test
    // ends.
    CreateStartupWindows();
    frmAvvio->show();
    // The image opens the card here; the button opens it again further down, so both ways are
    // tested.
    QTest::mouseClick(frmAvvio->imgProprietari, Qt::LeftButton);
    ASSERT_TRUE(frmClienti->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_TRUE(frmClienti->windowState() & Qt::WindowMaximized);

    // Unsaved changes are dropped: the card opens empty each time it is shown.
    QTest::mouseClick(Named<ClickLabel>(frmClienti.get(), "cmdUltimo"), Qt::LeftButton);
    frmClienti->txtNote->setText("non salvata");
    QTest::mouseClick(frmClienti->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(frmClienti->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());

    QTest::mouseClick(frmAvvio->btnProprietari, Qt::LeftButton);
    ASSERT_TRUE(frmClienti->isVisible());
    EXPECT_EQ(frmClienti->lblPosizione->text(), "");
    EXPECT_EQ(frmClienti->txtCliente->text(), "");
    EXPECT_EQ(frmClienti->txtNote->text(), "");
    // The card is waited for until active before its focus is checked, because focusWidget refers
    // to the active window.
    EXPECT_TRUE(WaitActive(frmClienti.get()));
    EXPECT_EQ(QApplication::focusWidget(), frmClienti->txtCliente);

    // Closing by the window frame does the same as Esci.
    frmClienti->close();
    EXPECT_FALSE(frmClienti->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_TRUE(sp.messages().isEmpty());
    DestroyStartupWindows();
}

TEST_F(OwnerCard, WindowCaptionAndStartState)
{
    EXPECT_EQ(card->windowTitle(), " Tavoren - Anagrafica Proprietari");
    EXPECT_TRUE(card->windowState() & Qt::WindowMaximized);
    // A second card built here shows the status text a card starts with.
    TfrmClienti fresh;
    EXPECT_EQ(Named<QLabel>(&fresh, "panInfo")->text(), "Pronto per archiviare una nuova scheda...");
    EXPECT_EQ(FocusedName(), "txtCliente");
    // No command takes the focus, so clicking one leaves the caret in the edit where it was.
    for (QWidget *c : card->findChildren<ClickLabel *>())
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
    // Stored text is shown as it is, never read as markup.
    for (QLabel *l : {card->lblFile[0], card->lblDesc[2], card->lblPosizione, Named<QLabel>(card.get(), "titCliente")})
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();

    // Edits in Verdana 12 bold, the status text in Tahoma 12.
    for (QWidget *e : {static_cast<QWidget *>(card->txtCliente), static_cast<QWidget *>(card->txtNote),
                       static_cast<QWidget *>(card->txtProvRes->lineEdit())}) {
        // The province box's own line edit is checked as well, because it carries the box's font.
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_EQ(e->font().family(), "Verdana");
        EXPECT_EQ(e->font().pointSize(), 12);
        EXPECT_TRUE(e->font().bold());
    }
    EXPECT_EQ(panInfo()->font().family(), "Tahoma");
    EXPECT_EQ(panInfo()->font().pointSize(), 12);
}

} // namespace

namespace {

// The launcher's design area: a maximised window on a 1024 x 768 screen under a title bar.
TEST_F(OwnerCard, EveryControlIsWithinTheDesignAreaWithoutScrolling) { ExpectWithinTheDesignArea(card.get()); }

} // namespace

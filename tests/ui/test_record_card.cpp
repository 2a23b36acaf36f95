/*
 * Tests of the record card that reads and writes fixed-size records in a numbered archive through
 * the controls of a window: navigation, New, Duplicate and Save, and the messages each gives. Each
 * test builds a bare window with controls named after the layout's fields, a card over it, and a
 * hand-written archive in the program folder, then checks the controls, the notices shown and the
 * archive's bytes. A separate table-driven test runs three workstations, each with its own card,
 * over one shared archive. Covered desks are the test layout, invoices with and without the year
 * in their numbers, and health certificates. That test checks that no number is ever stored twice,
 * including with stale modification times and a failing disk.
 */
#include "tests/support/CardControls.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Sanitario.h"
#include "common/IniFile.h"
#include "invoices/Fatture.h"
#include "invoices/InvoiceRecord.h"
#include "tests/support/CertificateCardFixture.h"
#include "common/Archive.h"
#include "common/ArchiveNumbers.h"
#include "common/Record.h"
#include "common/ui/RecordCard.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/ArchiveReads.h"
#include "tests/support/CardTexts.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/WiringFaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

// Failures print texts as texts.

namespace {

// The archive's file name, resolved in the program folder by the card's archiveFile callback and
// by archive().
const QString ArchiveName = QStringLiteral("Prove.pro");
// The settings section read for the numbering; the NewClears cases write Inizio under this name,
// and one case writes another section to show it is ignored.
const QString Section = QStringLiteral("Numerazione Prove");

// A certificate in small: a kept header (a combo edit), a number, a flag and a multi-line note.
const RecordLayout &testLayout()
{
    // Field names with their widths; each field also carries a length byte in front, so a stored
    // field takes its width plus one.
    static const RecordLayout layout{{"Studio", 30}, {"Num", 10}, {"Attivo", 2}, {"Note", 40}};
    return layout;
}
// One record is 86 bytes: each field's width plus its length byte, in layout order. Num's length
// byte sits at offset 31 within a record, which DamagedLengthByteIsClampedToTheField relies on.
constexpr int RecordSize = 31 + 11 + 3 + 41;

// Record k carries "Studio k", number k, the flag set only for odd k, and a two-line note, so any
// shown record can be checked against k alone.
QByteArray testRecord(int k)
{
    Record r(testLayout());
    r.setText("Studio", QStringLiteral("Studio %1").arg(k));
    r.setText("Num", QString::number(k));
    r.setText("Attivo", YesNoFlag(k % 2 == 1));
    r.setText("Note", QStringLiteral("nota\nriga %1").arg(k));
    return r.bytes();
}

// Records 1..n in order; n = 0 gives an empty archive, which still exists as a file once written.
QByteArray testArchive(int n)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k)
        bytes += testRecord(k);
    return bytes;
}

// "kind: text" of every message the platform was asked to show.
QStringList shown(const ScriptedPlatform &sp)
{
    // Every call the platform recorded, in order, so the tests compare both which messages were
    // shown and how many of them.
    QStringList out;
    for (const PlatformCall &c : sp.calls)
        out << c.kind + ": " + c.text;
    return out;
}

// A bare window holding the controls of the test layout.
struct CardWindow {
    // The controls' object names carry a prefix followed by the layout's field name. The card is
    // expected to find its controls through these names, as
    // WiringFaultsAreReportedWhenTheCardIsBuilt shows by renaming and removing them.
    CardWindow()
    {
        window = std::make_unique<QWidget>();
        txtStudio = new QComboBox(window.get());
        txtStudio->setObjectName("txtStudio");
        txtStudio->setEditable(true);
        // Two items make it possible to check that New keeps the typed header text while dropping
        // the selected index.
        txtStudio->addItems({"Studio A", "Studio B"});
        txtNum = new QLineEdit(window.get());
        txtNum->setObjectName("txtNum");
        chkAttivo = new QCheckBox(window.get());
        chkAttivo->setObjectName("chkAttivo");
        memNote = new QPlainTextEdit(window.get());
        memNote->setObjectName("memNote");
        lblPosizione = new QLabel(window.get());
        lblPosizione->setObjectName("lblPosizione");
        int y = 0;
        // Stacks the five controls 30 pixels apart, from y = 30 down to y = 150, so each is
        // visible and can be clicked or focused.
        for (QWidget *w : std::initializer_list<QWidget *>{txtStudio, txtNum, chkAttivo, memNote, lblPosizione})
            w->setGeometry(10, (y += 30), 200, 25);
        window->resize(300, 200);
    }

    // A numbered card over "Prove.pro".
    RecordCardSetup numberedSetup()
    {
        // Studio and Num must be filled before a Save. New keeps the header and numbers into
        // txtNum, Duplicate empties txtNum, and New puts the focus on memNote.
        return {
            .archiveFile = [] { return ArchiveName; },
            .layout = &testLayout(),
            .required = {{txtStudio, "lo studio."}, {txtNum, "il numero."}},
            .keptByNew = {txtStudio},
            .numbering = DocumentNumbering{.section = Section, .target = txtNum},
            .resetOnDuplicate = {txtNum},
            .firstField = memNote,
        };
    }

    // Owns every control; the raw pointers below stay valid only as long as this window does.
    std::unique_ptr<QWidget> window;
    QComboBox *txtStudio;
    QLineEdit *txtNum;
    QCheckBox *chkAttivo;
    QPlainTextEdit *memNote;
    QLabel *lblPosizione;
};

// The window and one card over "Prove.pro".
class CardTest : public ::testing::Test, public CardWindow {
public:
    // Focus checks such as FocusedName() need an active window, so each test starts only once it
    // is.
    void SetUp() override
    {
        window->show();
        ASSERT_TRUE(WaitActive(window.get()));
    }

    RecordCardSetup setup()
    {
        RecordCardSetup s = numberedSetup();
        // The hooks only count their calls, so tests can tell whether a command got past its
        // clearing step or its numbering step.
        s.afterClear = [this] { ++afterClearCalls; };
        s.afterNew = [this] { ++afterNewCalls; };
        s.afterDuplicate = [this] {
            ++afterDuplicateCalls;
            // The focus on txtNum after a Duplicate comes from this hook, which
            // DuplicateDetachesASavedCardOnly checks.
            txtNum->setFocus();
        };
        return s;
    }
    RecordCard &makeCard(RecordCardSetup s)
    {
        // Tests that rebuild the card delete the previous one first; this only stores the pointer
        // for the later commands.
        card = new RecordCard(window.get(), std::move(s));
        return *card;
    }
    RecordCard &makeCard() { return makeCard(setup()); }

    QString archive() const { return sp.file(ArchiveName); }
    void writeArchive(const QByteArray &bytes) { writeBytes(archive(), bytes); }
    void writeSettings(const QByteArray &bytes) { writeBytes(sp.file("Tavoren.ini"), bytes); }
    // An archive that cannot be opened: a folder stands where the file should be.
    void blockArchive() { ASSERT_TRUE(QDir().mkpath(archive())); }
    // Sets all four controls in one call; tests that expect the card untouched fill them with
    // marker text first.
    void fill(const QString &studio, const QString &num, bool active, const QString &note)
    {
        txtStudio->setCurrentText(studio);
        txtNum->setText(num);
        chkAttivo->setChecked(active);
        memNote->setPlainText(note);
    }

    ScriptedPlatform sp;
    RecordCard *card = nullptr;
    int afterClearCalls = 0;
    int afterNewCalls = 0;
    int afterDuplicateCalls = 0;
};

} // namespace

TEST_F(CardTest, NavigationAtTheEdges)
{
    using Command = void (RecordCard::*)();
    // The messages are compared as "kind: text", as shown() builds them.
    const QString empty = "information: " + CardEmptyArchive;
    const QString failed = "error: " + SharedMessage::ArchiveAccess;
    const struct {
        int records;
        const char *before;
        Command command;
        const char *after; // lblPosizione afterwards
        bool shown;        // a record was put on the card (its number is after)
        QString message;
    } cases[] = {
        {0, "", &RecordCard::First, "", false, empty},
        {0, "", &RecordCard::Last, "", false, empty},
        {0, "", &RecordCard::Next, "", false, empty},
        {0, "2", &RecordCard::Next, "", false, empty},
        {0, "", &RecordCard::Previous, "", false, empty},
        {0, "2", &RecordCard::Previous, "2", false, empty},
        {0, "1", &RecordCard::Previous, "1", false, ""},
        {3, "", &RecordCard::First, "1", true, ""},
        {3, "2", &RecordCard::Last, "3", true, ""},
        {3, "", &RecordCard::Next, "1", true, ""},
        {3, "", &RecordCard::Previous, "1", true, ""},
        {3, "1", &RecordCard::Next, "2", true, ""},
        {3, "3", &RecordCard::Previous, "2", true, ""},
        {3, "1", &RecordCard::Previous, "1", false, ""},
        {3, "3", &RecordCard::Next, "3", false, ""},
        {3, "5", &RecordCard::Next, "5", false, ""},
        // A number the archive cannot hold, or no number at all, is an access failure.
        {3, "5", &RecordCard::Previous, "5", false, failed},
        {3, "0", &RecordCard::Previous, "0", false, failed},
        {3, "x", &RecordCard::Next, "x", false, failed},
    };
    // One card serves every row; each row rewrites the archive and the controls before its
    // command.
    makeCard();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, from \"" << c.before << "\" case " << (&c - cases));
        QFile::remove(archive());
        if (c.records > 0)
            writeArchive(testArchive(c.records));
        // Marker texts: when no record is shown, txtNum must still read "marca".
        fill("marca", "marca", false, "marca");
        lblPosizione->setText(c.before);
        // Drops the messages of the previous row so each row is compared on its own.
        sp.clear();

        // Through std::invoke: GCC 12 builds the -fsanitize=vptr check of a call written
        // (card->*command)() so that, for a non-virtual function, it reads a stack slot filled
        // only for virtual ones, and the sanitized suite crashes here.
        std::invoke(c.command, card);

        EXPECT_TRUE(QFile::exists(archive()));
        EXPECT_EQ(lblPosizione->text(), c.after);
        EXPECT_EQ(shown(sp), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.shown) {
            // The number after the command is also the record's k, from which testRecord's
            // contents follow.
            const int k = QString(c.after).toInt();
            EXPECT_EQ(txtStudio->currentText(), QStringLiteral("Studio %1").arg(k));
            EXPECT_EQ(txtNum->text(), c.after);
            EXPECT_EQ(chkAttivo->isChecked(), k % 2 == 1);
            EXPECT_EQ(memNote->toPlainText(), QStringLiteral("nota\nriga %1").arg(k));
        } else {
            EXPECT_EQ(txtNum->text(), "marca");
        }
    }
}

TEST_F(CardTest, ShowingKeepsACheckBoxOnAnUnknownFlag)
{
    // Only Num and an unrecognised Attivo value are set; the other fields stay empty.
    Record r(testLayout());
    r.setText("Num", "1");
    r.setText("Attivo", "si");
    writeArchive(r.bytes());
    makeCard();
    // Whatever the box showed before is kept, both checked and unchecked, because the stored flag
    // is neither yes nor no.
    chkAttivo->setChecked(true);
    card->First();
    EXPECT_TRUE(chkAttivo->isChecked());
    chkAttivo->setChecked(false);
    card->First();
    EXPECT_FALSE(chkAttivo->isChecked());
}

TEST_F(CardTest, DamagedLengthByteIsClampedToTheField)
{
    QByteArray bytes = testArchive(2);
    // 86 + 31 = 117 is the length byte of Num in record 2. 0xFF claims 255 characters for a
    // 10-character field. The ten characters written after it must come back whole and nothing
    // more, and the neighbouring fields must read as usual.
    const int num = RecordSize + 31; // the length byte of Num in record 2
    bytes[num] = char(0xFF);
    bytes.replace(num + 1, 10, "1234567890");
    writeArchive(bytes);
    makeCard();
    card->Last();
    EXPECT_EQ(txtNum->text(), "1234567890");
    EXPECT_EQ(txtStudio->currentText(), "Studio 2");
    EXPECT_FALSE(chkAttivo->isChecked());
    EXPECT_EQ(memNote->toPlainText(), "nota\nriga 2");
    EXPECT_EQ(shown(sp), QStringList());
}

TEST_F(CardTest, NewClearsAllButTheKeptControlsAndNumbers)
{
    // A start that is no whole number, or too large a one, is named as the settings value it is.
    const QString notWhole = "error: " + StartNumberMessage(Section);
    const QString tooLarge = "error: " + StartNumberTooLargeMessage(Section);
    const struct {
        const char *settings; // the settings file; nullptr: none
        int records;
        const char *number; // empty: not numbered
        // Only the cases that set it replace the card's number text with one carrying the year.
        bool yearSuffix = false;
        // Points at the warning expected when the start cannot be used; null for the numbered
        // cases.
        const QString *failed = nullptr; // the warning when not numbered
    } cases[] = {
        {nullptr, 0, "1"},
        {nullptr, 3, "4"},
        {"[Numerazione Prove]\r\nInizio=\r\n", 3, "4"},
        {"[Numerazione Prove]\r\nInizio=40\r\n", 0, "40"},
        {"[Numerazione Prove]\r\nInizio=40\r\n", 3, "43"},
        {"[Numerazione Prove]\r\nInizio= 7 \r\n", 3, "10"},
        {"[Numerazione Prove]\r\nInizio=40\r\n", 3, "43/2026", true},
        {"[Altra Sezione]\r\nInizio=40\r\n", 0, "1"},
        {"[Numerazione Prove]\r\nInizio=2147483647\r\n", 3, "2147483650"},
        {"[Numerazione Prove]\r\nInizio=-5\r\n", 3, "-2"},
        {"[Numerazione Prove]\r\nInizio=000000000040\r\n", 3, "43"}, // leading zeros count for nothing
        {"[Numerazione Prove]\r\nInizio=abc\r\n", 0, "", false, &notWhole},
        {"[Numerazione Prove]\r\nInizio=abc\r\n", 3, "", false, &notWhole},
        {"[Numerazione Prove]\r\nInizio=4,5\r\n", 3, "", false, &notWhole},
        {"[Numerazione Prove]\r\nInizio=- 5\r\n", 3, "", false, &notWhole},
        {"[Numerazione Prove]\r\nInizio=99999999999999\r\n", 3, "", false, &tooLarge},
        {"[Numerazione Prove]\r\nInizio=2147483648\r\n", 3, "", false, &tooLarge},
        {"[Numerazione Prove]\r\nInizio=-99999999999999\r\n", 3, "", false, &tooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.settings ? c.settings : "no settings") << c.records << " records");
        // Each case builds its own card, because the year-suffix case changes the numbering's text
        // callback.
        delete card;
        RecordCardSetup s = setup();
        if (c.yearSuffix)
            s.numbering->text = [](qint64 n, const IniFile &) {
                return QString::number(n) + "/" + QString::number(Today().year());
            };
        makeCard(std::move(s));
        // Removed so that a case without settings runs without the file of a previous case.
        QFile::remove(sp.file("Tavoren.ini"));
        if (c.settings)
            writeSettings(c.settings);
        writeArchive(testArchive(c.records));
        afterClearCalls = afterNewCalls = 0;
        txtStudio->setCurrentIndex(1);
        fill("Studio B", "vecchio", true, "nota");
        lblPosizione->setText("2");
        txtNum->setFocus();
        sp.clear();

        // Twice: an unsaved new card does not move the numbering on.
        for (int round = 0; round < 2; ++round) {
            // Both rounds must offer the same number, because nothing was saved and the archive's
            // count has not moved.
            card->New();
            EXPECT_EQ(txtStudio->currentText(), "Studio B");
            EXPECT_EQ(txtStudio->currentIndex(), -1);
            EXPECT_FALSE(chkAttivo->isChecked());
            EXPECT_EQ(memNote->toPlainText(), "");
            EXPECT_EQ(lblPosizione->text(), "");
            EXPECT_EQ(txtNum->text(), c.number);
        }
        const bool numbered = *c.number != '\0';
        // One warning per round when the numbering fails, so two in all.
        EXPECT_EQ(shown(sp), (numbered ? QStringList() : QStringList{*c.failed, *c.failed}));
        // The card's own clearing runs even when the numbering fails after it.
        EXPECT_EQ(afterClearCalls, 2);
        // afterNew runs only when the numbering succeeds, while afterClear runs for both rounds
        // either way.
        EXPECT_EQ(afterNewCalls, numbered ? 2 : 0);
        if (numbered) {
            // The focus moves to the setup's firstField only after a successful New.
            EXPECT_EQ(FocusedName(), "memNote");
        }
        // New writes nothing to the archive, whether or not it numbered.
        EXPECT_EQ(readBytes(archive()), testArchive(c.records));
    }
}

TEST_F(CardTest, NewOverAnArchiveThatCannotBeOpenedGivesTheArchiveMessage)
{
    makeCard();
    // A start that is no number would give its own warning. The archive failure is the only
    // message, so the start-number warning is never reached.
    writeSettings("[Numerazione Prove]\r\nInizio=abc\r\n");
    blockArchive();
    fill("Studio A", "vecchio", true, "nota");
    card->New();
    EXPECT_EQ(shown(sp), QStringList{"error: " + SharedMessage::ArchiveAccess});
    // The card is checked unchanged after the failure.
    EXPECT_EQ(txtNum->text(), "vecchio") << "stopped before clearing";
}

TEST_F(CardTest, SaveRefusesANumberAnotherRecordAlreadyCarries)
{
    const struct {
        const char *num;
        const char *position; // empty: a new card
        bool numbering;
        QString message; // "kind: text" of the one notice
    } cases[] = {
        {"2", "", true, "warning: " + NumberTakenMessage("2")},
        {"  3 ", "", true, "warning: " + NumberTakenMessage("3")}, // compared trimmed, as stored
        {"02", "", true, "warning: " + NumberTakenMessage("02")},  // two whole numbers compare by value
        {"2a", "", true, "information: " + CardInserted},          // any other text compares as it stands
        {"4", "", true, "information: " + CardInserted},
        {"2", "1", true, "warning: " + NumberTakenMessage("2")}, // a record written over with another's number
        {"01", "1", true, "information: " + CardOverwritten},    // with its own
        {"4", "1", true, "information: " + CardOverwritten},     // with a free one
        {"2", "", false, "information: " + CardInserted},        // a card without numbering checks nothing
        {"2", "1", false, "information: " + CardOverwritten},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << " at " << c.position << (c.numbering ? "" : " unnumbered"));
        delete card;
        RecordCardSetup s = setup();
        if (!c.numbering)
            s.numbering.reset();
        makeCard(std::move(s));
        writeArchive(testArchive(3));
        fill("Studio A", c.num, true, "nota");
        lblPosizione->setText(c.position);
        memNote->setFocus();
        sp.clear();
        card->Save();
        EXPECT_EQ(shown(sp), QStringList{c.message});
        // A refusal is the only case that shows a warning; the other rows show an information
        // notice.
        const bool refused = c.message.startsWith("warning");
        // Three records stay after a refusal or an overwrite; an inserted new record makes four,
        // that is 344 bytes.
        EXPECT_EQ(readBytes(archive()).size(), (refused || *c.position ? 3 : 4) * RecordSize);
        if (refused) {
            EXPECT_EQ(readBytes(archive()), testArchive(3));
            EXPECT_EQ(lblPosizione->text(), c.position);
            EXPECT_EQ(txtNum->text(), c.num) << "the card stays as typed";
            EXPECT_EQ(FocusedName(), "txtNum");
        }
    }
}

TEST_F(CardTest, SaveOfANewRecordReadsOnlyWhatChangedSinceTheCardLooked)
{
    // Records read from the archive by one command.
    const auto recordsRead = [](const std::function<void()> &command) {
        // ArchiveBytesRead() is a running total, so the difference across one command divided by
        // 86 gives records read, rounded down.
        const qint64 before = ArchiveBytesRead();
        command();
        return (ArchiveBytesRead() - before) / RecordSize;
    };
    writeArchive(testArchive(3));
    makeCard();

    // New reads the archive whole; Save then reads nothing of an archive nobody changed, and the
    // next New nothing either: the card took in what it wrote.
    EXPECT_EQ(recordsRead([&] { card->New(); }), 3);
    EXPECT_EQ(txtNum->text(), "4");
    EXPECT_EQ(recordsRead([&] { card->Save(); }), 0);
    EXPECT_EQ(lblPosizione->text(), "4");
    EXPECT_EQ(recordsRead([&] { card->New(); }), 0);
    EXPECT_EQ(txtNum->text(), "5");
    EXPECT_EQ(recordsRead([&] { card->Save(); }), 0);

    // Browsing reads only the record shown; the first Save of a copy then reads the archive whole,
    // and the next nothing.
    delete card;
    // A fresh card knows nothing of the archive, so its first full check must read all of it.
    makeCard();
    EXPECT_EQ(recordsRead([&] { card->Last(); }), 1);
    card->Duplicate();
    txtNum->setText("05");
    sp.clear();
    // The archive now holds five records, 1..5, all read to find "05" taken as 5. The second Save
    // reads none of them because nothing changed since.
    EXPECT_EQ(recordsRead([&] { card->Save(); }), 5);
    EXPECT_EQ(shown(sp), QStringList{"warning: " + NumberTakenMessage("05")});
    txtNum->setText("6");
    sp.clear();
    EXPECT_EQ(recordsRead([&] { card->Save(); }), 0);
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardInserted});
    // The three initial records, the two saved earlier and the copy numbered 6.
    EXPECT_EQ(readBytes(archive()).size(), 6 * RecordSize);
}

namespace {

// One workstation of the practice: its own window and numbered card over the desk's shared archive.
struct Workstation {
    // Owns the workstation's widgets, including its card's controls.
    std::unique_ptr<QWidget> window;
    // The card driven by the step commands; it lives among the window's widgets.
    RecordCard *card = nullptr;
    QLineEdit *txtNum = nullptr; // the number's edit
    QLabel *lblPosizione = nullptr;
    // Each desk fills its own required fields here before running the desk's save command.
    std::function<void()> save{}; // Save as the card's command runs it, what else it requires filled
};

// The cards that the workstations share: the test card over "Prove.pro", or a card of the suite.
enum class Desk { TestCard, Invoice, InvoiceWithYear, HealthCertificate };

// Used for both the invoice archive's name and the invoice dates, so records and the card agree on
// one year.
const QString InvoiceYear = QStringLiteral("2026"); // the scripted platform's today is in 2026

// A desk's shared archive and how its workstations and records are made.
struct DeskSetup {
    QString archive; // in the program folder
    const RecordLayout *layout;
    const char *numberField;
    // Passed to NumberKey so that numbers with the year written after them compare as that year's
    // numbers; the test card and the certificates leave it empty.
    std::optional<int> year{};                             // of the archive, where its numbers carry it
    std::function<Record(const QString &number)> record{}; // a complete record carrying `number`
    std::function<Workstation()> workstation{};
};

DeskSetup deskSetup(Desk desk)
{
    switch (desk) {
    case Desk::TestCard:
        // The test card: a CardWindow whose window is moved out into the workstation, with the
        // control pointers kept.
        return {.archive = ArchiveName,
                .layout = &testLayout(),
                .numberField = "Num",
                .record =
                    [](const QString &n) {
                        Record r(testLayout());
                        r.setText("Studio", "Studio " + n);
                        r.setText("Num", n);
                        return r;
                    },
                .workstation =
                    [] {
                        // w itself goes out of scope, but the controls are owned by the window
                        // that is moved into the Workstation.
                        CardWindow w;
                        auto *card = new RecordCard(w.window.get(), w.numberedSetup());
                        // Studio is required, so it is filled once here and every Save needs only
                        // its number.
                        w.txtStudio->setCurrentText("Studio");
                        return Workstation{.window = std::move(w.window),
                                           .card = card,
                                           .txtNum = w.txtNum,
                                           .lblPosizione = w.lblPosizione,
                                           .save = [card] { card->Save(); }};
                    }};
    case Desk::Invoice:
    case Desk::InvoiceWithYear:
        // Both invoice desks use the same archive. The one with the year differs only by the
        // setting written in the test loop.
        return {.archive = InvoiceYear + InvoiceArchiveExtension,
                .layout = &InvoiceRecordLayout(),
                .numberField = "NumFatt",
                .year = InvoiceYear.toInt(),
                .record =
                    [](const QString &n) {
                        Record r(InvoiceRecordLayout());
                        r.setText("NumFatt", n);
                        r.setText("Data", "10/12/" + InvoiceYear);
                        r.setText("Cliente", "Cliente " + n);
                        return r;
                    },
                .workstation =
                    [] {
                        auto *card = new TfrmFatture();
                        // The invoice window is pointed at the year's archive in the program
                        // folder before its card is used.
                        card->lblFile->setText(ProgramFile(InvoiceYear + InvoiceArchiveExtension));
                        card->lblAnno->setText(InvoiceYear);
                        return Workstation{.window = std::unique_ptr<QWidget>(card),
                                           .card = card->card,
                                           .txtNum = card->txtNumFatt,
                                           .lblPosizione = card->lblPosizione,
                                           .save = [card] {
                                               // The customer is filled just before each save, so a
                                               // renumbering only has to change the number.
                                               card->txtCliente->setText("Cliente");
                                               card->cmdSalvaClick();
                                           }};
                    }};
    case Desk::HealthCertificate:
        return {.archive = HealthCertificateArchiveName,
                .layout = &HealthCertificateLayout(),
                .numberField = "Num",
                .record =
                    [](const QString &n) {
                        Record r(HealthCertificateLayout());
                        // Every required field of the certificate gets its value; the number is
                        // then set last, over any value given for it.
                        for (const auto &[field, value] : RequiredFilled)
                            r.setText(field, value);
                        r.setText("Num", n);
                        return r;
                    },
                .workstation =
                    [] {
                        auto *card = new TfrmCertificato_Sanitario();
                        return Workstation{.window = std::unique_ptr<QWidget>(card),
                                           .card = card->card,
                                           .txtNum = card->edit("Num"),
                                           .lblPosizione = card->lblPosizione,
                                           .save = [card] {
                                               // Num is skipped because the step has already typed
                                               // the number.
                                               for (const auto &[field, value] : RequiredFilled)
                                                   if (field != "Num")
                                                       card->edit(field)->setText(value);
                                               card->cmdSalvaClick();
                                           }};
                    }};
    }
    // Reached only for a value outside the four desks, giving an empty setup.
    return {};
}

// Failed means the Save was told as an archive access failure; the other three match the card's
// notices.
enum class Outcome { Inserted, Overwritten, Refused, Failed };

// A step of the workstations' table: a command on one workstation, an opening of the archive by
// any of them (which writes nothing of its own), or something that happens to the archive meanwhile.
struct Step {
    enum Command { New, Show, Save, Open, Happen };
    Command command = Happen;
    char station = 0;     // 'A', 'B' or 'C'
    QString number{};     // New: the number offered; Show: the record shown; Save: the number typed
                          // first (empty: the card's as it stands)
    Outcome outcome{};    // of Save
    int recordsRead = -1; // by New or by the Save of a new card, beside the counter; -1: any
    std::function<void(const QString &archive)> happen{};
    // When set, Save runs while a FailingArchive on the desk's archive is alive, and must end with
    // the access message.
    std::optional<NewFault> fault{}; // what the disk does to the Save, which is told as failed
};
// recordsRead checks how many records New read; -1 leaves it unchecked.
Step pressNew(char station, const char *offered, int recordsRead = -1)
{
    return {.command = Step::New, .station = station, .number = offered, .recordsRead = recordsRead};
}
Step show(char station, int record)
{
    return {.command = Step::Show, .station = station, .number = QString::number(record)};
}
Step save(char station, const char *typed, Outcome outcome, int recordsRead = -1)
{
    return {.command = Step::Save, .station = station, .number = typed, .outcome = outcome, .recordsRead = recordsRead};
}
// Its command stays Happen, so the loop only runs the callback on the archive's path.
Step happen(std::function<void(const QString &archive)> what) { return {.happen = std::move(what)}; }
// A Save on a failing disk, told as failed.
Step saveFailing(char station, const char *typed, NewFault fault)
{
    return {.command = Step::Save, .station = station, .number = typed, .outcome = Outcome::Failed, .fault = fault};
}
// Opens and closes the archive with the desk's record size, as any workstation would on its next
// command.
const Step Opened{.command = Step::Open};

// The initial archive, one complete record per number in the given order, so storedNumbers reads
// them back in the same order.
QByteArray numberedArchive(const DeskSetup &desk, const QStringList &numbers)
{
    QByteArray bytes;
    for (const QString &n : numbers)
        bytes += desk.record(n).bytes();
    return bytes;
}

QStringList storedNumbers(const DeskSetup &desk, const QString &archive)
{
    return FieldOfEachRecord(archive, *desk.layout, desk.numberField);
}

// How many numbers the archive holds more than once, compared as the desk's numbers are.
qsizetype storedTwice(const DeskSetup &desk, const QStringList &numbers)
{
    // Keys are built by NumberKey, so "2" and "02", or "2" and "2/2026" with the year set, count
    // as one.
    QSet<QByteArray> keys;
    for (const QString &n : numbers)
        keys.insert(NumberKey(n.toLatin1(), desk.year));
    // Duplicates are the number of entries minus the distinct keys; {"1", "7", "3", "4", "7"}
    // gives 1.
    return numbers.size() - keys.size();
}

} // namespace

// Workstations A, B and C share one numbered archive and take turns. Whatever they do, and
// whatever the archive's modification time says, no number is stored twice, a number freed by a
// renumbering is accepted at once, and a check reads only what changed since the card looked.
TEST(NumberedWorkstations, NeverStoreANumberTwiceAndAcceptAFreedOne)
{
    using enum Outcome;
    // A step that sets the archive's modification time, to imitate what a file server reports.
    const auto stamp = [](qint64 seconds, long nanoseconds = 0) {
        return happen([=](const QString &archive) { setModified(archive, seconds, nanoseconds); });
    };
    // A file server keeping whole seconds, whose clock is 3 s behind the workstations'.
    const qint64 serverSecond = ::time(nullptr) - 3;
    timespec before{};
    // keepTime and putTimeBack share `before`, so a row must run keepTime first.
    const auto keepTime = happen([&](const QString &archive) { before = modifiedTime(archive); });
    const auto putTimeBack = happen([&](const QString &archive) { setModified(archive, before); });
    // The last record as a failed New left it, and the same record stored by another instance of
    // the program, whose card knows nothing of this one's.
    QByteArray kept;
    // keepLast and appendKept share `kept`: the last 86 bytes, appended later as another program's
    // copy of the same record.
    const auto keepLast = happen([&](const QString &archive) { kept = readBytes(archive).right(RecordSize); });
    const auto appendKept = happen([&](const QString &archive) { writeBytes(archive, readBytes(archive) + kept); });
    // Sets the time to the current second with no nanoseconds, as a server keeping whole seconds
    // would after a write.
    const auto wholeSecondNow = [] {
        return happen([](const QString &archive) { setModified(archive, ::time(nullptr), 0); });
    };
    const struct {
        const char *what;
        QStringList initial;
        std::vector<Step> steps;
        QStringList stored;
        // Rows without a desk run over the test card.
        Desk desk = Desk::TestCard;
    } rows[] = {
        {"C saves three, A presses New, B renumbers 2 as 5, C saves 4, A presses New",
         {},
         {pressNew('C', "1"), save('C', "", Inserted), pressNew('C', "2"), save('C', "", Inserted), pressNew('C', "3"),
          save('C', "", Inserted), pressNew('A', "4"), show('B', 2), save('B', "5", Overwritten), pressNew('C', "4"),
          save('C', "", Inserted), pressNew('A', "5"), save('A', "", Refused), save('A', "2", Inserted)},
         {"1", "5", "3", "4", "2"}},
        {"a renumbering, then a Save of the number it freed",
         {"1", "2", "3"},
         {pressNew('A', "4", 3), show('B', 2), save('B', "7", Overwritten), save('A', "7", Refused, 3),
          save('A', "2", Inserted, 0)},
         {"1", "7", "3", "2"}},
        {"a renumbering in the same second of the server's clock as the last look",
         {"1", "2", "3"},
         {stamp(serverSecond), pressNew('A', "4"), show('B', 2), save('B', "5", Overwritten), stamp(serverSecond),
          save('A', "5", Refused), save('A', "2", Inserted)},
         {"1", "5", "3", "2"}},
        {"a renumbering and an append, the time then put back",
         {"1", "2", "3"},
         {keepTime, pressNew('A', "4"), show('B', 2), save('B', "5", Overwritten), pressNew('C', "4"),
          save('C', "", Inserted), putTimeBack, save('A', "", Refused), save('A', "5", Refused),
          save('A', "2", Inserted)},
         {"1", "5", "3", "4", "2"}},
        {"New straight after Save, times in whole seconds",
         {"1", "2", "3"},
         {pressNew('A', "4", 3), save('A', "", Inserted, 0), wholeSecondNow(), pressNew('A', "5", 0),
          save('A', "", Inserted, 0), wholeSecondNow(), pressNew('A', "6", 0), show('B', 1),
          save('B', "9", Overwritten), wholeSecondNow(), save('A', "1", Inserted, 5), wholeSecondNow(),
          pressNew('A', "7", 0)},
         {"9", "2", "3", "4", "5", "1"}},
        {"existing records saved with a taken number, then with their own",
         {"1", "7", "3", "4", "7"},
         {show('A', 2), save('A', "1", Refused), save('A', "7", Overwritten), save('A', "8", Overwritten), show('B', 5),
          save('B', "07", Overwritten), save('B', "9", Overwritten), pressNew('C', "6"), save('C', "7", Inserted)},
         {"1", "8", "3", "4", "9", "7"}},
        {"invoice numbers with a no-break space at an end, as copied from a web page, and with a leading zero",
         {"1", "8"},
         {pressNew('A', "3"), save('A', "1\u00A0", Refused), save('A', "\u00A01", Refused), save('A', "08", Refused),
          save('A', "3", Inserted), show('B', 2), save('B', "\u00A08", Overwritten)},
         {"1", "\u00A08", "3"},
         Desk::Invoice},
        {"certificate numbers with a no-break space at an end, and with a leading zero",
         {"1", "8"},
         {pressNew('A', "3"), save('A', "1\u00A0", Refused), save('A', "\u00A01", Refused), save('A', "08", Refused),
          save('A', "3", Inserted)},
         {"1", "8", "3"},
         Desk::HealthCertificate},
        {"invoice numbers with the year after them, written in other ways",
         {"1/2026", "2/2026"},
         {pressNew('A', "3/2026"), save('A', "01/2026", Refused), save('A', "1", Refused), save('A', "2", Refused),
          save('A', "2 / 2026", Refused), save('A', "2/26", Refused), save('A', "3/2026", Inserted),
          pressNew('B', "4/2026"), save('B', "3", Refused), save('B', "2/2025", Inserted)},
         {"1/2026", "2/2026", "3/2026", "2/2025"},
         Desk::InvoiceWithYear},
        {"a year that already holds twins, edited: each keeps its own number, takes no other",
         {"1/2026", "1", "2/2026", "02"},
         {show('A', 2), save('A', "", Overwritten), save('A', "01/2026", Overwritten), save('A', "2", Refused),
          show('B', 4), save('B', "2/26", Overwritten), pressNew('C', "5/2026"), save('C', "1", Refused),
          save('C', "5/2026", Inserted)},
         {"1/2026", "01/2026", "2/2026", "2/26", "5/2026"},
         Desk::InvoiceWithYear},
        // On a failing disk: no New takes the place of a record, and what a card told stays true.
        {"A's New fails, its taking off refused; an opening takes it off; another program stores the same record",
         {"1", "2"},
         {pressNew('A', "3"), saveFailing('A', "", NewFault::TakeOffRefused), keepLast, Opened, appendKept,
          pressNew('A', "4"), save('A', "", Inserted)},
         {"1", "2", "3", "4"}},
        {"the same, then A's card, changed, saves again: a New of its own, B's record kept",
         {"1", "2"},
         {pressNew('A', "3"), saveFailing('A', "", NewFault::TakeOffRefused), keepLast, Opened, appendKept,
          save('A', "3", Refused), save('A', "4", Inserted)},
         {"1", "2", "3", "4"}},
        {"A's New left standing by the disk; B shows it, A stores a new invoice, B saves its card",
         {"1", "2"},
         {pressNew('A', "3"), saveFailing('A', "", NewFault::CommitAndTakeOffRefused), show('B', 3), pressNew('A', "4"),
          save('A', "", Inserted), save('B', "", Overwritten)},
         {"1", "2", "3", "4"},
         Desk::Invoice},
        {"A's New left standing by the disk; B stores a new invoice; A's card saves again",
         {"1", "2"},
         {pressNew('A', "3"), saveFailing('A', "", NewFault::CommitAndTakeOffRefused), pressNew('B', "4"),
          save('B', "", Inserted), save('A', "", Inserted)},
         {"1", "2", "3", "4"},
         Desk::Invoice},
        {"A's renumbering told as failed; B opens the archive and sees the old number",
         {"1", "2", "3"},
         {show('A', 2), saveFailing('A', "7", NewFault::SyncReadOnly), show('B', 2), save('B', "", Overwritten)},
         {"1", "2", "3"},
         Desk::Invoice},
    };
    // Every row starts with its own platform, archive and three workstations, so no card knows
    // another row's archive.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedPlatform sp;
        const DeskSetup desk = deskSetup(row.desk);
        const QString archive = sp.file(desk.archive);
        writeBytes(archive, numberedArchive(desk, row.initial));
        // An old timestamp keeps the first looks from matching a time set by the row's own steps.
        setModifiedLongAgo(archive);
        // Only this desk's numbers carry the year, so only it writes the setting that turns the
        // year indication on.
        if (row.desk == Desk::InvoiceWithYear)
            IniWriteString(sp.file(SettingsFileName), "Numerazione Fatture", "Indicazione Anno Solare",
                           YesNoFlag(true));
        std::map<char, Workstation> stations;
        for (char name : {'A', 'B', 'C'}) {
            // Each station gets a fresh window and card; all three work over the same archive
            // file.
            stations[name] = desk.workstation();
            stations[name].window->show();
        }
        int stepNumber = 0;
        for (const Step &step : row.steps) {
            SCOPED_TRACE(testing::Message()
                         << "step " << ++stepNumber << " on " << (step.station ? step.station : '-'));
            if (step.command == Step::Happen) {
                step.happen(archive);
                continue;
            }
            if (step.command == Step::Open) {
                OpenOrCreateArchive(archive, desk.layout->recordSize()).close();
                continue;
            }
            Workstation &w = stations.at(step.station);
            // Kept before the command so that a refusal can be checked as writing nothing.
            const QByteArray stored = readBytes(archive);
            const qint64 read = ArchiveBytesRead();
            sp.clear();
            switch (step.command) {
            case Step::New:
                w.card->New();
                EXPECT_EQ(w.txtNum->text(), step.number);
                break;
            case Step::Show:
                w.card->First();
                // From record 1, Next is called record − 1 times, so show(B, 2) calls Next once.
                for (int k = 1; k < step.number.toInt(); ++k)
                    w.card->Next();
                ASSERT_EQ(w.lblPosizione->text(), step.number);
                break;
            case Step::Save: {
                // An empty number saves whatever the card holds, such as the number New offered.
                if (!step.number.isEmpty())
                    w.txtNum->setText(step.number);
                const QString number = w.txtNum->text();
                const QString position = w.lblPosizione->text();
                if (step.fault) {
                    // The fault lasts only for this Save; the archive behaves normally again once
                    // `disk` is destroyed.
                    const FailingArchive disk(desk.archive, *step.fault);
                    w.save();
                } else {
                    w.save();
                }
                if (step.outcome == Failed) {
                    // Only the last message is checked, because others may come before it.
                    ASSERT_FALSE(sp.messages().isEmpty());
                    EXPECT_EQ(sp.messages().last(), SharedMessage::ArchiveAccess);
                    EXPECT_EQ(w.lblPosizione->text(), position);
                } else if (step.outcome == Refused) {
                    EXPECT_EQ(shown(sp), QStringList{"warning: " + NumberTakenMessage(number)});
                    EXPECT_EQ(readBytes(archive), stored) << "nothing written";
                    EXPECT_EQ(w.lblPosizione->text(), position);
                    // A refused number moves the focus back to the number's edit of that
                    // workstation.
                    EXPECT_EQ(w.window->focusWidget(), w.txtNum);
                } else {
                    EXPECT_EQ(shown(sp), QStringList{"information: " +
                                                     (step.outcome == Inserted ? CardInserted : CardOverwritten)});
                }
                break;
            }
            case Step::Open:
            case Step::Happen:
                break;
            }
            if (step.recordsRead >= 0) {
                // The bytes of the ".num" change counter are taken off, leaving only records; a
                // missing counter has size 0.
                const qint64 bytes = ArchiveBytesRead() - read - QFileInfo(archive + ".num").size();
                EXPECT_EQ(bytes, qint64(step.recordsRead) * RecordSize);
            }
            // Checked after every step: rows that start with twins may keep them but never add
            // one.
            EXPECT_LE(storedTwice(desk, storedNumbers(desk, archive)), storedTwice(desk, row.initial))
                << "a number stored twice";
        }
        // Numbers are compared in file order, so an overwrite shows at its record's place and an
        // insert at the end.
        EXPECT_EQ(storedNumbers(desk, archive), row.stored);
    }
}

TEST_F(CardTest, NewWithoutNumberingTouchesNoArchive)
{
    RecordCardSetup s = setup();
    // Without numbering, New only clears, so no archive is needed.
    s.numbering.reset();
    makeCard(std::move(s));
    fill("Studio B", "7", true, "nota");
    lblPosizione->setText("3");
    card->New();
    EXPECT_EQ(txtStudio->currentText(), "Studio B");
    EXPECT_EQ(txtNum->text(), "");
    EXPECT_EQ(lblPosizione->text(), "");
    EXPECT_EQ(afterClearCalls, 1);
    EXPECT_EQ(afterNewCalls, 1);
    EXPECT_EQ(FocusedName(), "memNote");
    // The archive was never written in this test, so its absence proves New did not open it.
    EXPECT_FALSE(QFile::exists(archive()));
    EXPECT_EQ(shown(sp), QStringList());
}

TEST_F(CardTest, DuplicateDetachesASavedCardOnly)
{
    writeArchive(testArchive(3));
    makeCard();

    // A card that is not in the archive: refused, nothing changes.
    fill("Studio B", "8", true, "nota");
    // No position means the card is not a stored record, so Duplicate is refused and the hook does
    // not run.
    card->Duplicate();
    EXPECT_EQ(shown(sp), QStringList{"warning: " + CardDuplicateNew});
    EXPECT_EQ(txtNum->text(), "8");
    EXPECT_EQ(afterDuplicateCalls, 0);

    // Record 2: the number and lblPosizione are emptied, the rest stays, the hook runs.
    card->Next();
    card->Next();
    sp.clear();
    card->Duplicate();
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardDuplicated});
    EXPECT_EQ(lblPosizione->text(), "");
    EXPECT_EQ(txtNum->text(), "");
    // Fields outside resetOnDuplicate keep their values from record 2.
    EXPECT_EQ(txtStudio->currentText(), "Studio 2");
    EXPECT_EQ(memNote->toPlainText(), "nota\nriga 2");
    EXPECT_EQ(afterDuplicateCalls, 1);
    EXPECT_EQ(FocusedName(), "txtNum");

    // The copy needs its number, then is appended; record 2 stays as it was.
    sp.clear();
    // The emptied number is required, so the copy cannot be saved until one is typed.
    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"warning: " + CardRequired + "il numero."});
    txtNum->setText("9");
    sp.clear();
    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardInserted});
    // Appended as the fourth record, and lblPosizione now points at it.
    EXPECT_EQ(lblPosizione->text(), "4");
    const QByteArray bytes = readBytes(archive());
    ASSERT_EQ(bytes.size(), 4 * RecordSize);
    EXPECT_EQ(bytes.left(3 * RecordSize), testArchive(3));
    // The copy sits after the three untouched records, at byte 258.
    Record copy(testLayout(), bytes.mid(3 * RecordSize));
    EXPECT_EQ(copy.text("Num"), "9");
    EXPECT_EQ(copy.text("Note"), "nota\nriga 2");
}

TEST_F(CardTest, DuplicateThatOpensTheArchiveReportsItsFailure)
{
    RecordCardSetup s = setup();
    // With this set, Duplicate opens the archive, so a blocked archive gives its failure.
    s.duplicateOpensArchive = true;
    makeCard(std::move(s));
    fill("Studio A", "5", false, "nota");
    lblPosizione->setText("5");
    blockArchive();
    card->Duplicate();
    EXPECT_EQ(shown(sp), QStringList{"error: " + SharedMessage::ArchiveAccess});
    // The failure comes after the card was detached, and the hook is skipped.
    EXPECT_EQ(lblPosizione->text(), ""); // what was done stays done: the card is detached
    EXPECT_EQ(afterDuplicateCalls, 0);
}

TEST_F(CardTest, SaveAppendsThenOverwrites)
{
    writeArchive(testArchive(2));
    int savedNumber = 0;
    RecordCardSetup s = setup();
    // The hook receives the stored record's position.
    s.afterSave = [&](int n) { savedNumber = n; };
    makeCard(std::move(s));
    // Blanks around the texts are stored trimmed, including around the note's lines as a whole.
    fill("  Studio C  ", " 3 ", true, "  prima riga\nseconda  ");

    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardInserted});
    EXPECT_EQ(lblPosizione->text(), "3");
    EXPECT_EQ(savedNumber, 3);
    QByteArray bytes = readBytes(archive());
    ASSERT_EQ(bytes.size(), 3 * RecordSize);
    Record saved(testLayout(), bytes.mid(2 * RecordSize));
    EXPECT_EQ(saved.text("Studio"), "Studio C");
    EXPECT_EQ(saved.text("Num"), "3");
    // Offset 42 within the third record is the Attivo field, its length byte and two bytes,
    // compared raw.
    EXPECT_EQ(bytes.mid(2 * RecordSize + 42, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(saved.text("Note"), "prima riga\nseconda");

    sp.clear();
    // The second Save writes over record 3 in place, since lblPosizione now holds 3; only the flag
    // differs.
    chkAttivo->setChecked(false);
    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardOverwritten});
    EXPECT_EQ(lblPosizione->text(), "3");
    bytes = readBytes(archive());
    ASSERT_EQ(bytes.size(), 3 * RecordSize);
    // The first two records stay byte for byte as written.
    EXPECT_EQ(bytes.left(2 * RecordSize), testArchive(2));
    EXPECT_EQ(bytes.mid(2 * RecordSize + 42, 3), QByteArray("\x02\x4E\x6F", 3));
}

// A Save whose record is stored is never told as failed: a failure once the record is written (the
// memory running short as the notice is shown) leaves the card numbered and the archive message
// unshown.
TEST_F(CardTest, ASaveStoredIsNeverToldAsFailed)
{
    writeArchive(testArchive(2));
    makeCard();
    const std::pair<QString, QString> saves[] = {{CardInserted, "nota nuova"}, {CardOverwritten, "nota cambiata"}};
    // Once appending record 3 and once writing over it, each time throwing while its notice is
    // shown.
    for (const auto &[notice, note] : saves) {
        SCOPED_TRACE(note.toStdString());
        fill("Studio C", "3", true, note);
        sp.clear();
        sp.onCall = [&notice](const PlatformCall &call) {
            // Throws only at the success notice, which comes after the record is stored.
            if (call.text == notice)
                throw std::bad_alloc();
        };
        EXPECT_THROW(card->Save(), std::bad_alloc);
        // Cleared before the checks so that later platform calls do not throw.
        sp.onCall = {};
        EXPECT_FALSE(shown(sp).contains("error: " + SharedMessage::ArchiveAccess))
            << shown(sp).join(" | ").toStdString();
        // Record 3, so the card knows where the record was stored although the notice never
        // finished.
        EXPECT_EQ(lblPosizione->text(), "3");
        const QByteArray bytes = readBytes(archive());
        ASSERT_EQ(bytes.size(), 3 * RecordSize);
        EXPECT_EQ(Record(testLayout(), bytes.mid(2 * RecordSize)).text("Note"), note);
    }
}

TEST_F(CardTest, SaveThatStopsWritesNothing)
{
    const QString failed = "error: " + SharedMessage::ArchiveAccess;
    bool allow = true;
    bool throwing = false;
    RecordCardSetup s = setup();
    // Returning false stops the Save silently; the card shows nothing of its own.
    s.beforeSave = [&] { return allow; };
    // Runs at the write step; throwing here must give the access failure with the archive
    // untouched.
    s.beforeWrite = [&] {
        if (throwing)
            throw std::runtime_error("stock is not a number");
    };
    makeCard(std::move(s));
    const struct {
        const char *name;
        const char *studio;
        const char *num;
        const char *position;
        bool allow;
        bool throwing;
        QString message;
        // Required fields are checked in setup order, so with both blank only the studio is named
        // and focused. A number made only of no-break spaces counts as blank. Positions 7, 0 and
        // "x" name no record of the three and fail as access failures.
        const char *focus;
    } cases[] = {
        {"both required blank", "   ", "", "", true, false, "warning: " + CardRequired + "lo studio.", "txtStudio"},
        {"second required blank", "Studio A", " ", "", true, false, "warning: " + CardRequired + "il numero.",
         "txtNum"},
        {"a number of no-break spaces", "Studio A", "\u00a0\u00a0", "", true, false,
         "warning: " + CardRequired + "il numero.", "txtNum"},
        {"own check refuses", "Studio A", "1", "", false, false, "", ""},
        {"own step fails", "Studio A", "1", "", true, true, failed, ""},
        {"record past the end", "Studio A", "1", "7", true, false, failed, ""},
        {"record zero", "Studio A", "1", "0", true, false, failed, ""},
        {"position not a number", "Studio A", "1", "x", true, false, failed, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeArchive(testArchive(3));
        fill(c.studio, c.num, true, "nota");
        lblPosizione->setText(c.position);
        allow = c.allow;
        throwing = c.throwing;
        // The focus starts on the check box; only refusals of a required field must move it.
        chkAttivo->setFocus();
        sp.clear();
        card->Save();
        EXPECT_EQ(shown(sp), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(readBytes(archive()), testArchive(3));
        // No failing Save changes the position shown.
        EXPECT_EQ(lblPosizione->text(), c.position);
        if (*c.focus) {
            EXPECT_EQ(FocusedName(), c.focus);
        }
    }
    // A refused Save does not even create the archive.
    QFile::remove(archive());
    // The blank studio refuses the Save before the archive is opened.
    fill("", "1", false, "");
    card->Save();
    EXPECT_FALSE(QFile::exists(archive()));
}

// A text the archive would keep otherwise than the card shows it is never written: Save names the
// field and the character, puts the focus on the field (showing its page first) and leaves the
// text as typed. Characters the code page holds pass.
TEST_F(CardTest, SaveRefusesATextTheArchiveCannotHold)
{
    // The caption's object name pairs it with memNote's field, and the message uses its text
    // without the colon.
    auto *caption = new QLabel(QStringLiteral("Note del certificato:"), window.get());
    caption->setObjectName("titNote");
    auto *page = new QWidget(window.get());
    page->setGeometry(220, 0, 80, 200);
    // memNote moves to a page that is hidden in each case, so reveal must be called to show it
    // before the focus is set.
    memNote->setParent(page);
    QList<QWidget *> revealed;
    RecordCardSetup s = setup();
    // Fails the test if the card's own check runs, because the unstorable-text check must stop the
    // Save first.
    s.beforeSave = [] {
        ADD_FAILURE() << "the card's own checks run after the texts are found storable";
        return false;
    };
    s.reveal = [&](QWidget *field) {
        revealed << field;
        page->show();
    };
    makeCard(std::move(s));
    const struct {
        const char *name;
        const char *studio;
        const char *num;
        const char *note;
        QString message;
        // Each case puts one character outside the code page in one field. The message gives the
        // field's name or caption, the character and its code point. The focus lands on that
        // field.
        QWidget *focus;
    } cases[] = {
        {"a letter in a combo edit", "Studio \u0141ukasz", "1", "nota",
         SharedMessage::UnstorableChar("Studio", QString::fromUtf8("\u0141"), "U+0141"), txtStudio},
        {"a Greek letter in an edit", "Studio", "\u03a9", "nota",
         SharedMessage::UnstorableChar("Num", QString::fromUtf8("\u03a9"), "U+03A9"), txtNum},
        {"an emoji in a multi-line edit on a hidden page", "Studio", "1", "Fido \U0001F436",
         SharedMessage::UnstorableChar("Note del certificato", QString::fromUtf8("\U0001F436"), "U+1F436"), memNote},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeArchive(testArchive(3));
        page->hide();
        revealed.clear();
        fill(QString::fromUtf8(c.studio), QString::fromUtf8(c.num), true, QString::fromUtf8(c.note));
        chkAttivo->setFocus();
        sp.clear();
        card->Save();
        EXPECT_EQ(sp.messages(), QStringList{c.message});
        EXPECT_EQ(sp.callsOf("warning").size(), 1u);
        EXPECT_EQ(readBytes(archive()), testArchive(3));
        EXPECT_EQ(lblPosizione->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        // Only the field on the hidden page is revealed; fields already visible are not.
        EXPECT_EQ(revealed, c.focus == memNote ? QList<QWidget *>{memNote} : QList<QWidget *>{});
        EXPECT_EQ(txtStudio->currentText(), QString::fromUtf8(c.studio));
        EXPECT_EQ(txtNum->text(), QString::fromUtf8(c.num));
        EXPECT_EQ(memNote->toPlainText(), QString::fromUtf8(c.note));
    }
}

TEST_F(CardTest, SaveStoresWhatTheCodePageHolds)
{
    makeCard();
    // Accented letters, the euro sign, a degree sign, an en dash, a no-break space and Œ all
    // belong to the code page and must come back unchanged.
    const QString studio = QString::fromUtf8("Nicolò € 25° – a\u00a0b Œ");
    fill(studio, "1", false, QString::fromUtf8("perché"));
    card->Save();
    ASSERT_EQ(readBytes(archive()).size(), RecordSize);
    const Record stored(testLayout(), readBytes(archive()));
    // The stored text is read back equal to the typed one, so no character was replaced.
    EXPECT_EQ(stored.text("Studio"), studio);
    EXPECT_EQ(stored.text("Note"), QString::fromUtf8("perché"));
    EXPECT_EQ(sp.callsOf("warning").size(), 0u);
}

// Every value the card shows after navigation starts at its first character, in edits and in
// combo edits, also when the edit had the focus with the caret at its end.
TEST_F(CardTest, ShownRecordsStartAtTheirFirstCharacter)
{
    Record r(testLayout());
    r.setText("Studio", QStringLiteral("Clinica Veterinaria \"San Francesco\" & C."));
    r.setText("Num", QStringLiteral("12345678"));
    // Two copies of the same record, so First and Next each show the long texts.
    writeArchive(r.bytes() + r.bytes());
    // Narrowed so that "12345678" is wider than the edit and only its start can show.
    txtNum->resize(40, 25);
    makeCard();
    txtNum->setFocus();
    txtNum->setText("99");
    // The caret is moved to the end before each navigation, so a caret left there would fail the
    // check.
    txtNum->end(false);
    card->First();
    EXPECT_EQ(txtNum->cursorPosition(), 0);
    EXPECT_EQ(txtStudio->lineEdit()->cursorPosition(), 0);
    txtStudio->lineEdit()->end(false);
    card->Next();
    EXPECT_EQ(txtNum->cursorPosition(), 0);
    EXPECT_EQ(txtStudio->lineEdit()->cursorPosition(), 0);
    // Text set straight into an edit of the card, as a hand-back does, starts there too.
    txtNum->setText(QStringLiteral("87654321"));
    EXPECT_EQ(txtNum->cursorPosition(), 0);
}

// A Save the archive refuses leaves the file's path and the system's error in the log.
TEST_F(CardTest, AFailedSaveIsTracedInTheLogWithTheFileAndTheSystemError)
{
    makeCard();
    blockArchive();
    fill("Studio A", "1", false, "");
    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"error: " + SharedMessage::ArchiveAccess});
    // The single log line is followed by its newline, so the split gives two parts, the second
    // empty.
    const QList<QByteArray> lines = readBytes(sp.file("Tavoren.log")).split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(archive().toUtf8())) << lines[0].toStdString();
    // The system's error for opening a folder as a file.
    EXPECT_TRUE(lines[0].contains("Is a directory")) << lines[0].toStdString();
}

// A renumbering whose change counter cannot be replaced (a folder stands at its name) is refused,
// writing nothing, and the message names the counter, not the archive; a Save that keeps the
// number, and a new record, need no counter and are saved.
TEST_F(CardTest, ARenumberingWhoseCounterCannotBeReplacedNamesTheCounter)
{
    writeArchive(testArchive(3));
    // A folder where the counter file should be makes replacing it fail.
    ASSERT_TRUE(QDir().mkpath(archive() + ".num"));
    makeCard();
    card->Last();
    txtNum->setText("9");
    card->Save();
    // The message gives the counter's canonical path, the folder resolved and ".num" added to the
    // archive's name.
    const QString counter = QFileInfo(sp.folder()).canonicalFilePath() + "/" + ArchiveName + ".num";
    EXPECT_EQ(shown(sp), QStringList{"error: " + SharedMessage::ChangeCounterFailure(counter)});
    EXPECT_EQ(readBytes(archive()), testArchive(3));
    // The refused renumbering leaves the card at record 3 and the archive as it was.
    EXPECT_EQ(lblPosizione->text(), "3");

    // Keeping the number writes record 3 over without the counter.
    txtNum->setText("3");
    sp.clear();
    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardOverwritten});
    // New counts the three records and offers 4, and the insert also needs no counter.
    card->New();
    sp.clear();
    card->Save();
    EXPECT_EQ(shown(sp), QStringList{"information: " + CardInserted});
    EXPECT_EQ(storedNumbers(deskSetup(Desk::TestCard), archive()), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(CardTest, FailureNoticeKindFollowsTheSetup)
{
    RecordCardSetup s = setup();
    // Only Save and First report failures as warnings; the rest keep the default error.
    s.failures = {.save = NoticeKind::Warning, .first = NoticeKind::Warning};
    makeCard(std::move(s));
    blockArchive();
    fill("Studio A", "3", true, "nota");
    card->First();
    card->Next();
    card->Save();
    card->New();
    const QString message = SharedMessage::ArchiveAccess;
    // In call order: First, Next, Save, New, following the setup for each.
    EXPECT_EQ(shown(sp),
              QStringList({"warning: " + message, "error: " + message, "warning: " + message, "error: " + message}));
    // New failed before clearing: the card is as it was.
    EXPECT_EQ(afterClearCalls, 0);
    EXPECT_EQ(txtNum->text(), "3");
    EXPECT_EQ(memNote->toPlainText(), "nota");
}

TEST_F(CardTest, WiringFaultsAreReportedWhenTheCardIsBuilt)
{
    const struct {
        const char *name;
        std::function<void(CardTest &)> damage;
        const char *named; // what the fault report names
    } cases[] = {
        {"field without control", [](CardTest &t) { delete t.memNote; }, "Note"},
        {"field with two controls", [](CardTest &t) { (new QLabel(t.window.get()))->setObjectName("lblNote"); },
         "Note"},
        {"flag in a label",
         [](CardTest &t) {
             delete t.chkAttivo;
             (new QLabel(t.window.get()))->setObjectName("chkAttivo");
         },
         "Attivo"},
        {"text in a check box",
         [](CardTest &t) {
             delete t.txtNum;
             (new QCheckBox(t.window.get()))->setObjectName("txtNum");
         },
         "Num"},
        {"no position label", [](CardTest &t) { delete t.lblPosizione; }, "lblPosizione"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning a fresh CardWindow replaces the window and all its controls, including any
        // damage done by the previous case.
        static_cast<CardWindow &>(*this) = CardWindow(); // whole again
        // Shows the new window and waits for it to be active, as at the start of a test.
        SetUp();
        RecordCardSetup s = setup();
        // Every control reference beyond the layout is removed, so the damage is the only fault
        // the card can find.
        s.required.clear();
        s.keptByNew.clear();
        s.resetOnDuplicate.clear();
        s.numbering.reset();
        s.firstField = nullptr;
        c.damage(*this);
        // Captures the wiring fault reports made while it lives, so one fault and its text can be
        // checked.
        ExpectWiringFaults faults;
        EXPECT_THROW(RecordCard broken(window.get(), std::move(s)), WiringFault);
        // Exactly one report, naming the damaged field or the missing label.
        ASSERT_EQ(faults.reported.size(), 1);
        EXPECT_TRUE(faults.reported[0].contains(QLatin1String(c.named))) << faults.reported[0].toStdString();
    }
}

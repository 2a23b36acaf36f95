/*
 * Drives the health certificate card through the scripted platform. The tests cover numbering from
 * the start number kept in the settings file plus the archive's whole records, and the
 * required-field and date checks on Save. They also check the bytes of the fixed-size archive,
 * what survives a power cut or a failing disk, navigation, duplication, the practice header kept
 * in the settings, the owner and animal imports, the typing rules, and the windows the card opens.
 * Each test works on files in the scripted platform's folder. sp records messages and modal
 * windows, and sp.onModal lets a test act inside a window before it returns; sp.clear() before an
 * action limits the checked messages to that action.
 */
#include "animals/AnimalHandBack.h"
#include "animals/AnimalRecord.h"
#include "animals/TrovaCani.h"
#include "certificates/CertificateHelp.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/ExpCertificati_Sanitari.h"
#include "certificates/TrovaCertificati_Sanitari.h"
#include "common/Archive.h"
#include "common/IniFile.h"
#include "common/ui/RecordCard.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportPreview.h"
#include "dialogs/Calendario.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/PartitaIVA.h"
#include "dialogs/ReturnToLauncher.h"
#include "owners/OwnerHandBack.h"
#include "owners/OwnerRecord.h"
#include "owners/TrovaClienti.h"
#include "tests/common/DiskHistory.h"
#include "tests/common/FileSystemStandIns.h"
#include "tests/support/CardTexts.h"
#include "tests/support/DesignArea.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"
#include "tests/support/UnstorableText.h"
#include "tests/support/CardControls.h"
#include "tests/support/CertificateCardFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// 2334 bytes per certificate. Archives are built and measured in multiples of it, e.g. three saved
// certificates make 3 × 2334 = 7002 bytes.
constexpr int RecordSize = 2334;
// Context tag the card passes to its search and numbering windows; the date picker gets it with
// "_data" appended.
const QString Tag = QStringLiteral("certificato_sanitario");
const QString Today = QStringLiteral("10/12/2026"); // the scripted platform's today
// Given for a date in gg/mm/anno form that does not exist, and also for a date written in another
// form.
const QString DateMessage = QString::fromUtf8(
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare il certificato è necessario indicare una data "
    "valida nel formato gg/mm/anno.");

// The issuer's data and the nine required fields, as a complete certificate has them.
const std::map<QString, QString> Complete = RequiredFilledAnd({
    {"IntRigo02", "Via Roma 1"},
    {"IntRigo03", "20100 Milano"},
    {"IntRigo04", "Tel. 02 1234567"},
    {"Veterinario", "Dott. Bruni"},
});

// The number also goes into Segni as "certificato N", so the tests can tell which record was
// loaded by reading that edit.
Record certificate(const QString &number, const std::map<QString, QString> &fields = Complete)
{
    Record r(HealthCertificateLayout());
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    r.setText("Num", number);
    r.setText("Segni", "certificato " + number);
    return r;
}

// n whole certificates numbered 1 to n; n = 0 gives an empty byte array, that is, an empty archive
// file.
QByteArray archiveOf(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += certificate(QString::number(i)).bytes();
    return bytes;
}

// A health card over its own program folder, shown as the menu shows it.
class HealthCard : public CertificateCardFixture<TfrmCertificato_Sanitario, frmCertificato_Sanitario> {
protected:
    QString archive() const { return sp.file(HealthCertificateArchiveName); }
    QString settings() const { return sp.file(SettingsFileName); }
};

TEST_F(HealthCard, NewNumbersFromTheStartNumberPlusTheRecords)
{
    // The rows follow one rule: number = start + whole records, with a blank or missing start
    // counting as 1. So 100 and 7 records give 107, " 500 " is trimmed to 500, and 2147483647 + 1
    // gives 2147483648 without wrapping. A start that is not a whole number is refused with one
    // message, and a start too large is refused with another.
    const struct {
        const char *start; // nullptr: no key at all
        int records;
        const char *number;    // nullptr: the start is refused
        bool tooLarge = false; // refused as too large rather than as no whole number
    } cases[] = {
        {nullptr, 0, "1"},
        {"", 3, "4"},
        {"   ", 2, "3"},
        {"100", 7, "107"},
        {" 500 ", 1, "501"},
        {"2147483647", 1, "2147483648"},
        {"12a", 2, nullptr},
        {"-", 0, nullptr},
        {"99999999999999999999", 1, nullptr, true},
        {"4294967297", 0, nullptr, true},
    };
    show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start ? c.start : "(missing)");
        QFile::remove(settings());
        if (c.start)
            IniWriteString(settings(), "Numerazione Certificati Sanitari", "Inizio", c.start);
        // The 100 extra bytes are less than one record, so the count stays c.records; with start
        // 100 and 7 records plus this tail, New gives 107.
        writeBytes(archive(), archiveOf(c.records) + QByteArray(100, 'x')); // a partial record is no record
        fill(Complete);
        // A position is set so the test can see New clear it.
        card->lblPosizione->setText("2");
        sp.clear();
        QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        // Cleared in any case, the issuer's data kept.
        EXPECT_EQ(position(), "");
        EXPECT_EQ(e("Proprietario")->text(), "");
        EXPECT_EQ(e("Razza")->text(), "");
        EXPECT_EQ(e("Studio")->text(), "Studio Veterinario Aurora");
        EXPECT_EQ(e("Veterinario")->text(), "Dott. Bruni");
        if (c.number) {
            EXPECT_TRUE(sp.messages().isEmpty());
            EXPECT_EQ(e("Num")->text(), c.number);
            EXPECT_EQ(e("Data")->text(), Today);
            EXPECT_EQ(FocusedName(), "txtProprietario");
            // Nothing is reserved: New again gives the same number.
            QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
            EXPECT_EQ(e("Num")->text(), c.number);
        } else {
            const QString section = QStringLiteral("Numerazione Certificati Sanitari");
            EXPECT_EQ(sp.messages(),
                      QStringList{c.tooLarge ? StartNumberTooLargeMessage(section) : StartNumberMessage(section)});
            // A refusal comes as a single error box, and the number stays empty.
            EXPECT_EQ(sp.callsOf("error").size(), 1u);
            EXPECT_EQ(e("Num")->text(), "");
        }
    }
}

TEST_F(HealthCard, SaveAsksForTheNineFieldsInOrderThenForAnExistingDate)
{
    show();
    const struct {
        const char *field;
        const char *edit;
        const char *phrase;
    } required[] = {
        {"Studio", "txtStudio", "la denominazione dello Studio Veterinario."},
        {"Num", "txtNum", "il numero progressivo del certificato."},
        {"Data", "txtData", "la data di emissione del certificato."},
        {"Luogo", "txtLuogo", "il luogo di emissione del certificato."},
        {"Veterinario", "txtVeterinario", "il nome del medico veterinario."},
        {"Proprietario", "txtProprietario", "il nome del proprietario dell'animale."},
        {"CodFisc", "txtCodFisc", "il codice fiscale del proprietario dell'animale."},
        {"NomeAni", "txtNomeAni", "il nome dell'animale."},
        {"Razza", "txtRazza", "la razza dell'animale."},
    };
    // Each Save names the first empty field; filling it (blanks count as empty) moves on to the next.
    for (const auto &r : required) {
        SCOPED_TRACE(r.field);
        // Three blanks count as empty. The fields before this one already hold values and the
        // later ones are still empty, so the message also proves the order of the checks.
        e(r.field)->setText("   ");
        sp.clear();
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        EXPECT_EQ(sp.messages(), QStringList{CardRequired + QString::fromUtf8(r.phrase)});
        // Each missing field is reported through one warning box.
        EXPECT_EQ(sp.callsOf("warning").size(), 1u);
        EXPECT_EQ(FocusedName(), r.edit);
        e(r.field)->setText(Complete.at(r.field));
    }
    // No refused Save touched the disk.
    EXPECT_FALSE(QFile::exists(archive()));

    // 31 April, 29 February 2025 (not a leap year), day 32 and a date in another form all get the
    // same message, with focus on the date.
    for (const char *bad : {"31/04/2026", "29/02/2025", "32/01/2026", "2026-12-01"}) {
        SCOPED_TRACE(bad);
        e("Data")->setText(bad);
        sp.clear();
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        EXPECT_EQ(sp.messages(), QStringList{DateMessage});
        EXPECT_EQ(FocusedName(), "txtData");
    }
    EXPECT_FALSE(QFile::exists(archive()));

    // 2028 is a leap year, so 29/02/2028 is valid and the first Save inserts record 1.
    e("Data")->setText("29/02/2028");
    sp.clear();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(), QStringList{CardInserted});
    EXPECT_EQ(position(), "1");
}

TEST_F(HealthCard, SavedCertificatesAreWholeTrimmedRecords)
{
    show();
    // Each round starts from New and saves the next number; the position follows the record count,
    // 1, 2, 3.
    for (int i = 1; i <= 3; ++i) {
        QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        fill(Complete);
        e("Num")->setText(QString::number(i));
        e("Segni")->setText("  macchia  bianca  ");
        e("IndirizzoRes")->setText(" Via Po 3 ");
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        EXPECT_EQ(position(), QString::number(i));
    }
    const QByteArray bytes = readBytes(archive());
    // Three records: 3 × 2334 = 7002.
    ASSERT_EQ(bytes.size(), 7002);
    // The second record starts at byte 2334.
    const Record second(HealthCertificateLayout(), bytes.mid(RecordSize, RecordSize));
    EXPECT_EQ(second.text("Num"), "2");
    // Only the ends are trimmed; the double space inside the text stays.
    EXPECT_EQ(second.text("Segni"), "macchia  bianca");
    EXPECT_EQ(second.text("IndirizzoRes"), "Via Po 3");
    // At byte 1300 of the record, IndirizzoRes is stored as a length byte, 8, followed by the
    // eight characters of "Via Po 3", with the padding gone.
    EXPECT_EQ(bytes.mid(RecordSize + 1300, 9), QByteArray("\x08Via Po 3"));

    // A second Save overwrites the certificate on screen.
    e("Razza")->setText("Setter");
    sp.clear();
    // The card still shows record 3, so this Save overwrites it: the size stays 7002 and the first
    // two records keep every byte.
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(), QStringList{CardOverwritten});
    const QByteArray after = readBytes(archive());
    ASSERT_EQ(after.size(), 7002);
    EXPECT_EQ(Record(HealthCertificateLayout(), after.mid(2 * RecordSize)).text("Razza"), "Setter");
    EXPECT_EQ(after.left(2 * RecordSize), bytes.left(2 * RecordSize));
}

// A new certificate, numbered, is on the disk when the card says it is stored: a power cut as the
// notice shows, on a disk that keeps the order of its writes and on one that keeps none, leaves the
// archive as the Save left it, the first certificate of an archive and a later one alike.
TEST_F(HealthCard, ANewCertificateIsOnTheDiskWhenTheCardSaysItIsStored)
{
    show();
    // Runs once for the first certificate of an empty archive and once for a later one.
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(testing::Message() << "certificate " << i);
        // history follows the writes to the program folder from here on. cutNow, called when the
        // CardInserted notice appears, collects the folder states a power cut at that moment could
        // leave.
        DiskHistory history(sp.folder());
        std::vector<FolderState> atNotice;
        sp.onNotice = [&](NoticeKind, const QString &text) {
            if (text == CardInserted)
                atNotice = history.cutNow();
        };
        QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        fill(Complete);
        e("Num")->setText(QString::number(i));
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        // The callback captures this round's history and atNotice by reference, so it is removed
        // before they go out of scope.
        sp.onNotice = {};
        const QByteArray stored = readBytes(archive());
        // The Save added exactly one record: i × 2334 bytes.
        ASSERT_EQ(stored.size(), i * RecordSize);
        ASSERT_FALSE(atNotice.empty()) << "no notice";
        // StatesWithout is expected to find no state, among those collected at the notice, in
        // which the archive differs from the bytes read after the Save.
        EXPECT_EQ(StatesWithout(atNotice, HealthCertificateArchiveName, stored), 0) << "of " << atNotice.size();
    }
}

// On a failing disk the archive holds what the card said, and the number with it: a New told failed
// leaves no certificate once the archive is opened again, or, where the disk refused both storing it
// and taking it off, one that the card's next Save takes as its own; the Save tried again stores it
// once, under its own number. A New told stored, its failure coming once the record was on the disk (the
// close of a stick pulled, the file no longer measured for the numbers), is there, and the Save
// tried again writes over it.
TEST_F(HealthCard, ANewCertificateIsStoredAsTheCardSaysOnAFailingDisk)
{
    show();
    // Two certificates are on the disk before each row, so a stored New becomes record 3.
    const QByteArray before = certificate("1").bytes() + certificate("2").bytes();
    for (const NewFaultRow &row : NewFaultRows) {
        SCOPED_TRACE(row.what);
        writeBytes(archive(), before);
        QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        fill(Complete);
        e("Num")->setText("3");
        {
            // The fault lasts only for this block; the disk works again for the Save that is tried
            // again below.
            const FailingArchive disk(HealthCertificateArchiveName, row.fault);
            QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        }
        // A row told stored reports the insertion and shows position 3; a row told failed reports
        // the archive access message and leaves the position empty.
        EXPECT_EQ(sp.messages().last(), row.stored ? CardInserted : SharedMessage::ArchiveAccess);
        EXPECT_EQ(position(), row.stored ? "3" : "");
        // Checks the archive bytes against the row: the two earlier certificates, and the new one
        // present or absent as the row's report says.
        ExpectNewAsTheCardSaid(archive(), RecordSize, before, row);

        // On the second try, a stored row overwrites record 3 because the position says 3, and a
        // failed row inserts it. Either way the archive ends with exactly three records, the third
        // numbered 3.
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        EXPECT_EQ(sp.messages().last(), row.stored ? CardOverwritten : CardInserted);
        const QByteArray after = readBytes(archive());
        ASSERT_EQ(after.size(), 3 * RecordSize);
        EXPECT_EQ(Record(HealthCertificateLayout(), after.mid(2 * RecordSize)).text("Num"), "3");
        EXPECT_EQ(position(), "3");
    }
}

TEST_F(HealthCard, NavigationEdges)
{
    show();
    const QString none = QString();
    const std::vector<std::tuple<int, QString, QString, QString, QString>> rows{
        // records, from, arrow, to, message
        {0, "", "cmdPrimo", "", CardEmptyArchive},
        {0, "", "cmdUltimo", "", CardEmptyArchive},
        {0, "", "cmdAvanti", "", CardEmptyArchive},
        {0, "", "cmdIndietro", "", CardEmptyArchive},
        {0, "1", "cmdIndietro", "1", none},
        {3, "", "cmdPrimo", "1", none},
        {3, "", "cmdUltimo", "3", none},
        {3, "", "cmdAvanti", "1", none},
        {3, "", "cmdIndietro", "1", none},
        {3, "1", "cmdIndietro", "1", none},
        {3, "3", "cmdAvanti", "3", none},
        {3, "2", "cmdAvanti", "3", none},
        {3, "2", "cmdIndietro", "1", none},
    };
    // New clears the card before each row, then the position label is set straight to the starting
    // position. With 3 records, starting from 2, Forward gives 3 and Back gives 1; from an empty
    // position both arrows load record 1; at either end the position stays. Every arrow on an
    // empty archive gives the empty-archive message, except Back from a shown position 1, which
    // just stays.
    for (const auto &[records, from, arrow, to, message] : rows) {
        SCOPED_TRACE((arrow + " from '" + from + "' over " + QString::number(records)).toStdString());
        writeBytes(archive(), archiveOf(records));
        QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        card->lblPosizione->setText(from);
        sp.clear();
        QTest::mouseClick(card->findChild<ClickLabel *>(arrow), Qt::LeftButton);
        EXPECT_EQ(position(), to);
        EXPECT_EQ(sp.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // When a record was loaded, its Segni text "certificato N" shows that it was record N.
        if (!QString(to).isEmpty() && to != from) {
            EXPECT_EQ(e("Segni")->text(), "certificato " + to);
        }
    }
    // Loading replaces the practice header too.
    writeBytes(archive(), archiveOf(2));
    // Studio is stored in each record, so loading record 1 replaces the changed value with the
    // stored one.
    e("Studio")->setText("Altro Studio");
    QTest::mouseClick(card->findChild<ClickLabel *>("cmdPrimo"), Qt::LeftButton);
    EXPECT_EQ(e("Studio")->text(), "Studio Veterinario Aurora");
}

TEST_F(HealthCard, DuplicateKeepsEverythingButNumberAndPosition)
{
    // Five certificates, so that Last can land on position 5.
    writeBytes(archive(), archiveOf(5));
    show();
    // Refused on a blank and on a new card.
    for (bool numbered : {false, true}) {
        if (numbered)
            QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        e("Razza")->setText("Bassotto");
        sp.clear();
        QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
        EXPECT_EQ(sp.messages(), QStringList{CardDuplicateNew});
        EXPECT_EQ(sp.callsOf("warning").size(), 1u);
        EXPECT_EQ(e("Razza")->text(), "Bassotto");
    }

    QTest::mouseClick(card->findChild<ClickLabel *>("cmdUltimo"), Qt::LeftButton);
    ASSERT_EQ(position(), "5");
    // Snapshot of every field's edit before Duplicate.
    std::map<QString, QString> before;
    for (const QString &f : HealthCertificateLayout().names())
        before[f] = e(f)->text();
    sp.clear();
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    EXPECT_EQ(sp.messages(), QStringList{CardDuplicated});
    EXPECT_EQ(position(), "");
    EXPECT_EQ(FocusedName(), "txtNum");
    for (const QString &f : HealthCertificateLayout().names()) {
        // After Duplicate the number is empty, the date is today and every other field is
        // unchanged.
        const QString expected = f == "Num" ? QString() : f == "Data" ? Today : before[f];
        EXPECT_EQ(e(f)->text(), expected) << f.toStdString();
    }
    e("Num")->setText("77");
    // With no position, the Save appends: position 6, and the archive grows to 6 × 2334 bytes.
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(position(), "6");
    EXPECT_EQ(readBytes(archive()).size(), 6 * RecordSize);
}

TEST_F(HealthCard, HeaderKeysAreReadAtEveryShowAndWrittenAtEveryClose)
{
    // Values for the practice header section; "Rigo 3" is empty, to show that empty values load as
    // well.
    const std::map<QString, QString> keys{
        {"Denominazione", "Studio Aurora"}, {"Rigo 2", "Via Roma 1"}, {"Rigo 3", ""},
        {"Rigo 4", "P. IVA 123"},           {"Luogo", "Milano"},      {"Veterinario", "Dott. Bruni"}};
    // The edit that each header key fills.
    const std::map<QString, QString> editOf{{"Denominazione", "Studio"}, {"Rigo 2", "IntRigo02"},
                                            {"Rigo 3", "IntRigo03"},     {"Rigo 4", "IntRigo04"},
                                            {"Luogo", "Luogo"},          {"Veterinario", "Veterinario"}};
    for (const auto &[key, value] : keys)
        IniWriteString(settings(), PracticeHeaderSection, key, value);
    // A key with no edit on the card; the close must leave it as it was.
    IniWriteString(settings(), PracticeHeaderSection, "Qualifica", "resta");
    show();
    for (const auto &[key, value] : keys)
        EXPECT_EQ(e(editOf.at(key))->text(), value) << key.toStdString();
    // Showing the card loads the header only, with no position and no number.
    EXPECT_EQ(position(), "");
    EXPECT_EQ(e("Num")->text(), "") << "showing does not number";

    // The header on screen at the close becomes the default, trimmed; the launcher comes back.
    launcher.hide();
    // Padded, emptied and changed values: the close writes them trimmed, the emptied line stays
    // empty, and an untouched key keeps its value.
    e("Studio")->setText("  Nuovo Studio  ");
    e("IntRigo02")->setText("");
    e("Veterinario")->setText("Dott.ssa Neri ");
    // An unsaved owner name does not stop the close and brings no message.
    e("Proprietario")->setText("non salvato");
    QTest::mouseClick(card->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_TRUE(sp.messages().isEmpty());
    EXPECT_EQ(IniReadString(settings(), PracticeHeaderSection, "Denominazione"), "Nuovo Studio");
    EXPECT_EQ(IniReadString(settings(), PracticeHeaderSection, "Rigo 2"), "");
    EXPECT_EQ(IniReadString(settings(), PracticeHeaderSection, "Rigo 4"), "P. IVA 123");
    EXPECT_EQ(IniReadString(settings(), PracticeHeaderSection, "Veterinario"), "Dott.ssa Neri");
    EXPECT_EQ(IniReadString(settings(), PracticeHeaderSection, "Qualifica"), "resta");

    // Shown again: blank, with the stored header.
    show();
    EXPECT_EQ(e("Studio")->text(), "Nuovo Studio");
    EXPECT_EQ(e("Proprietario")->text(), "");
    EXPECT_EQ(FocusedName(), "txtProprietario");
}

// The certificate and the header kept in the settings are stored as the card shows them: a letter
// the code page cannot hold refuses the Save, and keeps the card open at the close to be corrected.
TEST_F(HealthCard, SaveAndCloseRefuseALetterTheArchiveOrTheSettingsCannotHold)
{
    IniWriteString(settings(), PracticeHeaderSection, "Denominazione", "Studio Aurora");
    show();
    fill(Complete);
    // The helper gets the edit to fill, the field's name for the message, the file expected to
    // stay unchanged, and the action to run.
    ExpectUnstorableRefused(sp, e("Razza"), "Razza", archive(),
                            [&] { QTest::mouseClick(card->cmdSalva, Qt::LeftButton); });

    e("Razza")->setText("Beagle");
    launcher.hide();
    ExpectUnstorableRefused(sp, e("Studio"), "Studio Veterinario", settings(),
                            [&] { QTest::mouseClick(card->cmdEsci, Qt::LeftButton); });
    // The refused close keeps the card open and the launcher hidden.
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(launcher.isVisible());
    // "ò" can be stored, so this close succeeds and writes it to the settings.
    e("Studio")->setText(QString::fromUtf8("Studio Nicolò"));
    QTest::mouseClick(card->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(IniReadString(settings(), PracticeHeaderSection, "Denominazione"), QString::fromUtf8("Studio Nicolò"));
}

TEST_F(HealthCard, CloseWithASettingsFileThatCannotBeWrittenStillReturns)
{
    show();
    launcher.hide();
    // The folder is made read-only so that writing the settings fails; the test is skipped where
    // the platform cannot do that.
    ReadOnlyFolder readOnly(sp.folder());
    if (!readOnly.ok())
        GTEST_SKIP() << "no way to make a folder read-only here";
    e("Studio")->setText("Studio Aurora");
    // close() is called directly. The write failure is reported once in an error box, and the card
    // still closes back to the launcher.
    card->close();
    EXPECT_EQ(sp.callsOf("errorbox").size(), 1u);
    EXPECT_EQ(sp.messages(), QStringList{SharedMessage::SettingsWriteFailure});
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(HealthCard, OwnerAndAnimalImportsWriteTheirFieldsOnly)
{
    writeBytes(archive(), archiveOf(2));
    show();
    // Position 2, so the imports are applied to a loaded certificate.
    QTest::mouseClick(card->findChild<ClickLabel *>("cmdUltimo"), Qt::LeftButton);

    Record owner(OwnerRecordLayout());
    const std::map<QString, QString> ownerFields{{"Cliente", " Bianchi Anna "},
                                                 {"Sesso", ""},
                                                 {"DataNasc", "01/02/1970"},
                                                 {"CodFisc", "BNCNNA70B41F205Y"},
                                                 {"ComuneNasc", "Torino"},
                                                 {"IndirizzoRes", "Corso Francia 2"},
                                                 {"CapRes", "10100"},
                                                 {"ComuneRes", "Torino"},
                                                 {"ProvRes", "TO"},
                                                 {"Recapito", "011 555"},
                                                 {"Email", "non@copiato.it"}};
    for (const auto &[f, v] : ownerFields)
        owner.setText(f, v);
    // Sesso is set on the card, so the import's empty value can be seen to replace it.
    e("Sesso")->setText("M");
    // Instead of a real search, the modal callback hands the owner record back directly, as a
    // choice in the owner search would.
    sp.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaClienti *>(w);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->parentWidget(), card.get());
        EXPECT_EQ(search->contextTag(), Tag);
        OwnerHandBack(search->contextTag(), owner, 4);
    };
    QTest::mouseClick(card->impProprietario, Qt::LeftButton);
    // Cliente lands in Proprietario trimmed, the empty Sesso clears the card's "M", and Email is
    // not copied.
    const std::map<QString, QString> ownerInto{{"Proprietario", "Bianchi Anna"},
                                               {"Sesso", ""},
                                               {"DataNasc", "01/02/1970"},
                                               {"CodFisc", "BNCNNA70B41F205Y"},
                                               {"ComuneNasc", "Torino"},
                                               {"IndirizzoRes", "Corso Francia 2"},
                                               {"CapRes", "10100"},
                                               {"ComuneRes", "Torino"},
                                               {"ProvRes", "TO"},
                                               {"Recapito", "011 555"}};
    for (const auto &[f, v] : ownerInto)
        EXPECT_EQ(e(f)->text(), v) << f.toStdString();

    Record animal(AnimalRecordLayout());
    const std::map<QString, QString> animalFields{
        {"Nome", "Luna"},     {"Sesso", "F"},        {"DataNasc", "03/03/2020"}, {"Gruppo", "Gatto"},
        {"Razza", ""},        {"Taglia", "Piccola"}, {"Pelo", "Corto"},          {"Mantello", "Tigrato"},
        {"Microchip", "380"}, {"Tatuaggio", "T1"},   {"Segni", "Coda corta"},    {"Note", "non copiata"}};
    for (const auto &[f, v] : animalFields)
        animal.setText(f, v);
    sp.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaCani *>(w);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->parentWidget(), card.get());
        AnimalHandBack(Tag, animal, 9);
    };
    QTest::mouseClick(card->impNomeAni, Qt::LeftButton);
    // Nome, Sesso, DataNasc and Gruppo go to NomeAni, SessoAni, DataNascAni and Specie; the empty
    // Razza is written as empty, and Note is not copied.
    const std::map<QString, QString> animalInto{
        {"NomeAni", "Luna"}, {"SessoAni", "F"},       {"DataNascAni", "03/03/2020"},
        {"Specie", "Gatto"}, {"Razza", ""},           {"Taglia", "Piccola"},
        {"Pelo", "Corto"},   {"Mantello", "Tigrato"}, {"Microchip", "380"},
        {"Tatuaggio", "T1"}, {"Segni", "Coda corta"}};
    for (const auto &[f, v] : animalInto)
        EXPECT_EQ(e(f)->text(), v) << f.toStdString();
    // Navigation and both imports leave every value showing from its first character.
    ExpectEditsShowTheirStart(card.get());

    // Number, date, issuer and position stay: saving overwrites the certificate on screen.
    EXPECT_EQ(e("Num")->text(), "2");
    EXPECT_EQ(e("Data")->text(), "09/12/2026");
    EXPECT_EQ(e("Studio")->text(), "Studio Veterinario Aurora");
    EXPECT_EQ(position(), "2");
    e("Razza")->setText("Europeo");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    const QByteArray bytes = readBytes(archive());
    // Still two records: the Save wrote over record 2 instead of adding one.
    ASSERT_EQ(bytes.size(), 2 * RecordSize);
    const Record saved(HealthCertificateLayout(), bytes.mid(RecordSize));
    EXPECT_EQ(saved.text("Proprietario"), "Bianchi Anna");
    EXPECT_EQ(saved.text("IndirizzoRes"), "Corso Francia 2");
    EXPECT_EQ(saved.text("NomeAni"), "Luna");
}

TEST_F(HealthCard, DateEditOpensThePickerButLetsTheKeyboardLeave)
{
    show();
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    QLineEdit *date = e("Data");
    // For each key pressed in the date edit: whether it opens the picker, where focus ends and
    // what text stays. Printable keys, Return and Space open the picker; modifiers and Escape do
    // not; Tab and Backtab move focus; Backspace and Delete empty the date.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
        const char *focusAfter;
        const char *textAfter;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, true, "txtData", "10/12/2026"},
        {Qt::Key_5, Qt::NoModifier, true, "txtData", "10/12/2026"},
        {Qt::Key_Return, Qt::NoModifier, true, "txtData", "10/12/2026"},
        {Qt::Key_Space, Qt::NoModifier, true, "txtData", "10/12/2026"},
        {Qt::Key_Shift, Qt::ShiftModifier, false, "txtData", "10/12/2026"},
        {Qt::Key_Control, Qt::ControlModifier, false, "txtData", "10/12/2026"},
        {Qt::Key_Alt, Qt::AltModifier, false, "txtData", "10/12/2026"},
        {Qt::Key_Escape, Qt::NoModifier, false, "txtData", "10/12/2026"},
        {Qt::Key_Tab, Qt::NoModifier, false, "txtLuogo", "10/12/2026"},
        {Qt::Key_Backtab, Qt::ShiftModifier, false, "txtNum", "10/12/2026"},
        {Qt::Key_Backspace, Qt::NoModifier, false, "txtData", ""},
        {Qt::Key_Delete, Qt::NoModifier, false, "txtData", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        date->setText(Today);
        date->setFocus();
        sp.clear();
        // With no callback, the picker closes without a choice and the date stays as it was.
        sp.onModal = nullptr;
        QTest::keyClick(date, c.key, c.modifiers);
        const auto modals = sp.callsOf("modal");
        EXPECT_EQ(modals.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(modals.front().text, "TfrmCalendario");
        }
        EXPECT_EQ(FocusedName(), c.focusAfter);
        EXPECT_EQ(date->text(), c.textAfter);
    }

    // The picker gets the date tag; its import writes the chosen date and nothing else.
    date->setFocus();
    e("Razza")->setText("Pointer");
    // The callback picks 5 January 2027 and imports it; the edit shows it as 05/01/2027.
    sp.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmCalendario *>(w);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->parentWidget(), card.get());
        EXPECT_EQ(picker->lblMemory->text(), "certificato_sanitario_data");
        picker->calAppuntamenti->setSelectedDate(QDate(2027, 1, 5));
        QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
    };
    QTest::keyClick(date, Qt::Key_X);
    EXPECT_EQ(date->text(), "05/01/2027");
    EXPECT_EQ(e("Razza")->text(), "Pointer");
    // The edit is read-only, so typed letters never go in; only the picker, Backspace and Delete
    // change it.
    EXPECT_TRUE(date->isReadOnly());

    // Emptied by Delete, the date is asked for by Save.
    fill(Complete);
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Delete);
    sp.clear();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(), QStringList{CardRequired + "la data di emissione del certificato."});
}

TEST_F(HealthCard, TypingRulesAndTheEnterChain)
{
    show();
    // Typed text and what the edit shows: ProvRes keeps two upper-case letters and Sesso one
    // upper-case letter with blanks dropped. CodFisc keeps upper-case letters and digits only, up
    // to 16, CapRes keeps five characters, and Razza keeps exactly what was typed.
    const struct {
        const char *field;
        const char *typed;
        const char *shown;
    } cases[] = {
        {"ProvRes", "mi", "MI"},
        {"ProvRes", "mil", "MI"},
        {"Sesso", "m", "M"},
        {"Sesso", " ", ""},
        {"SessoAni", "f", "F"},
        {"CodFisc", "rs-s.m a1", "RSSMA1"},
        {"CapRes", "2012199", "20121"},
        {"Razza", " pastore ", " pastore "},
        {"CodFisc", "abcdefghijklmnopqr", "ABCDEFGHIJKLMNOP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit *edit = e(c.field);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.shown);
    }

    // Enter walks the edits in record order and from the last back to the first; the date stops it.
    const QStringList names = HealthCertificateLayout().names();
    // Data is skipped because Return there opens the picker; the modulo takes the last edit back
    // to the first.
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == "Data")
            continue;
        SCOPED_TRACE(names[i].toStdString());
        e(names[i])->setFocus();
        QTest::keyClick(e(names[i]), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), e(names[(i + 1) % names.size()]));
    }
    // No picker opened during the walk.
    EXPECT_TRUE(sp.callsOf("modal").empty());
}

TEST_F(HealthCard, ChecksNumberingAndHelpOpenWithTheCardsTexts)
{
    show();
    // Eleven digits, trimmed, open the VAT-number check; any other value, empty included, opens
    // the tax-code check. Either window receives the trimmed value.
    const struct {
        const char *codFisc;
        const char *window;
        const char *given;
    } checks[] = {{"", "TfrmCodFisc", ""},
                  {" 12345678901 ", "TfrmPartitaIva", "12345678901"},
                  {"RSSMRA80A01F205X", "TfrmCodFisc", "RSSMRA80A01F205X"}};
    for (const auto &c : checks) {
        SCOPED_TRACE(c.codFisc);
        e("CodFisc")->setText(c.codFisc);
        QString given;
        sp.onModal = [&](QWidget *w) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(w))
                given = cf->txtCodFisc->text();
            if (auto *vat = qobject_cast<TfrmPartitaIva *>(w))
                given = vat->txtPartitaIva->text();
            EXPECT_EQ(w->parentWidget(), card.get());
        };
        sp.clear();
        QTest::mouseClick(card->btnCodFisc, Qt::LeftButton);
        ASSERT_EQ(sp.callsOf("modal").size(), 1u);
        EXPECT_EQ(sp.callsOf("modal").front().text, c.window);
        EXPECT_EQ(given, c.given);
    }

    // The numbering window gets the card's tag and its own title; setting 500 and applying stores
    // the new start number.
    sp.onModal = [&](QWidget *w) {
        auto *numbering = qobject_cast<TfrmNumerazioneDoc *>(w);
        ASSERT_NE(numbering, nullptr);
        EXPECT_EQ(numbering->lblMemory->text(), Tag);
        EXPECT_EQ(numbering->windowTitle(), " Numerazione certificati sanitari");
        numbering->txtInizio->setText("500");
        QTest::mouseClick(numbering->btnApplica, Qt::LeftButton);
    };
    e("Num")->setText("3");
    QTest::mouseClick(card->cmdNumerazione, Qt::LeftButton);
    EXPECT_EQ(e("Num")->text(), "3") << "the number on screen stays";
    writeBytes(archive(), archiveOf(2));
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    // With two records and start 500, New gives 500 + 2 = 502.
    EXPECT_EQ(e("Num")->text(), "502");

    // The help window carries the certificates title and contains every help paragraph.
    sp.onModal = [&](QWidget *w) {
        auto *help = qobject_cast<TfrmGuida *>(w);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->lblTitolo->text(), "Applicazione Certificati e Consensi.");
        for (const QString &paragraph : CertificateHelpParagraphs())
            EXPECT_TRUE(help->txtGuida->toPlainText().contains(paragraph));
    };
    QTest::mouseClick(card->cmdGuida, Qt::LeftButton);
    EXPECT_EQ(sp.callsOf("modal").back().text, "TfrmGuida");
}

TEST_F(HealthCard, HintsOfTheCommandsAndTheBackground)
{
    show();
    ShowInTheDesignArea(card.get());
    const std::vector<std::pair<const char *, const char *>> hints{
        {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle schede."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"impProprietario", "Importa i dati dall'archivio anagrafico dei proprietari."},
        {"impNomeAni", "Importa i dati dall'archivio anagrafico degli animali."},
        {"btnCodFisc", "Controlla il codice fiscale."},
    };
    // panInfo carries the status text: the ready text at first, each command's hint while the
    // mouse is over it, and nothing over the background shpSez01.
    QLabel *status = card->findChild<QLabel *>("panInfo");
    EXPECT_EQ(status->text(), "Pronto per archiviare una nuova scheda...");
    QWidget *background = card->findChild<QWidget *>("shpSez01");
    ASSERT_NE(background, nullptr);
    for (const auto &[name, hint] : hints) {
        SCOPED_TRACE(name);
        auto *command = card->findChild<ClickLabel *>(name);
        ASSERT_NE(command, nullptr);
        // The commands take no focus, so clicking one leaves focus in the edit where it was.
        EXPECT_EQ(command->focusPolicy(), Qt::NoFocus);
        // Moves 5 pixels into the command, then onto the background to clear the hint before the
        // next command.
        QTest::mouseMove(card->windowHandle(), command->mapTo(card.get(), QPoint(5, 5)));
        EXPECT_EQ(status->text(), QString::fromUtf8(hint));
        QTest::mouseMove(card->windowHandle(), background->mapTo(card.get(), QPoint(2, 2)));
        EXPECT_EQ(status->text(), "");
    }
}

TEST_F(HealthCard, IssuedCertificateIsFoundAgainPreviewedPrintedAndExported)
{
    show();
    // Saves certificate 1 and clears the card, so the search result must be loaded back from the
    // archive.
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    fill(Complete);
    e("Num")->setText("1");
    e("Data")->setText(Today);
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    ASSERT_EQ(e("Proprietario")->text(), "");

    // The search finds it and hands it back into the card with its number.
    sp.clear();
    sp.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaCertificati_Sanitari *>(w);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->parentWidget(), card.get());
        EXPECT_EQ(search->contextTag(), Tag);
        // A single criterion set to "fid" finds exactly the saved certificate; double-clicking its
        // line hands it back.
        search->criterion(6)->setText("fid");
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 1);
        DoubleClickLine(search, 0);
    };
    QTest::mouseClick(card->cmdTrova, Qt::LeftButton);
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(e("Proprietario")->text(), "Rossi Mario");
    EXPECT_EQ(e("Data")->text(), Today);

    // Preview shows one page of what is on screen; Print goes through the print dialog.
    sp.clear();
    // Stays -1 unless the preview callback runs, so a preview that never opened fails the check.
    int pages = -1;
    sp.onModal = [&](QWidget *w) {
        auto *preview = qobject_cast<ReportPreview *>(w);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->parentWidget(), card.get());
        pages = preview->preview->pageCount();
    };
    QTest::mouseClick(card->cmdAnteprima, Qt::LeftButton);
    EXPECT_EQ(pages, 1);
    // The scripted print dialog is answered false; exactly one print call is expected.
    sp.printAnswers = {false};
    QTest::mouseClick(card->cmdStampa, Qt::LeftButton);
    EXPECT_EQ(sp.callsOf("print").size(), 1u);

    // The export window opens over the card.
    sp.onModal = [&](QWidget *w) { EXPECT_NE(qobject_cast<TfrmExpCertificati_Sanitari *>(w), nullptr); };
    // The export window must be the certificates export, and it must come without any message.
    QTest::mouseClick(card->cmdEsporta, Qt::LeftButton);
    EXPECT_EQ(sp.callsOf("modal").back().text, "TfrmExpCertificati_Sanitari");
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(HealthCard, EveryControlIsWithinTheDesignAreaWithoutScrolling)
{
    // Title and maximised state are checked before show(), as the card is built.
    EXPECT_EQ(card->windowTitle(), " Tavoren - Certificato sanitario per animale da compagnia");
    EXPECT_TRUE(card->windowState() & Qt::WindowMaximized);
    show();
    ExpectWithinTheDesignArea(card.get());
    // Every field has its edit; the owner's street keeps its lower-case i.
    for (const QString &field : HealthCertificateLayout().names())
        EXPECT_NE(e(field), nullptr) << field.toStdString();
    EXPECT_NE(card->findChild<QLineEdit *>("txtindirizzoRes"), nullptr);
    EXPECT_EQ(card->findChild<QLineEdit *>("txtIndirizzoRes"), nullptr);
}

} // namespace

// The euthanasia authorisation: the disposal text preset by every clearing, the "autorizzazione"
// wording of its messages, and its printout signed by the owner.
#include "tests/support/CardControls.h"
#include "tests/support/CertificateCardFixture.h"
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "common/ui/RecordCard.h"
#include "common/ui/Widgets.h"
#include "dialogs/ReturnToLauncher.h"
#include "tests/support/CardTexts.h"
#include "tests/support/DesignArea.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PrintedTexts.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The whole record is 2585 bytes; the layout test checks the layout against it, and the save test
// expects a one-record archive of exactly this size.
constexpr int RecordSize = 2585;
const QString ScriptedToday = QStringLiteral("10/12/2026"); // the scripted platform's today
// The disposal text a cleared card shows. It is expected after New, after the card is first shown,
// and after leaving and coming back.
const QString Default =
    QString::fromUtf8("Il corpo dell'animale sarà consegnato a un centro di cremazione per essere incenerito.");

// Fills the fields of RequiredFilled and stores the disposal text exactly as given, padding
// included, so the tests can check that loading trims it.
Record authorization(const QString &disposal)
{
    Record r(EuthanasiaAuthorizationLayout());
    for (const auto &[field, value] : RequiredFilled)
        r.setText(field, value);
    r.setText("Smaltimento", disposal);
    return r;
}

// Fixture over the euthanasia form. e(field) gives the card's edit for a field name, and sp is the
// scripted platform that records the card's messages and files.
class EuthanasiaCard : public CertificateCardFixture<TfrmAutorizzazione_Eutanasia, frmAutorizzazione_Eutanasia> {
protected:
    void SetUp() override
    {
        CertificateCardFixture::SetUp();
        // Shown at set-up, so each test starts from the card as it first appears, with the default
        // disposal text in place.
        show();
    }

    QLineEdit *disposal() const { return e("Smaltimento"); }
    // Path of the archive file inside the scripted platform's folder.
    QString archive() const { return sp.file(EuthanasiaAuthorizationArchiveName); }
    void fill()
    {
        for (const auto &[field, value] : RequiredFilled)
            e(field)->setText(value);
    }
    void save()
    {
        // Recorded messages are dropped first, so each check sees only the messages of this Save.
        sp.clear();
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    }
    // Loads record 1 through the First arrow; the tests use it to read back what was written.
    void first() { QTest::mouseClick(card->findChild<ClickLabel *>("cmdPrimo"), Qt::LeftButton); }
};

} // namespace

TEST(EuthanasiaRecord, TheDisposalTextFollowsTheBase)
{
    const RecordLayout &layout = EuthanasiaAuthorizationLayout();
    EXPECT_EQ(layout.recordSize(), RecordSize);
    // The disposal text is field 29, at offset 2334, the size of a health certificate record, so
    // it comes after that base. 2334 plus a length byte and 250 characters gives 2334 + 251 =
    // 2585, so it is the record's last field.
    const int i = layout.indexOf("Smaltimento");
    EXPECT_EQ(i, 29);
    EXPECT_EQ(layout.offset(i), 2334);
    EXPECT_EQ(layout.capacity(i), 250);
    const CertificateType &type = EuthanasiaAuthorizationType();
    EXPECT_EQ(type.archiveName, "Autorizzazioni_Eutanasia.pro");
    EXPECT_EQ(type.dateTag(), "autorizzazione_eutanasia_data");
    EXPECT_EQ(type.numberingSection, "Numerazione Autorizzazioni Eutanasia");
}

TEST_F(EuthanasiaCard, EveryClearingPresetsTheDisposalTextAndNavigationShowsTheRecordsOwn)
{
    EXPECT_EQ(card->windowTitle(), " Tavoren - Autorizzazione all'eutanasia");
    EXPECT_EQ(disposal()->text(), Default) << "shown";
    bool numberCaption = false;
    for (const QLabel *l : card->findChildren<QLabel *>())
        numberCaption = numberCaption || l->text() == "Autorizzazione n.";
    EXPECT_TRUE(numberCaption);

    // New on an empty archive: number 1, today, the default; the issuer stays.
    fill();
    // The changed disposal text must not survive New. New puts the default back, while the studio
    // and veterinarian typed by fill() stay.
    disposal()->setText("altro");
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    EXPECT_EQ(e("Num")->text(), "1");
    EXPECT_EQ(e("Data")->text(), ScriptedToday);
    EXPECT_EQ(e("Proprietario")->text(), "");
    EXPECT_EQ(e("Studio")->text(), RequiredFilled.at("Studio"));
    EXPECT_EQ(e("Veterinario")->text(), RequiredFilled.at("Veterinario"));
    EXPECT_EQ(disposal()->text(), Default);
    EXPECT_EQ(FocusedName(), "txtProprietario");

    // A stored text is shown trimmed; an empty one stays empty, the default is not put back.
    writeBytes(archive(), ArchiveBytes({authorization("  sepoltura nel giardino  "), authorization("")}));
    first();
    EXPECT_EQ(disposal()->text(), "sepoltura nel giardino");
    QTest::mouseClick(card->findChild<ClickLabel *>("cmdAvanti"), Qt::LeftButton);
    EXPECT_EQ(card->lblPosizione->text(), "2");
    EXPECT_EQ(disposal()->text(), "");
    // A record handed back at position 1, as a search does, is shown trimmed and moves the
    // position label to 1.
    CertificateHandBack(EuthanasiaAuthorizationType(), "autorizzazione_eutanasia", authorization(" restituita "), 1);
    EXPECT_EQ(disposal()->text(), "restituita");
    EXPECT_EQ(card->lblPosizione->text(), "1");

    // Duplicate keeps a changed text.
    disposal()->setText("cambiato");
    // Duplicate empties number and position and resets the date to today, yet keeps the text the
    // user changed.
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    EXPECT_EQ(e("Num")->text(), "");
    EXPECT_EQ(e("Data")->text(), ScriptedToday);
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(disposal()->text(), "cambiato");

    // Leaving the card half written and coming back shows the default again.
    disposal()->setText("non salvato");
    e("Proprietario")->setText("non salvato");
    // Exit hides the card, and show() stands for opening it again from the menu; unsaved edits do
    // not come back.
    QTest::mouseClick(card->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    show();
    EXPECT_EQ(disposal()->text(), Default);
    EXPECT_EQ(e("Proprietario")->text(), "");
}

TEST_F(EuthanasiaCard, SaveNamesTheAuthorizationAndNeverRequiresTheDisposalText)
{
    fill();
    const struct {
        const char *field;
        const char *phrase;
    } named[] = {
        {"Num", "il numero progressivo dell'autorizzazione."},
        {"Data", "la data di emissione dell'autorizzazione."},
        {"Luogo", "il luogo di emissione dell'autorizzazione."},
        {"Proprietario", "il nome del proprietario dell'animale."},
    };
    // Each round empties one required field and expects only that field's message, with focus on
    // its edit. It then refills the field, so the next round fails on its own field alone.
    for (const auto &r : named) {
        SCOPED_TRACE(r.field);
        e(r.field)->clear();
        save();
        EXPECT_EQ(sp.messages(), QStringList{CardRequired + QString::fromUtf8(r.phrase)});
        EXPECT_EQ(FocusedName(), "txt" + QString::fromLatin1(r.field));
        e(r.field)->setText(RequiredFilled.at(r.field));
    }
    // Emptied with Backspace the date is missing, not wrong.
    e("Data")->setFocus();
    // Backspace empties the date edit, and Save then reports the date as missing, with the same
    // message as an emptied field.
    QTest::keyClick(e("Data"), Qt::Key_Backspace);
    save();
    EXPECT_EQ(sp.messages(), QStringList{CardRequired + "la data di emissione dell'autorizzazione."});
    // April has 30 days, so 31/04 is refused as a date that does not exist; the message uses the
    // authorisation wording.
    e("Data")->setText("31/04/2026");
    save();
    EXPECT_EQ(sp.messages(),
              QStringList{QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare "
                                            "l'autorizzazione è necessario indicare una data valida nel formato "
                                            "gg/mm/anno.")});
    // None of the refused Saves created the archive.
    EXPECT_FALSE(QFile::exists(archive()));

    // Saved trimmed; an empty text is saved empty, and shows empty again.
    e("Data")->setText(RequiredFilled.at("Data"));
    // The empty string is saved as well, which shows that the disposal text is never required.
    for (const char *typed : {"  ceneri al proprietario  ", ""}) {
        SCOPED_TRACE(typed);
        QFile::remove(archive());
        // The archive is removed and the position cleared, so each Save is an insert into a fresh
        // file that must hold exactly one record.
        card->lblPosizione->clear();
        disposal()->setText(typed);
        save();
        EXPECT_EQ(sp.messages(), QStringList{CardInserted});
        const QByteArray bytes = readBytes(archive());
        ASSERT_EQ(bytes.size(), RecordSize);
        // The stored record is decoded and its field compared with the trimmed typed text: "
        // ceneri al proprietario  " becomes "ceneri al proprietario".
        EXPECT_EQ(Record(EuthanasiaAuthorizationLayout(), bytes).text("Smaltimento"), QString(typed).trimmed());
        // The edit is overwritten before reloading, so the text shown afterwards must come from
        // the archive.
        disposal()->setText("altro");
        first();
        EXPECT_EQ(disposal()->text(), QString(typed).trimmed());
    }
}

TEST_F(EuthanasiaCard, EnterRunsFromTheMarksThroughTheDisposalTextBackToTheStudio)
{
    // Enter goes from Segni into the disposal text, and from there back to Studio.
    const struct {
        const char *from;
        const char *to;
    } steps[] = {{"Segni", "Smaltimento"}, {"Smaltimento", "Studio"}};
    for (const auto &s : steps) {
        e(s.from)->setFocus();
        QTest::keyClick(e(s.from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), e(s.to)) << s.from;
    }
    // The typed case is kept and the 251st character does not go in.
    disposal()->clear();
    disposal()->setFocus();
    // 251 keys are typed; the edit stops at the 250 characters of the field's capacity, checked in
    // the layout test.
    QTest::keyClicks(disposal(), QString(250, 'a') + "B");
    EXPECT_EQ(disposal()->text(), QString(250, 'a'));
    ExpectWithinTheDesignArea(card.get());
}

TEST_F(EuthanasiaCard, ThePrintoutPutsTheOwnerFirstAndTheOwnersNameUnderTheSignature)
{
    fill();
    // Padded values show that the printout trims the veterinarian and the disposal text; city and
    // province print joined by two spaces.
    e("Veterinario")->setText(" Bruni ");
    e("ComuneRes")->setText("Pavia");
    e("ProvRes")->setText("PV");
    disposal()->setText(" sepoltura ");
    // Builds the report from what the card shows, without printing it.
    const PreparedReport report = PrepareCertificate(card.get(), EuthanasiaAuthorizationType());
    EXPECT_EQ(report.name, "Autorizzazione Eutanasia");
    // Each entry pairs a report object with its text and its position and size. Values not set
    // above come from RequiredFilled.
    ExpectPrintedTexts(report, {
                                   {"txtNum", "Autorizzazione n. 12", {12.0, 33.0, 108.0, 4.2}},
                                   {"txtData", "Milano, 09/12/2026", {122.8, 33.0, 75.0, 4.2}},
                                   {"Memo1", "AUTORIZZAZIONE ALL'EUTANASIA", {11.7, 41.0, 186.8, 5.6}},
                                   {"Memo28", "Cognome e nome:", {19.0, 65.0, 60.0, 4.6}},
                                   {"txtProprietario", "Rossi Mario", {85.0, 65.0, 108.0, 4.6}},
                                   {"txtComuneRes", "Pavia  PV", {85.0, 100.0, 108.0, 4.6}},
                                   {"Memo44", "Telefono:", {19.0, 105.0, 60.0, 4.6}},
                                   {"txtNomeAni", "Fido", {85.0, 126.0, 108.0, 4.6}},
                                   {"txtSegn", "Segni particolari:", {19.0, 176.0, 60.0, 4.6}},
                                   {"Memo11", "AUTORIZZA", {16.0, 205.0, 178.0, 5.6}},
                                   {"txtVeterinario", "Bruni", {69.0, 212.0, 125.0, 5.4}},
                                   {"txtSmaltimento", "sepoltura", {16.0, 233.0, 178.0, 5.4}},
                                   {"Memo8", "FIRMA DEL PROPRIETARIO DELL'ANIMALE", {121.0, 263.0, 73.0, 4.0}},
                                   {"txtProprietarioAni", "Rossi Mario", {121.0, 280.0, 73.0, 5.0}},
                               });
    // No text of this page wraps, and there is neither a rule between the boxes nor a use statement.
    for (const PreparedItem &item : report.pages[0].items)
        if (auto *t = std::get_if<PreparedText>(&item)) {
            EXPECT_FALSE(t->style.wordWrap) << t->text.toStdString();
        }
    // The style of the AUTORIZZA heading is checked apart from the list of texts: 14 points, bold.
    EXPECT_EQ(report.findText("Memo11")->style.font.pointSize, 14);
    EXPECT_TRUE(report.findText("Memo11")->style.font.bold);

    // Empty names leave blanks to be written by hand.
    e("Veterinario")->clear();
    e("Proprietario")->clear();
    const PreparedReport blank = PrepareCertificate(card.get(), EuthanasiaAuthorizationType());
    for (const char *object : {"txtVeterinario", "txtProprietario", "txtProprietarioAni"})
        EXPECT_EQ(blank.findText(object)->text, "") << object;
}

// The certificate search windows, their list line and the hand-back into the card.
#include "certificates/Autorizzazione_Eutanasia.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/Certificato_Decesso.h"
#include "certificates/Certificato_Malattia.h"
#include "certificates/Certificato_Sanitario.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "certificates/Consenso_Intervento.h"
#include "certificates/Consenso_Privacy.h"
#include "certificates/TrovaCertificati_Malattia.h"
#include "certificates/TrovaCertificati_Sanitari.h"
#include "certificates/TrovaConsensi_Interventi.h"
#include "common/ui/LineList.h"
#include "common/ui/RecordCard.h"
#include "common/ui/Widgets.h"
#include "shell/Startup.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/AdoptedWindow.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SearchCriteria.h"
#include "tests/support/StartupCertificates.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// The fields that make a base certificate's list line.
const std::vector<const char *> BaseLineFields{"Num",      "Data",  "Proprietario", "CodFisc",
                                               "Recapito", "Razza", "NomeAni"};

// The fields of a certificate search's criteria with their captions, in the order of the Enter
// cycle; the windows have no members for them.
using Criteria = std::vector<std::pair<const char *, const char *>>;

// The criteria of every search over the shared base, the number under its own caption.
Criteria baseCriteria(const char *numberCaption)
{
    // Ten criteria in Enter-cycle order. Only the number's caption changes between types; the
    // movement certificate has a list of its own in the table below.
    return {{"Num", numberCaption},
            {"Data", "Data emissione (gg/mm/aaaa):"},
            {"Proprietario", "Proprietario dell'animale:"},
            {"CodFisc", "Codice fiscale:"},
            {"ComuneRes", "Comune di residenza:"},
            {"Recapito", "Tel. preferenziale:"},
            {"NomeAni", "Nome dell'animale:"},
            {"Specie", "Specie:"},
            {"Razza", "Razza:"},
            {"Microchip", "Codice microchip:"}};
}

// One row per certificate type. The unlisted field lets the double-click test make two records
// differ without changing their list line.
struct TypeCase {
    const CertificateType &(*type)();
    const char *windowClass;
    const char *caption;
    const char *printTitle;
    Criteria criteria;
    std::vector<const char *> lineFields; // the fields its list line shows
    const char *unlisted;                 // a field that its list line leaves out
};

// Every type of the start-up table (EveryTypeOfTheStartupTableHasItsRow).
const TypeCase Types[] = {
    {HealthCertificateType, "TfrmTrovaCertificati_Sanitari", " Trova certificati sanitari in archivio",
     "Riepilogo certificati sanitari", baseCriteria("Certificato n."), BaseLineFields, "Segni"},
    {VaccinationCertificateType, "TfrmTrovaCertificati_Vaccinazione", " Trova certificati di vaccinazione in archivio",
     "Riepilogo certificati di vaccinazione", baseCriteria("Certificato n."), BaseLineFields, "Segni"},
    {MovementCertificateType,
     "TfrmTrovaCertificati_Movimento",
     " Trova certificati di movimento in archivio",
     "Riepilogo certificati di movimento",
     {{"Num", "Certificato n."},
      {"Data", "Data emissione (gg/mm/aaaa):"},
      {"Proprietario", "Proprietario dell'animale:"},
      {"NomeAni", "Identificazione dell'animale:"},
      {"SessoAni", "Sesso dell'animale:"},
      {"DataNascAni", "Data di nascita dell'animale:"},
      {"Specie", "Specie:"},
      {"Cites", "Certificato Cites n."},
      {"Origine", "Indirizzo dell'origine:"},
      {"Destinazione", "Indirizzo di destinazione:"}},
     {"Num", "Data", "Proprietario", "NomeAni", "Specie", "Destinazione"},
     "Origine"},
    {SurgeryConsentType, "TfrmTrovaConsensi_Interventi", " Trova consensi a interventi chirurgici in archivio",
     "Riepilogo consensi a interventi chirurgici", baseCriteria("Consenso n."), BaseLineFields, "Segni"},
    {SicknessCertificateType, "TfrmTrovaCertificati_Malattia", " Trova certificati di malattia in archivio",
     "Riepilogo certificati di malattia", baseCriteria("Certificato n."), BaseLineFields, "Segni"},
    {DeathCertificateType, "TfrmTrovaCertificati_Decesso", " Trova certificati di decesso in archivio",
     "Riepilogo certificati di decesso", baseCriteria("Certificato n."), BaseLineFields, "Segni"},
    {EuthanasiaAuthorizationType, "TfrmTrovaAutorizzazioni_Eutanasia",
     " Trova autorizzazioni all'eutanasia in archivio", "Riepilogo autorizzazioni all'eutanasia",
     baseCriteria("Autorizzazione n."), BaseLineFields, "Segni"},
};

// Builds an empty record of the type's layout and sets only the named fields, so every other field
// stays empty; setText trims and cuts as the record tests show.
Record certificate(const CertificateType &type, const std::map<QString, QString> &fields)
{
    Record r(*type.layout);
    for (const auto &[field, value] : fields)
        r.setText(field, value);
    return r;
}

// A certificate with a text of its own in every field, marked by `mark`.
Record fullCertificate(const CertificateType &type, const QString &mark)
{
    Record r(*type.layout);
    for (int i = 0; i < type.layout->fieldCount(); ++i)
        r.setText(i, (type.layout->name(i) + mark).left(type.layout->capacity(i)));
    return r;
}

// The text of the edit of `card` named `name`.
QString editText(const QWidget &card, const QString &name)
{
    const auto *edit = card.findChild<QLineEdit *>(name);
    // A missing edit yields a text that names it, so the failed comparison shows which edit was
    // absent instead of a bare empty string.
    return edit ? edit->text() : QStringLiteral("<no edit named %1>").arg(name);
}

// Checks a certificate search window's criteria against `criteria`.
void expectCriteria(const SearchWindow &window, const Criteria &criteria)
{
    std::vector<ExpectedCriterion> expected;
    for (const auto &[field, caption] : criteria)
        expected.push_back({QString::fromLatin1(field), QString::fromUtf8(caption),
                            QStringLiteral("eff") + QLatin1String(field), std::nullopt, std::nullopt});
    ExpectSearchCriteria(window, expected);
}

// The record card that a type's hand-back shows its certificate on.
RecordCard *target = nullptr;

class CertificateSearchTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Cleared first, so a getter still registered for a tag cannot hand back a card that this
        // test has already destroyed.
        target = nullptr;
        // Some tests make a window of their own the target of a type's hand-back: the program's
        // targets come back, so that a later test in the same run reaches its own card.
        RegisterWindowTargets();
    }
    void writeArchive(const CertificateType &type, const std::vector<Record> &records)
    {
        // Replaces the type's archive in the platform's directory with the bytes that ArchiveBytes
        // makes of these records.
        writeBytes(sp.file(type.archiveName), ArchiveBytes(records));
    }
    // Runs a search with these criteria texts in a new window and returns its lines.
    QStringList search(const CertificateType &type, const std::map<QString, QString> &criteria)
    {
        // A fresh window with no parent on every call, so no criterion text or list line carries
        // over from one search to the next.
        CertificateSearchWindow window(type, nullptr);
        window.show();
        for (const auto &[edit, text] : criteria)
            if (!SetCriterion(window, edit, text))
                return {}; // the failure names the edit
        // Clicking Cerca runs the search. The results panel must then be visible, and the count
        // label must agree with the number of lines read.
        QTest::mouseClick(window.btnCerca, Qt::LeftButton);
        EXPECT_TRUE(window.panContainer->isVisible());
        QStringList lines;
        for (int i = 0; i < window.lstRecords->count(); ++i)
            lines << window.lstRecords->line(i);
        EXPECT_EQ(window.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lines.size()));
        return lines;
    }

    // The scripted platform for each test: its files hold the archives, and its messages, calls
    // and onModal hook are what the tests inspect.
    ScriptedPlatform sp;
};

} // namespace

TEST(CertificateListLine, ColumnsArePaddedOrCutAndTheNameIsWhole)
{
    const CertificateType &type = HealthCertificateType();
    const struct {
        const char *what;
        std::map<QString, QString> fields;
        const char *line;
    } cases[] = {
        {"the usual certificate",
         {{"Num", "12"},
          {"Data", "10/12/2026"},
          {"Proprietario", "Rossi Mario"},
          {"CodFisc", "RSSMRA80A01H501U"},
          {"Recapito", "333 1234567"},
          {"Razza", "Meticcio"},
          {"NomeAni", "Fido"},
          {"Specie", "Cane"},
          {"ComuneRes", "Pavia"},
          {"Microchip", "380260000123456"}},
         "Cert. n. 12      Data: 10/12/2026  Rossi Mario                     C.F. RSSMRA80A01H501U  "
         "Tel. 333 1234567       Meticcio              Nome: Fido"},
        {"long values cut, blanks around trimmed, the name whole",
         {{"Num", " 1234567890 "},
          {"Proprietario", "Bianchi Maria Antonietta Eleonora"},
          {"Recapito", "0382 123456 int. 42"},
          {"Razza", "Pastore tedesco a pelo lungo"},
          {"NomeAni", "  Principessa Margherita di Savoia  "}},
         "Cert. n. 123456  Data:             Bianchi Maria Antonietta Eleon  C.F.                   "
         "Tel. 0382 123456 int.  Pastore tedesco a pe  Nome: Principessa Margherita di Savoia"},
        {"an empty record",
         {},
         "Cert. n.         Data:                                             C.F.                   "
         "Tel.                                         Nome: "},
    };
    // Widths read off these lines: number 6, date 10, owner 30, tax code 16, telephone 16 and
    // breed 20, each followed by two blanks, then Nome: and the whole trimmed name. Longer values
    // are cut, so 1234567890 shows as 123456.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CertificateListLine(certificate(type, c.fields)), QString::fromUtf8(c.line));
    }
    // Cert. n. (9) + 8 + Data: (6) + 12 + 32 + C.F. (5) + 18 + Tel. (5) + 18 + 22 + Nome: (6) puts
    // Fido at 141, so the line is 145 long.
    EXPECT_EQ(CertificateListLine(certificate(type, cases[0].fields)).size(), 145);
}

TEST(CertificateListLine, ConsentLinesBeginWithTheirOwnCaptionAndRebuildFromTheLongerRecord)
{
    const CertificateType &type = SurgeryConsentType();
    Record r = certificate(type, {{"Num", "112"},
                                  {"Data", "03/03/2026"},
                                  {"Proprietario", "Rossi Mario"},
                                  {"CodFisc", "RSSMRA80A01H501U"},
                                  {"Recapito", "333 1234567"},
                                  {"Razza", "Meticcio"},
                                  {"NomeAni", "Fido"},
                                  {"Intervento", "Ovariectomia"},
                                  {"Trattamenti", "Detartrasi"}});
    // Cons. n. has the same nine characters as Cert. n., so every column stays where the
    // certificate line puts it.
    const QString line = ConsentListLine(r);
    EXPECT_EQ(line, QString::fromUtf8("Cons. n. 112     Data: 03/03/2026  Rossi Mario                     C.F. "
                                      "RSSMRA80A01H501U  Tel. 333 1234567       Meticcio              Nome: Fido"));
    EXPECT_EQ(line.indexOf("Nome: ") + 6, 141);
    // The type's own listLine, given the longer 2836-byte record, returns the same text as
    // ConsentListLine.
    EXPECT_EQ(type.search.listLine(r), line);
}

TEST(CertificateListLine, TheAuthorizationLineStartsOneShorterAndEveryColumnMovesLeft)
{
    const Record r = certificate(EuthanasiaAuthorizationType(), {{"Num", "7"},
                                                                 {"Data", "10/12/2026"},
                                                                 {"Proprietario", "Rossi Mario"},
                                                                 {"CodFisc", "RSSMRA80A01H501U"},
                                                                 {"Recapito", "333 1234567"},
                                                                 {"Razza", "Meticcio"},
                                                                 {"NomeAni", "Fido"},
                                                                 {"Smaltimento", "cremazione"}});
    // Aut. n. has eight characters, one fewer than Cert. n., so every column starts one position
    // earlier.
    const QString line = EuthanasiaAuthorizationType().search.listLine(r);
    EXPECT_EQ(line, "Aut. n. 7       Data: 10/12/2026  Rossi Mario                     C.F. RSSMRA80A01H501U  "
                    "Tel. 333 1234567       Meticcio              Nome: Fido");
    // 1-based positions: the number at 9, the date at 23, the owner at 35, the name at 141.
    EXPECT_EQ(line.indexOf("7") + 1, 9);
    EXPECT_EQ(line.indexOf("10/12") + 1, 23);
    EXPECT_EQ(line.indexOf("Rossi") + 1, 35);
    EXPECT_EQ(line.indexOf("Fido") + 1, 141);
    // The plain certificate line puts the same name one place later, at 142.
    EXPECT_EQ(CertificateListLine(r).indexOf("Fido") + 1, 142);
}

TEST_F(CertificateSearchTest, TheConsentWindowNamesItsOwnDocuments)
{
    TfrmTrovaConsensi_Interventi window;
    EXPECT_EQ(window.objectName(), "frmTrovaConsensi_Interventi");
    EXPECT_EQ(window.windowTitle(), " Trova consensi a interventi chirurgici in archivio");
    EXPECT_EQ(window.setup().printTitle, "Riepilogo consensi a interventi chirurgici");
    EXPECT_EQ(window.lblCampo01->text(), "Consenso n.");
    // The tenth criterion, index 9, is the microchip, the last one in the Enter cycle.
    EXPECT_EQ(window.criterion(9)->objectName(), "txtMicrochip");

    // The criterion 12 finds 12, 112 and 120; /03/ finds March of any year.
    const CertificateType &type = SurgeryConsentType();
    writeArchive(type, {certificate(type, {{"Num", "12"}, {"Data", "01/03/2025"}}),
                        certificate(type, {{"Num", "112"}, {"Data", "02/04/2026"}}),
                        certificate(type, {{"Num", "7"}, {"Data", "03/03/2026"}}),
                        certificate(type, {{"Num", "120"}, {"Data", "04/05/2026"}})});
    // Substring match: 12 is found in 12, 112 and 120 but not in 7. The lines keep file order, so
    // 112 comes second.
    const QStringList twelve = search(type, {{"txtNum", "12"}});
    ASSERT_EQ(twelve.size(), 3);
    EXPECT_TRUE(twelve[1].startsWith("Cons. n. 112 "));
    // /03/ finds 01/03/2025 and 03/03/2026 but not the April and May dates.
    EXPECT_EQ(search(type, {{"txtData", "/03/"}}).size(), 2);
}

TEST_F(CertificateSearchTest, TheWindowDeclaresItsCriteriaInTheirOrder)
{
    TfrmTrovaCertificati_Sanitari window;
    EXPECT_EQ(window.objectName(), "frmTrovaCertificati_Sanitari");
    EXPECT_EQ(window.windowTitle(), " Trova certificati sanitari in archivio");
    EXPECT_EQ(window.setup().printTitle, "Riepilogo certificati sanitari");
    // The window does not sort, so the list keeps the order of the records in the archive.
    EXPECT_FALSE(window.setup().sorted);
    expectCriteria(window, baseCriteria("Certificato n."));

    // It opens on the number; Enter in the last criterion goes back to it.
    window.show();
    // Waits until the window is active before reading which widget has the focus.
    ASSERT_TRUE(WaitActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.criterion(0));
    window.criterion(9)->setFocus();
    // Return in the last criterion wraps round to the first instead of leaving the cycle.
    QTest::keyClick(window.criterion(9), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.criterion(0));
}

TEST_F(CertificateSearchTest, EveryTypeOfTheStartupTableHasItsRow)
{
    ExpectARowForEveryStartupType(
        Types, [](const TypeCase &t) -> const CertificateType & { return t.type(); }, "Types");
}

TEST_F(CertificateSearchTest, EachTypeHasItsCaptionPrintTitleAndCriteria)
{
    for (const TypeCase &t : Types) {
        SCOPED_TRACE(t.windowClass);
        // The generic window is built from the type alone and takes its title, print title and
        // criteria from it.
        CertificateSearchWindow window(t.type(), nullptr);
        EXPECT_EQ(window.windowTitle(), t.caption);
        EXPECT_EQ(window.setup().printTitle, t.printTitle);
        expectCriteria(window, t.criteria);
    }
}

TEST_F(CertificateSearchTest, CriteriaFindTheirFieldsAnywhereInFileOrder)
{
    const CertificateType &type = HealthCertificateType();
    // Three health certificates, numbered 1 to 3 in the cases below by their place in the file.
    const std::vector<Record> records = {
        certificate(type, {{"Num", "120"},
                           {"Data", "02/03/2021"},
                           {"Proprietario", "Zeta Carlo"},
                           {"CodFisc", "ZTECRL70A01F205X"},
                           {"ComuneRes", "Milano"},
                           {"Recapito", "02 555"},
                           {"NomeAni", "Rex"},
                           {"Specie", "Cane"},
                           {"Razza", "labrador"},
                           {"Microchip", "380111"}}),
        certificate(type, {{"Num", "7"},
                           {"Data", "15/04/2021"},
                           {"Proprietario", "Alfa Lucia"},
                           {"CodFisc", "LFALCU80B41G388Y"},
                           {"ComuneRes", "Pavia"},
                           {"Recapito", "0382 12"},
                           {"NomeAni", "Micia"},
                           {"Specie", "Gatto europeo"},
                           {"Razza", "Èuropeo"},
                           {"Microchip", "380222"}}),
        certificate(type, {{"Num", "112"},
                           {"Data", "30/03/2021"},
                           {"Proprietario", "Rossi Mario"},
                           {"CodFisc", "RSSMRA80A01H501U"},
                           {"ComuneRes", "Pavia"},
                           {"Recapito", "333 1"},
                           {"NomeAni", "Fido"},
                           {"Specie", "Cane"},
                           {"Razza", "Meticcio"},
                           {"Microchip", "999"}}),
    };
    writeArchive(type, records);
    const struct {
        const char *what;
        std::map<QString, QString> criteria;
        std::vector<int> listed; // record numbers, in list order
    } cases[] = {
        {"no criterion lists every record in file order", {}, {1, 2, 3}},
        {"a number anywhere in the field", {{"txtNum", "12"}}, {1, 3}},
        {"a month of a year", {{"txtData", "03/2021"}}, {1, 3}},
        {"letters a-z regardless of case", {{"txtRazza", "LABRA"}}, {1}},
        {"an accented capital does not find its small letter", {{"txtRazza", "èuropeo"}}, {}},
        {"a field that the line does not show", {{"txtComuneRes", "pav"}}, {2, 3}},
        {"species", {{"txtSpecie", "gatto"}}, {2}},
        {"microchip", {{"txtMicrochip", "380"}}, {1, 2}},
        {"owner, tax code, telephone and name",
         {{"txtProprietario", "rossi"}, {"txtCodFisc", "H501"}, {"txtRecapito", "333"}, {"txtNomeAni", "fido"}},
         {3}},
        {"every criterion must hit", {{"txtComuneRes", "Pavia"}, {"txtSpecie", "Cane"}}, {3}},
        {"a leading blank is searched as typed", {{"txtProprietario", " Carlo"}}, {1}},
        {"a leading blank finds nothing before the first word", {{"txtProprietario", " Zeta"}}, {}},
        {"blank criteria are no criteria", {{"txtNum", "   "}}, {1, 2, 3}},
    };
    // Worked through: 12 finds 120 and 112 but not 7. pav finds Pavia in records 2 and 3 even
    // though ComuneRes is not on the line. LABRA finds labrador because only a to z ignore case,
    // while èuropeo misses Èuropeo. " Carlo" matches inside "Zeta Carlo", but " Zeta" cannot
    // match, since stored fields are trimmed and nothing comes before the first word.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList expected;
        for (int number : c.listed)
            expected << CertificateListLine(records[size_t(number - 1)]);
        EXPECT_EQ(search(type, c.criteria), expected);
    }
    // No case leaves a message with the platform, not even the searches that find nothing.
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(CertificateSearchTest, AMissingArchiveIsCreatedAndBytesAfterTheLastRecordAreIgnored)
{
    const CertificateType &type = HealthCertificateType();
    // With no archive the search lists nothing, and an archive file exists afterwards.
    EXPECT_EQ(search(type, {{"txtNum", "1"}}), QStringList{});
    EXPECT_TRUE(QFile::exists(sp.file(type.archiveName)));

    const Record only = certificate(type, {{"Num", "1"}, {"NomeAni", "Fido"}});
    // One whole record, followed by one byte less than a record; those trailing bytes produce no
    // line.
    writeBytes(sp.file(type.archiveName), only.bytes() + QByteArray(type.layout->recordSize() - 1, '\x05'));
    EXPECT_EQ(search(type, {}), QStringList{CertificateListLine(only)});
    EXPECT_TRUE(sp.messages().isEmpty());
}

TEST_F(CertificateSearchTest, ADoubleClickLoadsTheChosenCertificateIntoItsCard)
{
    for (const TypeCase &t : Types) {
        const CertificateType &type = t.type();
        SCOPED_TRACE(t.windowClass);
        // Certificates 1 and 3 give the same line and differ elsewhere.
        const Record first = fullCertificate(type, "1");
        Record third = fullCertificate(type, "3");
        // Copying the line fields from the first record makes rows 0 and 2 show the same line.
        // Choosing row 2 must still load the third record, which the other fields reveal.
        for (const char *shared : t.lineFields)
            third.setText(shared, first.text(shared));
        // The unlisted field also differs, and its blanks show that the card receives the trimmed
        // text.
        third.setText(t.unlisted, "  con spazi  ");
        const std::vector<Record> records{first, fullCertificate(type, "2"), third};
        writeArchive(type, records);

        CertificateCard card(type);
        target = card.card;
        // The lambda captures nothing and reads target each time it is called, so TearDown can
        // reset what it returns.
        RegisterCertificateTarget(type.contextTag, [] { return target; });

        int row = 0;
        QPointer<QWidget> shown;
        // Runs when the card opens its search as a modal window. It checks the window's class,
        // parent and tag, searches with no criteria, and double-clicks the chosen row.
        sp.onModal = [&](QWidget *w) {
            shown = w;
            auto *search = qobject_cast<CertificateSearchWindow *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_STREQ(w->metaObject()->className(), t.windowClass);
            EXPECT_EQ(search->parentWidget(), &card);
            EXPECT_EQ(search->contextTag(), type.contextTag);
            QTest::mouseClick(search->btnCerca, Qt::LeftButton);
            ASSERT_EQ(search->lstRecords->count(), 3);
            ASSERT_EQ(search->lstRecords->line(0), search->lstRecords->line(2));
            DoubleClickLine(search, row);
            EXPECT_FALSE(search->isVisible());
        };
        for (int chosen : {0, 1, 2}) {
            SCOPED_TRACE(chosen);
            row = chosen;
            OpenCertificateSearch(&card, type);
            EXPECT_TRUE(shown.isNull()) << "the card destroys the search";
            const Record &r = records[size_t(row)];
            // The position label is 1-based: row 2 shows 3.
            EXPECT_EQ(card.lblPosizione->text(), QString::number(row + 1));
            for (const CertificateBand &band : type.bands)
                for (const CertificateEdit &edit : band.edits)
                    EXPECT_EQ(editText(card, CertificateEditName(edit)), r.text(edit.field).trimmed()) << edit.field;
        }
        // After the loop the third certificate is shown; its unlisted field was set to "  con
        // spazi  " and comes back trimmed.
        EXPECT_EQ(editText(card, QStringLiteral("txt") + t.unlisted), "con spazi");
        if (type.layout->indexOf("IndirizzoRes") >= 0) {
            // The street edit keeps its lower-case name and shows the third certificate's text,
            // IndirizzoRes3, which fits its capacity of 50.
            EXPECT_EQ(editText(card, "txtindirizzoRes"), "IndirizzoRes3");
        }
        // Cleared so the hook, which captured this card and row by reference, does not run on the
        // next type's card.
        sp.onModal = nullptr;
    }
}

TEST_F(CertificateSearchTest, AnotherTagOrAMissingCardTakesNothing)
{
    const CertificateType &type = HealthCertificateType();
    const Record stored = certificate(type, {{"Num", "5"}, {"NomeAni", "Fido"}});
    CertificateCard card(type);
    target = card.card;
    RegisterCertificateTarget(type.contextTag, [] { return target; });

    const struct {
        const char *tag;
        bool written;
    } cases[] = {
        {"certificato_vaccinazione", false},
        {"", false},
        {"Certificato_Sanitario", false},
        {" certificato_sanitario ", true},
    };
    // Only the tag with blanks around it is accepted: the tag is matched after trimming, but case
    // is kept. Another type's tag and the empty tag write nothing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // Cleared before each case, so a write by an earlier case cannot pass for one by this
        // case.
        card.findChild<QLineEdit *>("txtNomeAni")->clear();
        card.lblPosizione->clear();
        CertificateHandBack(type, c.tag, stored, 4);
        EXPECT_EQ(editText(card, "txtNomeAni"), c.written ? "Fido" : "");
        EXPECT_EQ(card.lblPosizione->text(), c.written ? "4" : "");
    }

    target = nullptr;
    // With the getter returning null, the hand-back writes nothing and the platform records no
    // call.
    CertificateHandBack(type, type.contextTag, stored, 4); // no card: nothing happens
    EXPECT_TRUE(sp.calls.empty());
}

TEST_F(CertificateSearchTest, ACardWithRecordMechanicsShowsTheCertificateAsItsNavigationWould)
{
    const CertificateType &type = HealthCertificateType();
    // A bare widget with one edit per field, named txt plus the field (txtIndirizzoRes included),
    // and a position label; the RecordCard drives it instead of a certificate card.
    QWidget card;
    for (const QString &field : type.layout->names())
        MakeNamed<QLineEdit>(&card, "txt" + field);
    auto *position = MakeNamed<QLabel>(&card, "lblPosizione");
    QList<int> shown;
    RecordCard records(&card, RecordCardSetup{.archiveFile = [&] { return type.archiveName; },
                                              .layout = type.layout,
                                              .afterShow = [&](int number) { shown << number; }});
    target = &records;
    RegisterCertificateTarget(type.contextTag, [] { return target; });

    const Record stored = fullCertificate(type, "9");
    CertificateHandBack(type, type.contextTag, stored, 12);

    // One show, with the number that was handed back, as navigating to record 12 would produce.
    EXPECT_EQ(shown, QList<int>{12});
    EXPECT_EQ(position->text(), "12");
    for (const QString &field : type.layout->names())
        EXPECT_EQ(card.findChild<QLineEdit *>("txt" + field)->text(), stored.text(field)) << field.toStdString();
}

TEST_F(CertificateSearchTest, TheHealthCardFindsACertificateAndShowsItAsItsOwn)
{
    const CertificateType &type = HealthCertificateType();
    const std::vector<Record> records{fullCertificate(type, "1"), fullCertificate(type, "2")};
    writeArchive(type, records);
    TfrmCertificato_Sanitario card;
    const AdoptedWindow adopted(frmCertificato_Sanitario, &card);
    card.show();
    ASSERT_TRUE(WaitActive(&card));

    sp.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaCertificati_Sanitari *>(w);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->parentWidget(), &card);
        // The search window holds the card's context tag in lblMemory.
        EXPECT_EQ(search->lblMemory->text(), "certificato_sanitario");
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        ASSERT_EQ(search->lstRecords->count(), 2);
        DoubleClickLine(search, 1);
    };
    // Trova opens the search modally and the hook runs inside that call, so the card is already
    // updated when the click returns.
    QTest::mouseClick(card.cmdTrova, Qt::LeftButton);
    sp.onModal = nullptr;

    EXPECT_EQ(card.lblPosizione->text(), "2");
    for (const QString &field : type.layout->names())
        EXPECT_EQ(card.edit(field)->text(), records[1].text(field)) << field.toStdString();
    EXPECT_EQ(card.findChild<QLineEdit *>("txtindirizzoRes")->text(), "IndirizzoRes2");
    // Exactly one modal window is opened for the whole round trip.
    EXPECT_EQ(sp.callsOf("modal").size(), 1u);
    EXPECT_TRUE(sp.messages().isEmpty());
}

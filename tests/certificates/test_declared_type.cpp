// A certificate type declared here alone, its layout, tag, imports and numbering: the card's
// registrations give it working owner and animal imports and its own numbering section, with no
// row anywhere else.
#include "tests/support/QStringPrinter.h"
#include "animals/AnimalRecord.h"
#include "animals/TrovaCani.h"
#include "certificates/CertificateCard.h"
#include "common/IniFile.h"
#include "common/Log.h"
#include "common/ui/Widgets.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/ReturnToLauncher.h"
#include "owners/OwnerRecord.h"
#include "owners/TrovaClienti.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ListClicks.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/WiringFaults.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

using Band = CertificateBandKind;
using Cmd = CertificateEditCommand;

// A seven-field layout declared only in this file; Recapito has no edit of its own name, because
// its edit is txtTelefono.
const RecordLayout &ProofLayout()
{
    static const RecordLayout layout{{"Num", 30},     {"Data", 10},   {"Proprietario", 50}, {"Recapito", 50},
                                     {"NomeAni", 50}, {"Specie", 50}, {"Note", 100}};
    return layout;
}

// The telephone's edit has a name of its own, so the import must go by the edit, not the field.
CertificateType ProofDeclaration(const QString &tag)
{
    // The first band holds Num and Data. The owner band's import fills Proprietario from Cliente
    // and txtTelefono from Recapito. The animal band's import fills NomeAni and Specie. Note has
    // no source, so no import touches it.
    return {
        .contextTag = tag,
        .menuTag = tag,
        .objectName = QStringLiteral("frmCertificato_Prova"),
        .caption = QStringLiteral(" Tavoren - Certificato di prova"),
        .archiveName = QStringLiteral("Certificati_Prova.pro"),
        .layout = &ProofLayout(),
        .numberingSection = QStringLiteral("Numerazione Certificati Prova"),
        .numberingCaption = QStringLiteral(" Numerazione certificati prova"),
        .bands =
            {
                {Band::Fields,
                 60,
                 {{.field = "Num", .caption = "Certificato n.", .x = 16, .row = 0, .width = 160},
                  {.field = "Data",
                   .caption = "Data emissione:",
                   .x = 200,
                   .row = 0,
                   .width = 130,
                   .input = CertificateInput::Date}}},
                {Band::Owner,
                 60,
                 {{.field = "Proprietario",
                   .caption = "Proprietario:",
                   .x = 72,
                   .row = 0,
                   .width = 300,
                   .command = Cmd::ImportOwner,
                   .fromOwner = "Cliente"},
                  {.field = "Recapito",
                   .caption = "Telefono:",
                   .x = 420,
                   .row = 0,
                   .width = 200,
                   .fromOwner = "Recapito",
                   .control = "txtTelefono"}}},
                {Band::Animal,
                 60,
                 {{.field = "NomeAni",
                   .caption = "Animale:",
                   .x = 72,
                   .row = 0,
                   .width = 300,
                   .command = Cmd::ImportAnimal,
                   .fromAnimal = "Nome"},
                  {.field = "Specie", .caption = "Specie:", .x = 420, .row = 0, .width = 200, .fromAnimal = "Gruppo"},
                  {.field = "Note", .caption = "Note:", .x = 660, .row = 0, .width = 280}}},
            },
        .title = QStringLiteral("CERTIFICATO DI PROVA"),
        .declaration = QString(),
        .declarationEnglish = QString(),
        .dateMessage = QStringLiteral("Data non valida."),
        .clearFocus = "Proprietario",
        .printName = QString(),
    };
}

const QString ProofTag = QStringLiteral("certificato_prova");

// Built once on first use and returned by reference, so the fixture's card and its registrations
// share a single declaration.
const CertificateType &ProofType()
{
    static const CertificateType type = ProofDeclaration(ProofTag);
    return type;
}

// The card the registrations reach; null once the test has ended.
QPointer<CertificateCard> proofCard;

class DeclaredType : public ::testing::Test {
protected:
    // Each test gets a fresh card. Its registration reaches the card through proofCard, so a
    // dialog's hand-back finds this card rather than a copy.
    void SetUp() override
    {
        RegisterLauncher([this]() -> QWidget * { return &launcher; });
        card = std::make_unique<CertificateCard>(ProofType());
        proofCard = card.get();
        CertificateCard::RegisterTargets(ProofType(), [] { return proofCard.data(); });
        card->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card.get()));
    }
    void TearDown() override
    {
        // The card member is destroyed after this, and the QPointer then becomes null, so a late
        // lookup gets no card.
        RegisterLauncher([]() -> QWidget * { return nullptr; });
    }

    // Looks the edit up by object name, so the telephone is read as txtTelefono even though its
    // field is Recapito.
    QString text(const char *control) const { return card->findChild<QLineEdit *>(control)->text(); }

    ScriptedPlatform sp;
    QWidget launcher;
    std::unique_ptr<CertificateCard> card;
};

TEST_F(DeclaredType, ImportsAndNumberingComeFromTheDeclarationAlone)
{
    Record owner(OwnerRecordLayout());
    owner.setText("Cliente", "Bianchi Anna");
    owner.setText("Recapito", "011 555");
    owner.setText("CodFisc", "BNCNNA70B41F205Y");
    // Each archive holds one record, so each search lists a single line to choose.
    writeBytes(sp.file(OwnerArchiveName), ArchiveBytes({owner}));
    Record animal(AnimalRecordLayout());
    animal.setText("Nome", "Luna");
    animal.setText("Gruppo", "Gatto");
    // The animal's Note must not reach the card: its Note edit has no animal source and keeps
    // "prima".
    animal.setText("Note", "non copiata");
    writeBytes(sp.file(AnimalArchiveName), ArchiveBytes({animal}));
    card->edit("Note")->setText("prima");

    // The search that an import opens, of class Search, with the one record of its archive chosen.
    const auto chooseTheOnlyLine = [&]<typename Search>(Search *, ClickLabel *import) {
        sp.onModal = [&](QWidget *w) {
            auto *search = qobject_cast<Search *>(w);
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->contextTag(), ProofTag);
            QTest::mouseClick(search->btnCerca, Qt::LeftButton);
            ASSERT_EQ(search->lstRecords->count(), 1);
            DoubleClickLine(search, 0);
        };
        QTest::mouseClick(import, Qt::LeftButton);
    };

    // Each import fills the edits the declaration names, and nothing else.
    chooseTheOnlyLine(static_cast<TfrmTrovaClienti *>(nullptr), card->impProprietario);
    EXPECT_EQ(text("txtProprietario"), "Bianchi Anna");
    EXPECT_EQ(text("txtTelefono"), "011 555");
    EXPECT_EQ(text("txtNomeAni"), "");
    chooseTheOnlyLine(static_cast<TfrmTrovaCani *>(nullptr), card->impNomeAni);
    EXPECT_EQ(text("txtNomeAni"), "Luna");
    EXPECT_EQ(text("txtSpecie"), "Gatto");
    EXPECT_EQ(text("txtNote"), "prima");
    EXPECT_EQ(text("txtProprietario"), "Bianchi Anna");

    // The numbering dialog knows the type's caption and section, and New numbers from it.
    sp.onModal = [&](QWidget *w) {
        auto *numbering = qobject_cast<TfrmNumerazioneDoc *>(w);
        ASSERT_NE(numbering, nullptr);
        EXPECT_EQ(numbering->windowTitle(), " Numerazione certificati prova");
        numbering->txtInizio->setText("40");
        QTest::mouseClick(numbering->btnApplica, Qt::LeftButton);
    };
    QTest::mouseClick(card->cmdNumerazione, Qt::LeftButton);
    // Applying 40 in the numbering window writes it under the type's own section, and New then
    // takes 40 as the number.
    EXPECT_EQ(IniReadString(sp.file(SettingsFileName), "Numerazione Certificati Prova", "Inizio"), "40");
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    EXPECT_EQ(text("txtNum"), "40");

    // Three calls means the two searches and the numbering window, with no message box shown.
    EXPECT_EQ(sp.calls.size(), 3u) << "the two searches and the numbering dialog, no message";
    EXPECT_FALSE(QFile::exists(sp.file(LogFileName))) << "a whole declaration is no wiring fault";
}

// A declaration whose import or numbering would do nothing is reported when its card registers.
TEST(DeclaredTypeFaults, AnImportOrNumberingThatWouldDoNothingIsLogged)
{
    // Each row damages one part of a complete declaration and names the single fault that
    // registration must report.
    const struct {
        const char *tag;
        void (*damage)(CertificateType &);
        const char *logged;
    } cases[] = {
        {"prova_senza_proprietario",
         [](CertificateType &t) { t.bands[1].edits[0].fromOwner = t.bands[1].edits[1].fromOwner = nullptr; },
         "prova_senza_proprietario: the owner import fills no edit"},
        {"prova_campo_ignoto", [](CertificateType &t) { t.bands[2].edits[1].fromAnimal = "Colore"; },
         "prova_campo_ignoto: the animal import fills txtSpecie from Colore, which no animal has"},
        {"prova_senza_numerazione", [](CertificateType &t) { t.numberingSection.clear(); },
         "prova_senza_numerazione: no numbering section or caption"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        ScriptedPlatform sp;
        CertificateType type = ProofDeclaration(QString::fromLatin1(c.tag));
        c.damage(type);
        ExpectWiringFaults faults;
        // The getter returns no card, so the declaration is checked when it is registered, not
        // when a card exists.
        CertificateCard::RegisterTargets(type, [] { return static_cast<CertificateCard *>(nullptr); });
        EXPECT_EQ(faults.reported, QStringList{c.logged});
        const QList<QByteArray> lines = readBytes(sp.file(LogFileName)).split('\n');
        // A single log line ending in a newline splits into that line and an empty tail, hence two
        // parts.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].endsWith(QByteArray("wiring fault: ") + c.logged)) << lines[0].toStdString();
    }
}

} // namespace

namespace {

// Every type has the edits of "Num" and "Data": the numbering writes into the one, the date picker,
// New and Duplicate into the other. A type whose record has neither field nor edit is reported,
// naming it, when its card is built.
TEST(DeclaredTypeFaults, ATypeWithoutTheNumberOrTheDateIsAWiringFaultWhenItsCardIsBuilt)
{
    // Each layout lacks exactly one of Num and Data; the rest matches ProofLayout.
    static const RecordLayout withoutNumber{{"Data", 10},    {"Proprietario", 50}, {"Recapito", 50},
                                            {"NomeAni", 50}, {"Specie", 50},       {"Note", 100}};
    static const RecordLayout withoutDate{{"Num", 30},     {"Proprietario", 50}, {"Recapito", 50},
                                          {"NomeAni", 50}, {"Specie", 50},       {"Note", 100}};
    const struct {
        const char *tag;
        const RecordLayout *layout;
        const char *field;
    } cases[] = {
        {"prova_senza_numero", &withoutNumber, "Num"},
        {"prova_senza_data", &withoutDate, "Data"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        ScriptedPlatform sp;
        CertificateType type = ProofDeclaration(QString::fromLatin1(c.tag));
        type.layout = c.layout;
        // The edit of the missing field is also removed from the first band, so the type has
        // neither the field nor its edit.
        QList<CertificateEdit> &first = type.bands[0].edits;
        first.erase(std::remove_if(first.begin(), first.end(),
                                   [&](const CertificateEdit &e) { return qstrcmp(e.field, c.field) == 0; }),
                    first.end());
        ExpectWiringFaults faults;
        // Building the card throws WiringFault, and the fault is still reported once, naming the
        // tag and the missing field.
        EXPECT_THROW(CertificateCard card(type), WiringFault);
        EXPECT_EQ(faults.reported,
                  QStringList{QStringLiteral("%1: the certificate card has no edit of %2").arg(c.tag, c.field)});
    }
}

} // namespace

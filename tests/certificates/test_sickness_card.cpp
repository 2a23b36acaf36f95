// The sickness certificate: its fifteen clinical findings on the card, in the record and on paper.
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Malattia.h"
#include "common/Messages.h"
#include "common/ui/Widgets.h"
#include "dialogs/ReturnToLauncher.h"
#include "tests/support/CertificateCardFixture.h"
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

// The stride of a finding is 251: one length byte plus 250 characters. The record therefore ends
// at 2334 + 15 × 251 = 6099 bytes.
constexpr int RecordSize = 6099;
const QString ScriptedToday = QStringLiteral("10/12/2026"); // the scripted platform's today

// The findings are listed in record order, which is also the grid's order on the card: rows of
// five, from Condizioni to AppGen, then AppCar to Cute, then Mucose to Diagnosi. The loops below
// index this list by that position.
const QStringList Findings = {"Condizioni", "Temperatura", "AppMus",   "AppRes",    "AppGen",
                              "AppCar",     "AppDig",      "Sistema",  "Linfonodi", "Cute",
                              "Mucose",     "Occhi",       "Orecchie", "Denti",     "Diagnosi"};

// The card, the edit lookup e(), fill() and the scripted platform sp come from the fixture base.
// This class only adds what the findings tests share.
class SicknessCard : public CertificateCardFixture<TfrmCertificato_Malattia, frmCertificato_Malattia> {
protected:
    void SetUp() override
    {
        CertificateCardFixture::SetUp();
        // The card is shown after the base setup, so that focus moves, Enter handling and widget
        // geometry are real in every test.
        show();
    }

    // Each finding gets its own name and the mark, padded by two spaces on each side. A saved or
    // printed value then proves both which field landed where and that it was trimmed, e.g. "
    // Diagnosi 1  " is stored as "Diagnosi 1".
    void fillFindings(const QString &mark)
    {
        for (const QString &f : Findings)
            e(f)->setText("  " + f + " " + mark + "  ");
    }
    // This is the path the scripted platform gives the sickness archive, read back as raw bytes by
    // the tests.
    QString archive() const { return sp.file(SicknessCertificateArchiveName); }
};

} // namespace

TEST(SicknessRecord, FifteenFindingsOf250CharactersAfterTheBase)
{
    const RecordLayout &layout = SicknessCertificateLayout();
    EXPECT_EQ(layout.recordSize(), RecordSize);
    // The layout holds 29 base fields plus the 15 findings, so 44 fields.
    ASSERT_EQ(layout.fieldCount(), 44);
    for (int i = 0; i < 15; ++i) {
        const int at = layout.indexOf(Findings[i]);
        // The findings take indexes 29 to 43, directly after the base fields and in list order.
        EXPECT_EQ(at, 29 + i) << Findings[i].toStdString();
        // Each offset is the base's 2334 plus one 251-byte slot per earlier finding. For example,
        // Temperatura (i = 1) is at 2585 and Diagnosi (i = 14) is at 5848.
        EXPECT_EQ(layout.offset(at), 2334 + 251 * i) << Findings[i].toStdString();
        EXPECT_EQ(layout.capacity(at), 250);
    }
    const CertificateType &t = SicknessCertificateType();
    EXPECT_EQ(t.dateTag(), "certificato_malattia_data");
    EXPECT_EQ(t.numberingSection, "Numerazione Certificati Malattia");
    EXPECT_EQ(t.archiveName, "Certificati_Malattia.pro");
}

TEST_F(SicknessCard, FindingsAreSavedTrimmedAndLoadedBack)
{
    EXPECT_EQ(card->windowTitle(), " Tavoren - Certificato di malattia per animale da compagnia");
    for (int i = 1; i <= 2; ++i) {
        // New must clear every finding. The check runs in both rounds, so in the second round it
        // also covers a card that has just saved findings.
        QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
        for (const QString &f : Findings)
            EXPECT_EQ(e(f)->text(), "") << f.toStdString();
        fill(RequiredFilled);
        e("Num")->setText(QString::number(11 + i)); // two certificates, two numbers
        if (i == 1)
            fillFindings(QString::number(i));
        // The first certificate stores a temperature with spaces around it. The second stores an
        // empty one, so it ends up with no findings at all.
        e("Temperatura")->setText(i == 1 ? " 38,5 °C " : "");
        QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
        // The position label shows the record's place in the archive after saving, 1 and then 2.
        EXPECT_EQ(card->lblPosizione->text(), QString::number(i));
    }
    const QByteArray bytes = readBytes(archive());
    // Two saves append two whole records of fixed size.
    ASSERT_EQ(bytes.size(), 2 * RecordSize);
    // The first diagnosis at its offset, in Windows-1252; the second certificate without findings.
    EXPECT_EQ(bytes.mid(5848, 11), QByteArray("\x0a"
                                              "Diagnosi 1"));
    // The temperature slot starts at 2585. The leading byte is the text's length: "38,5 °C" after
    // trimming is 7 characters, and the degree sign takes a single byte.
    EXPECT_EQ(bytes.mid(2585, 8), QByteArray("\x07"
                                             "38,5 \xb0"
                                             "C"));
    const Record second(SicknessCertificateLayout(), bytes.mid(RecordSize));
    for (const QString &f : Findings)
        EXPECT_EQ(second.text(f), "") << f.toStdString();

    // Loading the first replaces the findings on screen; loading the second empties them.
    fillFindings("typed");
    // Typed text is put on screen first, so loading a record must overwrite it rather than leave
    // it in place.
    QTest::mouseClick(card->findChild<ClickLabel *>("cmdPrimo"), Qt::LeftButton);
    EXPECT_EQ(e("Diagnosi")->text(), "Diagnosi 1");
    EXPECT_EQ(e("Temperatura")->text(), QString::fromUtf8("38,5 °C"));
    // Moving on to the empty second record must clear the findings, not keep those of the first.
    QTest::mouseClick(card->findChild<ClickLabel *>("cmdAvanti"), Qt::LeftButton);
    for (const QString &f : Findings)
        EXPECT_EQ(e(f)->text(), "") << f.toStdString();

    // A 251st character cannot be typed.
    e("Diagnosi")->setText(QString(250, QLatin1Char('x')));
    e("Diagnosi")->setFocus();
    e("Diagnosi")->end(false); // the focus the program gives selects the text
    // Without the cursor moved to the end, this keystroke would replace the selected 250
    // characters and leave a text of length 1.
    QTest::keyClicks(e("Diagnosi"), "y");
    EXPECT_EQ(e("Diagnosi")->text().size(), 250);
}

TEST_F(SicknessCard, DuplicateKeepsTheFindingsAndANewSaveAppends)
{
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    fill(RequiredFilled);
    fillFindings("a");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    sp.clear();
    // Duplicate empties the position and the number, resets the date to the platform's today and
    // keeps the findings exactly as on screen, padding included.
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    EXPECT_EQ(card->lblPosizione->text(), "");
    EXPECT_EQ(e("Num")->text(), "");
    EXPECT_EQ(e("Data")->text(), ScriptedToday);
    for (const QString &f : Findings)
        EXPECT_EQ(e(f)->text(), "  " + f + " a  ") << f.toStdString();
    e("Num")->setText("13");
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    // The copy is saved as a new record after the first, not over it.
    EXPECT_EQ(card->lblPosizione->text(), "2");
    const Record copy(SicknessCertificateLayout(), readBytes(archive()).mid(RecordSize));
    // The copy's findings are trimmed on save, just like an original's.
    EXPECT_EQ(copy.text("Diagnosi"), "Diagnosi a");
    EXPECT_EQ(copy.text("Num"), "13");

    // Neither a missing breed is excused by findings nor an empty diagnosis refused.
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    fill(RequiredFilled);
    fillFindings("b");
    e("Razza")->clear();
    sp.clear();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(sp.messages(),
              QStringList{QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la razza "
                                            "dell'animale.")});
    // After the warning, focus goes to the missing breed edit.
    EXPECT_EQ(QApplication::focusWidget(), e("Razza"));
}

TEST_F(SicknessCard, EnterRunsThroughTheGridRowByRowAndTheDiagnosisIsBrown)
{
    const struct {
        const char *from;
        const char *to;
    } steps[] = {
        {"Segni", "Condizioni"}, {"Condizioni", "Temperatura"}, {"AppGen", "AppCar"},
        {"Cute", "Mucose"},      {"Denti", "Diagnosi"},         {"Diagnosi", "Studio"},
    };
    // Enter moves from the last base edit into the grid, along each row, and from a row's end to
    // the next row's start. For example, AppGen goes to AppCar and Cute goes to Mucose. From the
    // diagnosis it leaves for Studio.
    for (const auto &s : steps) {
        SCOPED_TRACE(s.from);
        e(s.from)->setFocus();
        QTest::keyClick(e(s.from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), e(s.to));
    }
    // The grid: three rows of five, each caption above its edit, in record order.
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(Findings[i].toStdString());
        const QRect here = e(Findings[i])->geometry();
        // Any finding that is not first in its row (i % 5 ≠ 0) lies to the right of its left
        // neighbour.
        if (i % 5) {
            EXPECT_GT(here.x(), e(Findings[i - 1])->geometry().x());
        }
        // From the second row on, a finding lies below the one five places earlier in the same
        // column. For example, Sistema (7) lies below AppMus (2).
        if (i >= 5) {
            EXPECT_GT(here.y(), e(Findings[i - 5])->geometry().y());
        }
    }
    // The diagnosis and its caption write in brown, the other findings do not.
    const QColor brown(0xa5, 0x2a, 0x2a);
    EXPECT_EQ(e("Diagnosi")->palette().color(QPalette::Text), brown);
    EXPECT_NE(e("Occhi")->palette().color(QPalette::Text), brown);
    auto *caption = card->findChild<QLabel *>("lblCampo044");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Diagnosi:");
    // The caption's colour is read only after polishing, since a style sheet's palette reaches a
    // widget only when it is polished.
    caption->ensurePolished();
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), brown);
    // This card has no declaration or signature icons.
    EXPECT_EQ(card->findChild<QWidget *>("icoDichiarazione"), nullptr);
    EXPECT_EQ(card->findChild<QWidget *>("icoFirma"), nullptr);
    ExpectWithinTheDesignArea(card.get());
}

TEST_F(SicknessCard, ThePrintoutFillsTheFindingsRowsAndTheWrappingDiagnosis)
{
    fill(RequiredFilled);
    fillFindings("x");
    // An empty finding still prints, as an empty text in its own place.
    e("Occhi")->clear();
    e("Diagnosi")->setText(" Gastroenterite acuta ");
    const PreparedReport report = PrepareCertificate(card.get(), SicknessCertificateType());
    EXPECT_EQ(report.name, "Certificato Malattia");
    ASSERT_EQ(report.pages.size(), 1u);
    // The finding lines are 5 apart. Condizioni (0) is at 178, Occhi (11) at 178 + 55 = 233 and
    // Denti (13) at 243. The diagnosis box is taller, 11, so its text can wrap.
    ExpectPrintedTexts(
        report, {
                    {"txtNum", "Certificato n. 12", {12.0, 31.2, 108.0, 4.2}},
                    {"txtData", "Milano, 09/12/2026", {122.8, 31.2, 75.0, 4.2}},
                    {"Memo1", "CERTIFICATO DI MALATTIA PER ANIMALE DA COMPAGNIA", {11.7, 38.0, 186.8, 5.6}},
                    {"txtNomeAni", "Fido", {66.0, 58.0, 126.0, 4.6}},
                    {"txtRecapito", "", {66.0, 159.0, 126.0, 4.6}},
                    {"Memo46", "alla visita clinica, effettuata in data odierna, presenta:", {16.0, 168.5, 184.0, 5.4}},
                    {"Memo2", "Condizioni generali:", {19.0, 178.0, 50.0, 4.6}},
                    {"txtCondizioni", "Condizioni x", {72.0, 178.0, 120.4, 4.6}},
                    {"Memo45", "Occhi:", {19.0, 233.0, 50.0, 4.6}},
                    {"txtOcchi", "", {72.0, 233.0, 120.4, 4.6}},
                    {"txtDenti", "Denti x", {72.0, 243.0, 120.4, 4.6}},
                    {"Memo52", "DIAGNOSI", {16.0, 251.0, 178.0, 4.6}},
                    {"txtDiagnosi", "Gastroenterite acuta", {16.0, 256.0, 178.0, 11.0}},
                    {"txtVeterinario", "Dr. Bruni", {121.0, 281.0, 73.0, 5.0}},
                });
    // Findings stay on one clipped line; only the diagnosis wraps, from the top of its blue box.
    EXPECT_FALSE(report.findText("txtCondizioni")->style.wordWrap);
    const PreparedText *diagnosis = report.findText("txtDiagnosi");
    EXPECT_TRUE(diagnosis->style.wordWrap);
    EXPECT_EQ(diagnosis->style.vAlign, ReportVAlign::Top);
    EXPECT_EQ(diagnosis->style.fill, QColor(240, 248, 255));
    EXPECT_EQ(report.findText("Memo52")->style.fill, QColor(245, 245, 220));
    EXPECT_TRUE(report.findText("Memo52")->style.font.bold);

    // An empty place and date keep the comma.
    e("Luogo")->clear();
    e("Data")->clear();
    // With place and date both empty, the joined line is left with only the separator.
    EXPECT_EQ(PrepareCertificate(card.get(), SicknessCertificateType()).findText("txtData")->text, ", ");
}

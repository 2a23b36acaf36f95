// The vaccination certificate: the base record with the vaccine's four fields, their edits on the
// card, and its printout.
#include "tests/support/CardControls.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/Certificato_Vaccinazione.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportOutput.h"
#include "dialogs/ReturnToLauncher.h"
#include "tests/support/FileBytes.h"
#include "tests/support/CertificateCardFixture.h"
#include "tests/support/DesignArea.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <variant>

namespace {

TEST(VaccinationRecord, VaccineFieldsFollowTheBaseTo2458Bytes)
{
    const RecordLayout &layout = VaccinationCertificateLayout();
    // 2458 is the base's 2334 plus four slots: two dates of 1 + 10 bytes and two texts of 1 + 50.
    // ScadeMed ends exactly at the record's end, 2447 + 11.
    EXPECT_EQ(layout.recordSize(), 2458);
    ASSERT_EQ(layout.fieldCount(), 33);
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(layout.offset(i), CertificateBaseLayout().offset(i)) << layout.name(i).toStdString();
    const struct {
        const char *field;
        int offset;
        int capacity;
    } cases[] = {{"DataSom", 2334, 10}, {"Denominazione", 2345, 50}, {"Serie", 2396, 50}, {"ScadeMed", 2447, 10}};
    for (const auto &c : cases) {
        const int i = layout.indexOf(c.field);
        EXPECT_EQ(layout.offset(i), c.offset) << c.field;
        EXPECT_EQ(layout.capacity(i), c.capacity) << c.field;
    }
    // The record stores an impossible date as typed, with no date check. The last 11 bytes are its
    // length byte, 10, followed by the text.
    Record r(layout);
    r.setText("ScadeMed", "31/02/2021");
    EXPECT_EQ(r.bytes().right(11), QByteArray("\x0a"
                                              "31/02/2021"));
}

// The vaccination page is in Italian alone, where the health certificate's page, which it follows
// in its layout, prints English beside the Italian: no caption in two languages ("Sesso / Sex:")
// and no text with an English word of that page.
void expectItalianAlone(const PreparedReport &report)
{
    const QStringList englishWords{"the",   "and",         "of",  "is",      "for",       "pet",         "animal",
                                   "owner", "certificate", "sex", "disease", "signature", "veterinarian"};
    for (const PreparedPage &page : report.pages) {
        for (const PreparedItem &item : page.items) {
            // Report items are a variant. Only text items are checked, and other items are
            // skipped.
            const auto *text = std::get_if<PreparedText>(&item);
            if (!text)
                continue;
            const std::string printed = text->name.toStdString() + " prints \"" + text->text.toStdString() + '"';
            EXPECT_FALSE(text->text.contains(QLatin1String(" / "))) << printed << ", a caption in two languages";
            // Words are runs of letters and apostrophes, compared whole and in lower case. So
            // "dell'animale" stays a single word and the Italian "animale" never matches "animal".
            for (const QString &word :
                 text->text.toLower().split(QRegularExpression("[^\\p{L}']+"), Qt::SkipEmptyParts))
                EXPECT_FALSE(englishWords.contains(word))
                    << printed << ", with the English word " << word.toStdString();
        }
    }
}

class VaccinationCard : public CertificateCardFixture<TfrmCertificato_Vaccinazione, frmCertificato_Vaccinazione> {
protected:
    // The colour inside an edit, away from its border and text.
    QColor inside(const QString &field) const
    {
        // The colour is sampled 4 pixels in from the right edge at half height, e.g. pixel (96,
        // 10) of a 100 × 20 edit.
        return e(field)->grab().toImage().pixelColor(e(field)->width() - 4, e(field)->height() / 2);
    }
};

TEST_F(VaccinationCard, EveryControlIsWithinTheDesignAreaWithoutScrolling)
{
    show();
    ExpectWithinTheDesignArea(card.get());
}

TEST_F(VaccinationCard, VaccineEditsAreFreeTextSavedAsTypedAfterTheBase)
{
    show();
    const struct {
        const char *field;
        int capacity;
    } edits[] = {{"DataSom", 10}, {"Denominazione", 50}, {"Serie", 50}, {"ScadeMed", 10}};
    for (const auto &c : edits) {
        SCOPED_TRACE(c.field);
        e(c.field)->clear();
        e(c.field)->setFocus();
        // One character more than the capacity is typed, e.g. 11 into DataSom. The edit must keep
        // only 10.
        QTest::keyClicks(e(c.field), QString(c.capacity + 1, QLatin1Char('x')));
        EXPECT_EQ(e(c.field)->text().size(), c.capacity) << "the next character is refused";
    }
    // All four empty is no obstacle; then a saved certificate with what no date check would accept.
    fill(RequiredFilled);
    for (const auto &c : edits)
        e(c.field)->clear();
    // The first save has all four vaccine edits empty, and it must still succeed.
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    // "ieri sera" and 31/02/2021 are not valid dates, but these edits are free text.
    fill({{"DataSom", "ieri sera"},
          {"Denominazione", "Rabisin"},
          {"Serie", "  lotto a12 "},
          {"ScadeMed", "31/02/2021"}});
    // Duplicate keeps the vaccine values, and a new number makes the copy a second record.
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    e("Num")->setText("13");
    sp.clear();
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    const QByteArray bytes = readBytes(sp.file(VaccinationCertificateArchiveName));
    ASSERT_EQ(bytes.size(), 2 * 2458);
    // An empty field is a zero length byte with zero padding, so DataSom's whole slot of 1 + 10
    // bytes is zero.
    EXPECT_EQ(bytes.mid(2334, 11), QByteArray(11, '\0')) << "the first certificate had no vaccine";
    const QByteArray second = bytes.mid(2458);
    // The leading byte 9 is the length of "ieri sera". Only its own characters are stored, not the
    // edit's capacity.
    EXPECT_EQ(second.mid(2334, 10), QByteArray("\x09ieri sera"));
    EXPECT_EQ(second.mid(2396, 10), QByteArray("\x09lotto a12")) << "trimmed, lower case kept";
    EXPECT_EQ(second.right(11), QByteArray("\x0a"
                                           "31/02/2021"));

    // New empties them; Duplicate keeps them.
    QTest::mouseClick(card->cmdDuplica, Qt::LeftButton);
    EXPECT_EQ(e("Serie")->text().trimmed(), "lotto a12");
    QTest::mouseClick(card->cmdNuovo, Qt::LeftButton);
    for (const auto &c : edits)
        EXPECT_EQ(e(c.field)->text(), "") << c.field;
}

TEST_F(VaccinationCard, EnterLeadsThroughTheVaccineToTheHeaderAndTheyRestOnAliceBlue)
{
    show();
    const char *const chain[] = {"Segni", "DataSom", "Denominazione", "Serie", "ScadeMed", "Studio"};
    e("Segni")->setFocus();
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        QTest::keyClick(e(chain[i]), Qt::Key_Return);
        // Focus is checked by object name, which is the field name with the "txt" prefix.
        EXPECT_EQ(FocusedName(), QString("txt") + chain[i + 1]);
    }
    // Vaccine edits rest on alice blue while base edits such as Razza stay white. Either turns
    // yellow once focused.
    EXPECT_EQ(inside("Serie"), QColor(0xf0, 0xf8, 0xff));
    EXPECT_EQ(inside("Razza"), QColor(Qt::white));
    e("Serie")->setFocus();
    EXPECT_EQ(inside("Serie"), QColor(Qt::yellow));
}

TEST_F(VaccinationCard, PrintoutJoinsPlaceAndDateAndTellsTheVaccine)
{
    const struct {
        std::map<QString, QString> edits;
        std::map<QString, QString> printed;
    } cases[] = {
        {{{"Luogo", " Milano "},
          {"Data", "09/12/2026"},
          {"DataSom", "01/12/2026"},
          {"Denominazione", "Rabisin"},
          {"Serie", "A12"},
          {"ScadeMed", "2028"},
          {"Num", "7"},
          {"Veterinario", "Bruni"},
          {"ComuneRes", "Roma"},
          {"ProvRes", "RM"}},
         {{"txtData", "Milano, 09/12/2026"},
          {"txtDataSom", QString::fromUtf8("La vaccinazione è stata eseguita in data 01/12/2026.")},
          {"txtDenominazione", "Rabisin"},
          {"txtSerie", "A12"},
          {"txtScadeMed", "2028"},
          {"txtNum", "Certificato n. 7"},
          {"txtVeterinario", "Dr. Bruni"},
          {"txtComuneRes", "Roma  RM"},
          {"Memo2", "ESTREMI VACCINO UTILIZZATO"}}},
        {{},
         {{"txtData", ", "},
          {"txtDataSom", QString::fromUtf8("La vaccinazione è stata eseguita in data .")},
          {"txtDenominazione", ""},
          {"Memo3", "Denominazione"}}},
    };
    for (const auto &c : cases) {
        // All edits are cleared before each case, so values of the filled case cannot leak into
        // the empty one.
        for (QLineEdit *edit : card->findChildren<QLineEdit *>())
            edit->clear();
        fill(c.edits);
        const PreparedReport report = PrepareCertificate(card.get(), VaccinationCertificateType());
        // The page can be exported to a file for inspection, but only for the filled case and only
        // when that variable is set.
        if (qEnvironmentVariableIsSet("TAVOREN_PAGE_PDF") && !c.edits.empty())
            ExportReportPdf(report, qEnvironmentVariable("TAVOREN_PAGE_PDF"));
        EXPECT_EQ(report.name, "Certificato Vaccinazione");
        for (const auto &[object, text] : c.printed)
            EXPECT_EQ(report.texts(object), QStringList{text}) << object.toStdString();
        EXPECT_TRUE(report.texts("txtLuogo").isEmpty()) << "the place has no line of its own";
        // Both the filled and the empty page are checked for English words and two-language
        // captions.
        expectItalianAlone(report);
    }
}

} // namespace

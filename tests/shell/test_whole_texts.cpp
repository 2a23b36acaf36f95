// Every label, tile word and status hint of the cards reads whole at the size of the design area
// (a maximised window on a 1024 x 768 screen), and every label of every window as it opens, in the
// font the machine really draws it with.
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "animals/CostiCane.h"
#include "certificates/CertificateCard.h"
#include "certificates/MenuCertificati.h"
#include "common/ui/RecordCard.h"
#include "invoice_reports/Riepiloghi.h"
#include "invoice_reports/Statistiche.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "tests/support/DesignArea.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WholeTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

class WholeTexts : public ShellWindows {
protected:
    // The texts cut on the window shown at the design area's size, after `prepare` (a section or
    // a panel to bring forward).
    std::string cutOn(QWidget *window, const std::function<void()> &prepare = {})
    {
        showInTheDesignArea(window, prepare);
        return CutTexts(window).join('\n').toStdString();
    }
};

// Every window of the start-up table, a window added later included, as it opens: its labels (the
// captions the window gives, the texts it sets as it is shown) show their whole text. Cards are
// shown at the design area's size; the windows that a check opens modally are looked at as they
// open by every check of the shell (ShellWindows).
TEST_F(WholeTexts, EveryLabelOfEveryStartupWindow)
{
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ShowInTheDesignArea(window);
        EXPECT_EQ(CutLabels(window).join('\n').toStdString(), "");
        window->hide();
    }
}

// The animal card's sections and the cost register's panel, one at a time.
TEST_F(WholeTexts, TheRegistryCardsAndTheirSections)
{
    TfrmCani *animals = frmCani.get();
    for (const auto &section : AnimalCardSections(animals))
        EXPECT_EQ(cutOn(animals, section), "");
    animals->hide();
    TfrmCostiCane costs;
    costs.setAnimal(QStringLiteral("Fido"), QStringLiteral("Beagle"), QStringLiteral("Costi_Animale_3.pro"));
    EXPECT_EQ(cutOn(&costs), "");
    EXPECT_EQ(cutOn(&costs, [&costs] { costs.btnAggiungiClick(); }), "");
}

// Every record card of the start-up table as it opens, a card added later included; the sections
// and panels a card shows one at a time are brought forward above.
TEST_F(WholeTexts, EveryRecordCardAsItOpens)
{
    QStringList checked;
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        const QList<RecordCard *> cards = window->findChildren<RecordCard *>();
        if (cards.isEmpty())
            continue;
        checked << window->objectName();
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(cutOn(window), "");
        window->hide();
    }
    for (const char *card : {"frmClienti", "frmScadenzario", "frmServizi", "frmFatture", "frmCertificato_Sanitario"})
        EXPECT_TRUE(checked.contains(QLatin1String(card))) << card;
}

// Every certificate card of the start-up table, a type added later included.
TEST_F(WholeTexts, TheCertificateCardsAndTheirMenu)
{
    EXPECT_EQ(cutOn(frmMenuCertificati.get()), "");
    const std::vector<CertificateCard *> cards = StartupWindowsOf<CertificateCard>();
    ASSERT_FALSE(cards.empty());
    for (CertificateCard *card : cards) {
        SCOPED_TRACE(card->objectName().toStdString());
        EXPECT_EQ(cutOn(card), "");
        card->hide();
    }
}

TEST_F(WholeTexts, TheInvoiceCardTheChartAndTheSummaries)
{
    EXPECT_EQ(cutOn(frmMenuFatture.get()), "");
    EXPECT_EQ(cutOn(frmFatture.get()), "");
    TfrmStatistiche *chart = frmStatistiche.get();
    EXPECT_EQ(cutOn(chart), "");
    EXPECT_EQ(cutOn(chart,
                    [chart] {
                        chart->txtAnno->setText("2026");
                        chart->btnApriClick();
                    }),
              "");
    TfrmRiepMensile monthly;
    EXPECT_EQ(cutOn(&monthly), "");
    EXPECT_EQ(cutOn(&monthly, [&monthly] { monthly.btnVisualizzaClick(); }), "");
    TfrmRiepTrimestrale quarterly;
    EXPECT_EQ(cutOn(&quarterly), "");
    EXPECT_EQ(cutOn(&quarterly, [&quarterly] { quarterly.btnVisualizzaClick(); }), "");
    TfrmRiepAnnuale yearly;
    EXPECT_EQ(cutOn(&yearly), "");
}

// A tax code has 16 characters and a VAT number 11: on every record card of the start-up table,
// the edit of a field that holds one shows it whole. The fields are known by the suite's names: a
// tax code's begins "CodFisc", a VAT number's is "PartitaIva" or begins "Iva"; a new card is
// checked with no row to add here.
TEST_F(WholeTexts, TaxCodeAndVatEditsShowAWholeCode)
{
    const QString taxCode = "MRTMTT91D08F205J";
    const QString vat = "12345678901";
    const auto codeOf = [&](const QString &field) {
        if (field.startsWith(QLatin1String("CodFisc")))
            return taxCode;
        if (field == QLatin1String("PartitaIva") || field.startsWith(QLatin1String("Iva")))
            return vat;
        return QString();
    };
    int checked = 0;
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        std::vector<std::pair<QLineEdit *, QString>> edits;
        for (const RecordCard *card : window->findChildren<RecordCard *>())
            for (int field = 0; field < card->layout().fieldCount(); ++field) {
                const QString code = codeOf(card->layout().name(field));
                if (auto *edit = qobject_cast<QLineEdit *>(card->control(field)); edit && !code.isEmpty())
                    edits.emplace_back(edit, code);
            }
        if (edits.empty())
            continue;
        cutOn(window);
        for (const auto &[edit, code] : edits) {
            SCOPED_TRACE(window->objectName().toStdString() + "." + edit->objectName().toStdString());
            EXPECT_TRUE(EditShowsWhole(edit, code));
            ++checked;
        }
        window->hide();
    }
    EXPECT_GT(checked, 0);
}

} // namespace

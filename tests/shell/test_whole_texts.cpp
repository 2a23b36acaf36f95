// Every label, tile word and status hint of the cards reads whole at the size of the design area
// (a maximised window on a 1024 x 768 screen).
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "animals/CostiCane.h"
#include "appointments/Scadenzario.h"
#include "certificates/CertificateCard.h"
#include "certificates/MenuCertificati.h"
#include "invoice_reports/Riepiloghi.h"
#include "invoice_reports/Statistiche.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "owners/Clienti.h"
#include "pricelist/Servizi.h"
#include "tests/support/DesignArea.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WholeTexts.h"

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
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        ShowInTheDesignArea(window);
        if (prepare)
            prepare();
        QCoreApplication::processEvents();
        return CutTexts(window).join('\n').toStdString();
    }
};

TEST_F(WholeTexts, TheRegistryCardsAndTheirSections)
{
    EXPECT_EQ(cutOn(frmClienti.get()), "");
    EXPECT_EQ(cutOn(frmScadenzario.get()), "");
    EXPECT_EQ(cutOn(frmServizi.get()), "");
    TfrmCani *animals = frmCani.get();
    for (const auto &section : std::vector<std::function<void()>>{
             [animals] { animals->btnPsicosomaticaClick(); }, [animals] { animals->btnAlberoClick(); },
             [animals] { animals->btnSanitariaClick(); }, [animals] { animals->btnDocumentiClick(); }})
        EXPECT_EQ(cutOn(animals, section), "");
    animals->hide();
    TfrmCostiCane costs;
    costs.setAnimal(QStringLiteral("Fido"), QStringLiteral("Beagle"), QStringLiteral("Costi_Animale_3.pro"));
    EXPECT_EQ(cutOn(&costs), "");
    EXPECT_EQ(cutOn(&costs, [&costs] { costs.btnAggiungiClick(); }), "");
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

// A tax code has 16 characters and a VAT number 11: the edits that hold them show them whole, on
// every certificate card the edits its type declares for a tax code.
TEST_F(WholeTexts, TaxCodeAndVatEditsShowAWholeCode)
{
    const QString taxCode = "MRTMTT91D08F205J";
    const QString vat = "12345678901";
    std::vector<std::pair<QWidget *, std::vector<std::pair<QString, QString>>>> cases{
        {frmFatture.get(),
         {{"txtCodFiscCliente", taxCode}, {"txtCodFiscDitta", taxCode}, {"txtIvaCliente", vat}, {"txtIvaDitta", vat}}},
        {frmClienti.get(), {{"txtCodFisc", taxCode}, {"txtPartitaIva", vat}}},
    };
    for (CertificateCard *card : StartupWindowsOf<CertificateCard>()) {
        std::vector<std::pair<QString, QString>> edits;
        for (const CertificateBand &band : card->type().bands)
            for (const CertificateEdit &e : band.edits)
                if (e.input == CertificateInput::TaxCode)
                    edits.emplace_back(CertificateEditName(e), taxCode);
        if (!edits.empty())
            cases.emplace_back(card, edits);
    }
    for (const auto &[window, edits] : cases) {
        cutOn(window);
        for (const auto &[name, text] : edits) {
            SCOPED_TRACE(window->objectName().toStdString() + "." + name.toStdString());
            auto *edit = window->findChild<QLineEdit *>(name);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(EditShowsWhole(edit, text));
        }
        window->hide();
    }
}

} // namespace

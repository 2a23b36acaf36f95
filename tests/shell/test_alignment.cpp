// Every edit and figure that the cards centre or align to the right, in one table, which every such
// edit of the start-up windows must have its row in; every certificate card of the start-up table
// centres the shared base's numbers, dates and sexes, or the edits its row below names, and keeps
// every other edit's text at the left.
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "appointments/Scadenzario.h"
#include "certificates/CertificateCard.h"
#include "dialogs/NumerazioneDoc.h"
#include "invoice_reports/Riepiloghi.h"
#include "invoice_reports/Statistiche.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "invoices/Numerazione.h"
#include "owners/Clienti.h"
#include "owners/Privacy.h"
#include "pricelist/Giacenza.h"
#include "pricelist/Servizi.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Align { Centre, Right };

struct AlignedControls {
    const char *window;
    std::function<QWidget *()> window_;
    std::vector<std::string> controls;
    Align align;
};

// The controls of lines 01 to 30 named `prefix` + the line number.
std::vector<std::string> lines(const std::string &prefix)
{
    std::vector<std::string> names;
    for (int i = 1; i <= 30; ++i)
        names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
    return names;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The edits of the shared certificate base that every card built on it centres.
const std::vector<std::string> BaseCentred{"txtNum",      "txtData",     "txtSesso",
                                           "txtDataNasc", "txtSessoAni", "txtDataNascAni"};

// The certificate cards that centre other edits than the base's: those on the base with edits of
// their own centred, and the movement card, whose record is its own.
const std::map<std::string, std::vector<std::string>> CentredOtherwise{
    {"TfrmCertificato_Vaccinazione", BaseCentred + std::vector<std::string>{"txtDataSom", "txtScadeMed"}},
    {"TfrmCertificato_Decesso", BaseCentred + std::vector<std::string>{"txtDataDecesso"}},
    {"TfrmConsenso_Privacy", {"txtNum", "txtData", "txtDataNascAni"}},
};

Qt::Alignment horizontal(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->alignment() & Qt::AlignHorizontal_Mask;
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    return {};
}

using Alignment = ShellWindows;

TEST_F(Alignment, EveryControlTheWindowsAlignStandsAsTheyAlignIt)
{
    const std::vector<AlignedControls> table{
        {"TfrmClienti", [] { return frmClienti.get(); }, {"txtDataNasc", "txtSesso"}, Align::Centre},
        {"TfrmPrivacy", own<TfrmPrivacy>(), {"txtDataNasc", "txtData"}, Align::Centre},
        {"TfrmCani", [] { return frmCani.get(); }, {"txtSesso"}, Align::Centre},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, {"txtAnno", "txtAvviso"}, Align::Centre},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, {"txtCosto"}, Align::Right},
        {"TfrmServizi", [] { return frmServizi.get(); }, {"txtGiacenza", "txtSottoscorta"}, Align::Centre},
        {"TfrmServizi", [] { return frmServizi.get(); }, {"txtPrezzo", "txtCosto", "txtValore"}, Align::Right},
        {"TfrmGiacenza", own<TfrmGiacenza>(), {"txtGiacenza", "txtAggiunta", "txtTotale"}, Align::Right},
        {"TfrmNumerazioneDoc", own<TfrmNumerazioneDoc>(), {"txtInizio"}, Align::Centre},
        {"TfrmNumerazione", own<TfrmNumerazione>(), {"txtInizio"}, Align::Centre},
        {"TfrmFatture", [] { return frmFatture.get(); },
         std::vector<std::string>{"txtNumFatt", "txtData", "txtPercIva"} + lines("txtQuant") + lines("txtPercSconto"),
         Align::Centre},
        {"TfrmFatture", [] { return frmFatture.get(); },
         std::vector<std::string>{"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"} +
             lines("txtPrezzo") + lines("txtImporto"),
         Align::Right},
        {"TfrmMenuFatture", [] { return frmMenuFatture.get(); }, {"txtAnnoFatture"}, Align::Centre},
        {"TfrmStatistiche", [] { return frmStatistiche.get(); }, {"txtAnno"}, Align::Centre},
        {"TfrmRiepMensile",
         own<TfrmRiepMensile>(),
         {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"},
         Align::Right},
    };
    for (const AlignedControls &row : table) {
        QWidget *window = row.window_();
        ASSERT_NE(window, nullptr) << row.window;
        for (const std::string &name : row.controls) {
            SCOPED_TRACE(std::string(row.window) + "." + name);
            auto *control = window->findChild<QWidget *>(QString::fromStdString(name));
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(horizontal(control), row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignRight);
        }
    }

    // Every edit of the start-up windows that is not at the left has its row above (the certificate
    // cards have theirs below): an edit or a card added later fails here until its row is written.
    std::set<std::pair<std::string, std::string>> listed;
    for (const AlignedControls &row : table)
        for (const std::string &name : row.controls)
            listed.emplace(row.window, name);
    for (QWidget *window : StartupWindowsOf<QWidget>()) {
        if (qobject_cast<CertificateCard *>(window))
            continue;
        const std::string className = window->metaObject()->className();
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            if (edit->window() == window && edit->objectName().startsWith("txt") && horizontal(edit) != Qt::AlignLeft) {
                EXPECT_TRUE(listed.count({className, edit->objectName().toStdString()}))
                    << className << "." << edit->objectName().toStdString() << " has no row";
            }
    }
}

TEST_F(Alignment, EveryCertificateCardCentresItsNumbersDatesAndSexesOnly)
{
    const std::vector<CertificateCard *> cards = StartupWindowsOf<CertificateCard>();
    ASSERT_FALSE(cards.empty());
    std::set<std::string> seen;
    for (CertificateCard *card : cards) {
        const std::string window = card->metaObject()->className();
        seen.insert(window);
        const auto otherwise = CentredOtherwise.find(window);
        const std::vector<std::string> &names = otherwise != CentredOtherwise.end() ? otherwise->second : BaseCentred;
        for (const std::string &name : names) {
            SCOPED_TRACE(window + "." + name);
            EXPECT_NE(card->findChild<QLineEdit *>(QString::fromStdString(name)), nullptr);
        }
        const std::set<std::string> centred(names.begin(), names.end());
        for (QLineEdit *edit : card->findChildren<QLineEdit *>()) {
            if (!edit->objectName().startsWith("txt"))
                continue;
            SCOPED_TRACE(window + "." + edit->objectName().toStdString());
            EXPECT_EQ(horizontal(edit),
                      centred.count(edit->objectName().toStdString()) ? Qt::AlignHCenter : Qt::AlignLeft);
        }
    }
    for (const auto &[window, names] : CentredOtherwise)
        EXPECT_TRUE(seen.count(window)) << window << " is no certificate card of the start-up table";
}

} // namespace

// Every edit of the suite that filters its keys, in one table: a number edit refuses a pasted
// "1.5" whole and names itself by the caption the user reads; a code edit drops the point that
// formats a code and keeps the rest.
#include "ShellFixture.h"

#include "appointments/Scadenzario.h"
#include "certificates/Certificato_Sanitario.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/PartitaIVA.h"
#include "invoice_reports/Statistiche.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "invoices/Numerazione.h"
#include "owners/Carta.h"
#include "owners/Clienti.h"
#include "owners/Privacy.h"
#include "pricelist/Giacenza.h"
#include "pricelist/Servizi.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SharedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <functional>

namespace {

using FilteredPastes = ShellWindows;

TEST_F(FilteredPastes, ANumberEditRefusesAPointAndACodeEditDropsIt)
{
    const struct {
        const char *window;
        std::function<QWidget *()> window_;
        const char *edit;
        const char *caption; // nullptr: a code edit
    } table[] = {
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtQuant01", "Quant. della riga 1"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtPrezzo30", "Prezzo della riga 30"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtPercSconto12", "% Sc. della riga 12"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtPercIva", "IVA"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtIvaDitta", nullptr},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtIvaCliente", nullptr},
        {"TfrmMenuFatture", [] { return frmMenuFatture.get(); }, "txtAnnoFatture", "Anno"},
        {"TfrmStatistiche", [] { return frmStatistiche.get(); }, "txtAnno", "Anno"},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtAnno", "Anno"},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtAvviso", "Avvisa n."},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtCosto", "Importo in euro"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtPrezzo", "Importo"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtGiacenza", "Giacenza"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtSottoscorta", "Avviso sottoscorta n."},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtCosto", "Costo"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtValore", "Valore (costo x giacenza)"},
        {"TfrmGiacenza", own<TfrmGiacenza>(), "txtGiacenza", "Giacenza attuale"},
        {"TfrmGiacenza", own<TfrmGiacenza>(), "txtAggiunta", "Quantità da aggiungere"},
        {"TfrmNumerazioneDoc", own<TfrmNumerazioneDoc>(), "txtInizio", "Inizia numerazione da"},
        {"TfrmNumerazione", own<TfrmNumerazione>(), "txtInizio", "Inizia numerazione da"},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtCarta", nullptr},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtPartitaIva", nullptr},
        {"TfrmPrivacy", own<TfrmPrivacy>(), "txtIvaDent", nullptr},
        {"TfrmPartitaIva", own<TfrmPartitaIva>(), "txtPartitaIva", nullptr},
        {"TfrmCarta", own<TfrmCarta>(), "txtNumero", nullptr},
        {"TfrmCertificato_Sanitario", [] { return frmCertificato_Sanitario.get(); }, "txtCodFisc", nullptr},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.window) + "." + row.edit);
        QWidget *window = row.window_();
        ASSERT_NE(window, nullptr);
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(row.edit));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        sp.clear();
        QGuiApplication::clipboard()->setText("1.5");
        edit->paste();
        if (row.caption) {
            EXPECT_EQ(edit->text(), "");
            EXPECT_EQ(sp.messages(),
                      QStringList{SharedMessage::PasteRefusedChar(QString::fromUtf8(row.caption), ".", "U+002E")});
        } else {
            EXPECT_EQ(edit->text(), "15");
            EXPECT_TRUE(sp.messages().isEmpty());
        }
    }
}

} // namespace

// Every edit of the suite that holds a number or a code, in tables: a number edit refuses a pasted
// "1.5" whole, and a text it would not keep as a number, naming itself by the caption the user
// reads; a code edit drops the point, blank or hyphen that formats a code, and refuses a code that
// then does not fit.
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "animals/CostiCane.h"
#include "appointments/Scadenzario.h"
#include "certificates/CertificateCard.h"
#include "dialogs/CodFisc.h"
#include "dialogs/NumerazioneDoc.h"
#include "dialogs/PartitaIVA.h"
#include "invoice_reports/Statistiche.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "invoices/Numerazione.h"
#include "owners/Carta.h"
#include "owners/Clienti.h"
#include "owners/Iban.h"
#include "owners/Privacy.h"
#include "pricelist/Giacenza.h"
#include "pricelist/Servizi.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SharedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

namespace {

using FilteredPastes = ShellWindows;

// One edit of a window, found by its name.
struct EditRow {
    std::string window;
    std::function<QWidget *()> window_;
    QString edit;
    QString caption; // empty: a code edit

    QLineEdit *find() const
    {
        QWidget *w = window_();
        return w ? w->findChild<QLineEdit *>(edit) : nullptr;
    }
};

// The code edits of every certificate card, read from the cards' own declarations: a new type is
// checked with no row to add here.
std::vector<EditRow> certificateCodeEdits()
{
    std::vector<EditRow> rows;
    for (CertificateCard *card : StartupWindowsOf<CertificateCard>()) {
        for (const CertificateBand &band : card->type().bands)
            for (const CertificateEdit &e : band.edits)
                if (e.input == CertificateInput::TaxCode || e.input == CertificateInput::Code)
                    rows.push_back(
                        {card->objectName().toStdString(), [card] { return card; }, CertificateEditName(e), QString()});
    }
    return rows;
}

TEST_F(FilteredPastes, ANumberEditRefusesAPointAndACodeEditDropsIt)
{
    std::vector<EditRow> table = {
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtQuant01", "Quant. della riga 1"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtPrezzo30", "Prezzo della riga 30"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtPercSconto12", "% Sc. della riga 12"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtPercIva", "IVA"},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtIvaDitta", {}},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtIvaCliente", {}},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtCodFiscDitta", {}},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtCodFiscCliente", {}},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtCapDitta", {}},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtCapCliente", {}},
        {"TfrmFatture", [] { return frmFatture.get(); }, "txtIban", {}},
        {"TfrmMenuFatture", [] { return frmMenuFatture.get(); }, "txtAnnoFatture", "Anno"},
        {"TfrmStatistiche", [] { return frmStatistiche.get(); }, "txtAnno", "Anno"},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtAnno", "Anno"},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtAvviso", "Avvisa n."},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtCosto", "Importo in euro"},
        {"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtCodFisc", {}},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtPrezzo", "Importo"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtGiacenza", "Giacenza"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtSottoscorta", "Avviso sottoscorta n."},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtCosto", "Costo"},
        {"TfrmServizi", [] { return frmServizi.get(); }, "txtValore", "Valore (costo x giacenza)"},
        {"TfrmGiacenza", own<TfrmGiacenza>(), "txtGiacenza", "Giacenza attuale"},
        {"TfrmGiacenza", own<TfrmGiacenza>(), "txtAggiunta", "Quantità da aggiungere"},
        {"TfrmCostiCane", [] { return frmCostiCane.get(); }, "txtImporto", "Importo"},
        {"TfrmNumerazioneDoc", own<TfrmNumerazioneDoc>(), "txtInizio", "Inizia numerazione da"},
        {"TfrmNumerazione", own<TfrmNumerazione>(), "txtInizio", "Inizia numerazione da"},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtCodFisc", {}},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtCapRes", {}},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtCarta", {}},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtPartitaIva", {}},
        {"TfrmClienti", [] { return frmClienti.get(); }, "txtIban", {}},
        {"TfrmCani", [] { return frmCani.get(); }, "txtCodFisc", {}},
        {"TfrmPrivacy", own<TfrmPrivacy>(), "txtIvaDent", {}},
        {"TfrmPrivacy", own<TfrmPrivacy>(), "txtCodFiscDent", {}},
        {"TfrmPrivacy", own<TfrmPrivacy>(), "txtCapDent", {}},
        {"TfrmPrivacy", own<TfrmPrivacy>(), "txtCodFisc", {}},
        {"TfrmPrivacy", own<TfrmPrivacy>(), "txtCapRes", {}},
        {"TfrmPartitaIva", own<TfrmPartitaIva>(), "txtPartitaIva", {}},
        {"TfrmCodFisc", own<TfrmCodFisc>(), "txtCodFisc", {}},
        {"TfrmCarta", own<TfrmCarta>(), "txtNumero", {}},
        {"TfrmIban", own<TfrmIban>(), "txtIban", {}},
    };
    const std::vector<EditRow> certificates = certificateCodeEdits();
    ASSERT_FALSE(certificates.empty());
    table.insert(table.end(), certificates.begin(), certificates.end());
    for (const EditRow &row : table) {
        SCOPED_TRACE(row.window + "." + row.edit.toStdString());
        QLineEdit *edit = row.find();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        sp.clear();
        QGuiApplication::clipboard()->setText("1.5");
        edit->paste();
        if (!row.caption.isEmpty()) {
            EXPECT_EQ(edit->text(), "");
            EXPECT_EQ(sp.messages(), QStringList{SharedMessage::PasteRefusedChar(row.caption, ".")});
        } else {
            EXPECT_EQ(edit->text(), "15");
            EXPECT_TRUE(sp.messages().isEmpty());
        }
    }
}

// A paste into a number edit is taken only when the edit's text with it is a number the field keeps:
// leaving the edit then rounds it to the field's decimals, never replaces it. Anything else is
// refused whole, naming the field, and the edit stays as it was.
TEST_F(FilteredPastes, ANumberPasteIsANumberTheFieldKeepsOrIsRefused)
{
    const struct {
        EditRow row;
        int room; // the most characters the edit takes
    } amounts[] = {
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtQuant01", "Quant. della riga 1"}, 6},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtPrezzo01", "Prezzo della riga 1"}, 10},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtPercSconto01", "% Sc. della riga 1"}, 6},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtPercIva", "IVA"}, 10},
        {{"TfrmServizi", [] { return frmServizi.get(); }, "txtPrezzo", "Importo"}, 10},
        {{"TfrmServizi", [] { return frmServizi.get(); }, "txtCosto", "Costo"}, 15},
        {{"TfrmServizi", [] { return frmServizi.get(); }, "txtValore", "Valore (costo x giacenza)"}, 15},
        {{"TfrmCostiCane", [] { return frmCostiCane.get(); }, "txtImporto", "Importo"}, 15},
        {{"TfrmScadenzario", [] { return frmScadenzario.get(); }, "txtCosto", "Importo in euro"}, 15},
    };
    for (const auto &a : amounts)
        for (const QString pasted : {"12,5,0", "1,234,56", "1,2,3"}) {
            SCOPED_TRACE(a.row.window + "." + a.row.edit.toStdString() + " <- " + pasted.toStdString());
            QLineEdit *edit = a.row.find();
            ASSERT_NE(edit, nullptr);
            edit->setText("7");
            edit->selectAll();
            sp.clear();
            QGuiApplication::clipboard()->setText(pasted);
            edit->paste();
            EXPECT_EQ(edit->text(), "7");
            // Refused either way: as too long for the edit, or as no number.
            EXPECT_EQ(sp.messages(),
                      QStringList{pasted.size() > a.room ? SharedMessage::PasteTooLong(
                                                               a.row.caption, QString::number(a.room) + " caratteri")
                                                         : SharedMessage::PasteNotANumber(a.row.caption)});
        }

    // What is taken keeps its value on leaving, rounded to the field's decimals as when typed.
    const struct {
        EditRow row;
        const char *pasted;
        const char *left; // the text after leaving the edit; nullptr: refused
    } cases[] = {
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtPrezzo01", "Prezzo della riga 1"}, "0,00499", "0,005"},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtQuant01", "Quant. della riga 1"}, ",", "0"},
        {{"TfrmServizi", [] { return frmServizi.get(); }, "txtPrezzo", "Importo"}, "0,00499", "0,005"},
        {{"TfrmServizi", [] { return frmServizi.get(); }, "txtPrezzo", "Importo"}, ",", nullptr},
        {{"TfrmGiacenza", own<TfrmGiacenza>(), "txtGiacenza", "Giacenza attuale"}, "12345678901234567", nullptr},
        {{"TfrmGiacenza", own<TfrmGiacenza>(), "txtAggiunta", "Quantità da aggiungere"}, "12345678901234567", nullptr},
        {{"TfrmGiacenza", own<TfrmGiacenza>(), "txtAggiunta", "Quantità da aggiungere"},
         "123456789012345",
         "123456789012345"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row.window + "." + c.row.edit.toStdString() + " <- " + c.pasted);
        QLineEdit *edit = c.row.find();
        ASSERT_NE(edit, nullptr);
        QWidget *window = edit->window();
        window->show();
        ASSERT_TRUE(WaitActive(window));
        edit->setFocus();
        edit->setText("7");
        edit->selectAll();
        sp.clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        edit->paste();
        if (!c.left) {
            EXPECT_EQ(edit->text(), "7");
            EXPECT_EQ(sp.messages(), QStringList{SharedMessage::PasteNotANumber(c.row.caption)});
            EXPECT_EQ(QApplication::focusWidget(), edit);
        } else {
            EXPECT_TRUE(sp.messages().isEmpty());
            QTest::keyClick(edit, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->text(), c.left);
        }
    }
}

// A paste into the invoice's number edits is read as it is, where it goes: one that begins or ends
// with the characters around it is refused as it would be in an empty edit, and one the field takes
// is never cut afterwards, even in an edit whose exit rule has written it past its length.
TEST_F(FilteredPastes, AnInvoiceNumberPasteIsReadAsItIs)
{
    frmFatture->show();
    ASSERT_TRUE(WaitActive(frmFatture.get()));
    const auto blank = [](const char *caption) { return SharedMessage::PasteRefusedChar(caption, " ", "U+0020"); };
    const struct {
        QLineEdit *edit;
        const char *typed;
        bool left;         // the edit left after typing, for its exit rule to write the number
        int start, length; // the selection the paste replaces
        const char *pasted;
        QString after;  // the edit's text after the paste
        QString onExit; // and after leaving it
        QString warning;
    } cases[] = {
        {frmFatture->txtPrezzo[0], "12", false, 0, 2, "12 50", "12", "12,00", blank("Prezzo della riga 1")},
        {frmFatture->txtQuant[0], "1", false, 0, 1, "1\t2", "1", "1", blank("Quant. della riga 1")},
        {frmFatture->txtPrezzo[1], "9999999999", true, 0, 2, "12\n", "1299999999,00", "1299999999,00", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + " <- " + c.pasted);
        c.edit->setFocus();
        QTest::keyClicks(c.edit, c.typed);
        if (c.left) {
            QTest::keyClick(c.edit, Qt::Key_Tab);
            c.edit->setFocus();
        }
        c.edit->setSelection(c.start, c.length);
        const QString selected = c.edit->selectedText();
        sp.clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        c.edit->paste();
        EXPECT_EQ(c.edit->text(), c.after);
        EXPECT_EQ(sp.messages(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(QApplication::focusWidget(), c.edit);
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(c.edit->selectedText(), selected);
        }
        QTest::keyClick(c.edit, Qt::Key_Tab);
        EXPECT_EQ(c.edit->text(), c.onExit);
    }
}

// A code pasted with the blanks that format it is taken without them; one that then does not fit
// is refused whole, naming the field, and never cut.
TEST_F(FilteredPastes, ACodeLosesItsFormattingAndIsNeverCut)
{
    const struct {
        EditRow row;
        const char *pasted;
        const char *after;   // the edit's text after the paste
        const char *tooLong; // the capacity of a refused paste
    } cases[] = {
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtCodFisc", "Codice fiscale"},
         "RSS MRA 80A01 H501U",
         "RSSMRA80A01H501U",
         nullptr},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtPartitaIva", "Partita IVA"},
         "0123456789012345",
         "",
         "11 caratteri"},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtCapRes", "CAP"}, "00 100", "00100", nullptr},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtCapRes", "CAP"}, "00 1000", "", "5 caratteri"},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtIban", "IBAN"},
         "IT60 X054 2811 1010 0000 0123 456",
         "IT60X0542811101000000123456",
         nullptr},
        {{"TfrmCani", [] { return frmCani.get(); }, "txtCodFisc", "Codice fiscale"},
         "RSS MRA 80A01 H501U X",
         "",
         "16 caratteri"},
        // Grouped by no-break, thin and figure spaces and by dashes, as a document or a web page
        // writes them.
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtCapDitta", "CAP"},
         "00\u2013"
         "100",
         "00100",
         nullptr},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtCapCliente", "CAP"},
         "00\u00a0"
         "100",
         "00100",
         nullptr},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtCodFiscDitta", "Codice fiscale"},
         "RSS\u2013MRA\u201380A01\u2013H501U",
         "RSSMRA80A01H501U",
         nullptr},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtCodFiscCliente", "Codice fiscale"},
         "RSS\u00a0MRA\u00a080A01\u00a0H501U",
         "RSSMRA80A01H501U",
         nullptr},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtIvaCliente", "Partita IVA"},
         "0123\u00a04567\u00a0"
         "890",
         "01234567890",
         nullptr},
        {{"TfrmFatture", [] { return frmFatture.get(); }, "txtIban", "IBAN"},
         "IT60\u00a0X054\u00a02811\u00a01010\u00a00000\u00a00123\u00a0"
         "456",
         "IT60X0542811101000000123456",
         nullptr},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtIban", "IBAN"},
         "IT60\u202fX054\u202f2811\u202f1010\u202f0000\u202f0123\u202f"
         "456",
         "IT60X0542811101000000123456",
         nullptr},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtCapRes", "CAP"},
         "00\u2013"
         "100",
         "00100",
         nullptr},
        {{"TfrmClienti", [] { return frmClienti.get(); }, "txtCapRes", "CAP"},
         "00\u00a0"
         "1000",
         "",
         "5 caratteri"},
        {{"TfrmPrivacy", own<TfrmPrivacy>(), "txtCodFiscDent", "Codice fiscale"},
         "RSS\u2007MRA\u200780A01\u2007H501U",
         "RSSMRA80A01H501U",
         nullptr},
        {{"TfrmPrivacy", own<TfrmPrivacy>(), "txtCapRes", "CAP"},
         "00\u2212"
         "100",
         "00100",
         nullptr},
        {{"TfrmIban", own<TfrmIban>(), "txtIban", "IBAN"},
         "IT60\u00a0X054\u00a02811\u00a01010\u00a00000\u00a00123\u00a0"
         "456",
         "IT60X0542811101000000123456",
         nullptr},
        // The check dialogs name their edit as the dialog asks for it.
        {{"TfrmCodFisc", own<TfrmCodFisc>(), "txtCodFisc", "Codice fiscale"},
         "RSS MRA 80A01 H501U X",
         "",
         "16 caratteri"},
        {{"TfrmIban", own<TfrmIban>(), "txtIban", "IBAN"}, "IT60 X054 2811 1010 0000 0123 4567", "", "27 caratteri"},
        {{"TfrmPartitaIva", own<TfrmPartitaIva>(), "txtPartitaIva", "Partita IVA"},
         "0123 4567 8901",
         "",
         "11 caratteri"},
        {{"TfrmCarta", own<TfrmCarta>(), "txtNumero", "Carta di credito n."},
         "4111 1111 1111 1111 4111 1111 1111 111",
         "",
         "30 caratteri"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row.window + "." + c.row.edit.toStdString() + " <- " + c.pasted);
        QLineEdit *edit = c.row.find();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        sp.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        edit->paste();
        EXPECT_EQ(edit->text(), c.after);
        EXPECT_EQ(sp.messages(),
                  c.tooLong ? QStringList{SharedMessage::CodeTooLong(c.row.caption, c.tooLong)} : QStringList());
    }
}

} // namespace

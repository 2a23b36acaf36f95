// Every edit of the suite that holds a number or a code, in tables: a number edit refuses a pasted
// "1.5" whole, and a text it would not keep as a number, naming itself by the caption the user
// reads; a code edit drops the point, blank or hyphen that formats a code, and refuses a code that
// then does not fit.
#include "ShellFixture.h"

#include "animals/Cani.h"
#include "common/ui/EditRules.h"
#include "common/ui/StoredTexts.h"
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
#include "tests/support/SharedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>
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

// Every edit of every start-up window whose rules hold one of `kinds`, in the order of the table:
// an edit added to a window is checked with no row to add here.
std::vector<QLineEdit *> EditsHolding(std::initializer_list<EditRules::Kind> kinds)
{
    std::vector<QLineEdit *> edits;
    for (QWidget *window : StartupWindowsOf<QWidget>())
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            if (const EditRules *rules = EditRulesOf(edit);
                edit->window() == window && rules && std::find(kinds.begin(), kinds.end(), rules->kind) != kinds.end())
                edits.push_back(edit);
    return edits;
}

// The edits of numbered lines ("txtPrezzo01".."txtPrezzo30") by their column ("txtPrezzo"); any
// other edit by its name.
QString LineColumn(const QString &edit)
{
    static const QRegularExpression line(QStringLiteral("^(txt[A-Za-z]+)\\d\\d$"));
    const QRegularExpressionMatch m = line.match(edit);
    return m.hasMatch() ? m.captured(1) : edit;
}

std::string NameOf(const QLineEdit *edit)
{
    return (edit->window()->objectName() + "." + edit->objectName()).toStdString();
}

// The caption a refused paste names the edit by, checked to be one the user reads: the edit's
// accessible name, or a caption its window shows (never the edit's own object name).
QString ShownCaption(const QLineEdit *edit)
{
    const QString caption = FieldCaption(edit);
    bool shown = caption == edit->accessibleName();
    for (const QLabel *label : edit->window()->findChildren<QLabel *>())
        shown = shown || label->text() == caption || label->text().startsWith(caption + ':');
    EXPECT_TRUE(shown) << NameOf(edit) << " is named \"" << caption.toStdString()
                       << "\", which its window does not show";
    return caption;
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
    std::set<std::pair<std::string, QString>> covered; // (window class, edit or its line's column)
    for (const EditRow &row : table) {
        SCOPED_TRACE(row.window + "." + row.edit.toStdString());
        QLineEdit *edit = row.find();
        ASSERT_NE(edit, nullptr);
        covered.emplace(edit->window()->metaObject()->className(), LineColumn(edit->objectName()));
        edit->clear();
        sp.clear();
        QGuiApplication::clipboard()->setText("1.5");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        if (!row.caption.isEmpty()) {
            EXPECT_EQ(edit->text(), "");
            EXPECT_EQ(sp.messages(), QStringList{SharedMessage::PasteRefusedChar(row.caption, ".")});
        } else {
            EXPECT_EQ(edit->text(), "15");
            EXPECT_TRUE(sp.messages().isEmpty());
        }
    }

    // Every number and code edit of the start-up windows has its row (one line of a column stands
    // for the column): an edit or a card added later fails here until its row is written.
    using K = EditRules::Kind;
    for (QLineEdit *edit : EditsHolding({K::Digits, K::Amount, K::Code, K::DigitCode, K::AlphanumericCode}))
        EXPECT_TRUE(covered.count({edit->window()->metaObject()->className(), LineColumn(edit->objectName())}))
            << NameOf(edit) << " has no row";
}

// A paste into a number edit is taken only when the edit's text with it is a number the field keeps:
// leaving the edit then rounds it to the field's decimals, never replaces it. Anything else is
// refused whole, naming the field, and the edit stays as it was.
TEST_F(FilteredPastes, ANumberPasteIsANumberTheFieldKeepsOrIsRefused)
{
    const std::vector<QLineEdit *> numbers = EditsHolding({EditRules::Kind::Amount, EditRules::Kind::Digits});
    ASSERT_FALSE(numbers.empty());
    for (QLineEdit *edit : numbers) {
        const EditRules rules = *EditRulesOf(edit);
        const QString caption = ShownCaption(edit);
        for (const QString pasted : {"12,5,0", "1,234,56", "1,2,3"}) {
            SCOPED_TRACE(NameOf(edit) + " <- " + pasted.toStdString());
            edit->setText("7");
            edit->selectAll();
            sp.clear();
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), "7");
            // Refused either way: for the comma a whole number does not take, as too long for the
            // edit, or as no number.
            const QString refusal =
                rules.kind == EditRules::Kind::Digits ? SharedMessage::PasteRefusedChar(caption, ",")
                : rules.maxLength >= 0 && pasted.size() > rules.maxLength
                    ? SharedMessage::PasteTooLong(caption, QString::number(rules.maxLength) + " caratteri")
                    : SharedMessage::PasteNotANumber(caption);
            EXPECT_EQ(sp.messages(), QStringList{refusal});
        }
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
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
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
        QTest::keyClick(c.edit, Qt::Key_V, Qt::ControlModifier);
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

// A code of `length` characters that an edit of `kind` takes.
QString CodeOf(EditRules::Kind kind, int length)
{
    QString code;
    for (int i = 0; i < length; ++i)
        code += kind == EditRules::Kind::DigitCode ? QChar(u'0' + (i * 7) % 10)
                : i % 2 == 0                       ? QChar(u'A' + (i / 2) % 26)
                                                   : QChar(u'0' + (i / 2) % 10);
    return code;
}

// The code grouped by fours, as people write it, with `separator` between the groups.
QString Grouped(const QString &code, const QString &separator)
{
    QStringList groups;
    for (qsizetype i = 0; i < code.size(); i += 4)
        groups.append(code.mid(i, 4));
    return groups.join(separator);
}

// Every code edit of every window takes a code that fills it, pasted grouped by blanks of any kind
// (no-break, thin, figure spaces), hyphens, dashes, minus signs, points or slashes, or with the
// invisible characters a copy brings (zero-width spaces, direction marks) between its groups, and with
// Unicode blanks at its ends, without any of them; one character more than its length is refused
// whole, naming the field by a caption the user reads, and never cut.
TEST_F(FilteredPastes, ACodeLosesItsFormattingAndIsNeverCut)
{
    const QStringList separators = {
        " ",      "\u00a0", "\u202f", "\u2007", "\u2009", "-",      "\u2010", "\u2011", "\u2012", "\u2013", "\u2014",
        "\u2015", "\u2212", ".",      "/",      "\u00ad", "\u200b", "\u200c", "\u200d", "\u2060", "\ufeff", "\u200e",
        "\u200f", "\u061c", "\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    const std::vector<QLineEdit *> codes =
        EditsHolding({EditRules::Kind::Code, EditRules::Kind::DigitCode, EditRules::Kind::AlphanumericCode});
    ASSERT_FALSE(codes.empty());
    for (QLineEdit *edit : codes) {
        const EditRules rules = *EditRulesOf(edit);
        SCOPED_TRACE(NameOf(edit));
        // An edit without a length (the privacy form's, filled from the settings) takes any code.
        const bool limited = rules.maxLength >= 0;
        const QString code = CodeOf(rules.kind, limited ? rules.maxLength : 16);
        for (const QString &pasted : [&] {
                 QStringList all;
                 for (const QString &separator : separators)
                     all.append(Grouped(code, separator));
                 all.append(QString::fromUtf8("\u00a0") + code + QString::fromUtf8("\u202f"));
                 return all;
             }()) {
            SCOPED_TRACE(pasted.toStdString());
            edit->clear();
            sp.clear();
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), code);
            EXPECT_TRUE(sp.messages().isEmpty());
        }
        // A control character refuses the code, named, wherever it stands.
        for (const QString &control : {QString(QChar(0x7f)), QString(QChar(0x85)), QString(QChar(0x9f))}) {
            for (const QString &pasted : {control + code, code.left(2) + control + code.mid(2), code + control}) {
                SCOPED_TRACE(pasted.toStdString());
                edit->clear();
                sp.clear();
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(edit->text(), "");
                EXPECT_EQ(sp.messages(),
                          QStringList{SharedMessage::PasteRefusedChar(
                              ShownCaption(edit), control,
                              QStringLiteral("U+%1").arg(control[0].unicode(), 4, 16, QChar(u'0')).toUpper())});
            }
        }
        if (!limited)
            continue;
        edit->clear();
        sp.clear();
        QGuiApplication::clipboard()->setText(Grouped(CodeOf(rules.kind, rules.maxLength + 1), "\u00a0"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(sp.messages(), QStringList{SharedMessage::CodeTooLong(
                                     ShownCaption(edit), QString::number(rules.maxLength) + " caratteri")});
    }
}

// The invoice's postcodes hold foreign ones: a paste keeps its hyphens and inner blanks, and loses
// only the blanks at its ends.
TEST_F(FilteredPastes, TheInvoicePostcodesKeepAForeignPostcodeWhole)
{
    const std::pair<QString, QString> pastes[] = {
        {"1000-001", "1000-001"},
        {"SW1A 1AA", "SW1A 1AA"},
        {"00-950", "00-950"},
        {QString::fromUtf8("\u00a0 D02 X285\t"), "D02 X285"},
    };
    for (QLineEdit *edit : {frmFatture->txtCapDitta, frmFatture->txtCapCliente})
        for (const auto &[pasted, kept] : pastes) {
            SCOPED_TRACE(edit->objectName().toStdString() + " <- " + pasted.toStdString());
            edit->clear();
            sp.clear();
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), kept);
            EXPECT_TRUE(sp.messages().isEmpty());
        }
}

// The check dialogs name their edit as the dialog asks for it.
TEST_F(FilteredPastes, ACheckDialogNamesItsEditAsItAsksForIt)
{
    const struct {
        EditRow row;
        const char *pasted;
        const char *capacity;
    } cases[] = {
        {{"TfrmCodFisc", own<TfrmCodFisc>(), "txtCodFisc", "Codice fiscale"}, "RSS MRA 80A01 H501U X", "16 caratteri"},
        {{"TfrmIban", own<TfrmIban>(), "txtIban", "IBAN"}, "IT60 X054 2811 1010 0000 0123 4567", "27 caratteri"},
        {{"TfrmPartitaIva", own<TfrmPartitaIva>(), "txtPartitaIva", "Partita IVA"}, "0123 4567 8901", "11 caratteri"},
        {{"TfrmCarta", own<TfrmCarta>(), "txtNumero", "Carta di credito n."},
         "4111 1111 1111 1111 4111 1111 1111 111",
         "30 caratteri"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row.window + "." + c.row.edit.toStdString() + " <- " + c.pasted);
        QLineEdit *edit = c.row.find();
        ASSERT_NE(edit, nullptr);
        sp.clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(sp.messages(), QStringList{SharedMessage::CodeTooLong(c.row.caption, c.capacity)});
    }
}

} // namespace

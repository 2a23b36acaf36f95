#include "common/ui/CodeCombo.h"
#include "common/ui/EditRules.h"
#include "tests/support/FocusAwayAndBack.h"
#include "tests/support/KeypadKeys.h"
#include "tests/support/MouseWaysIn.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/SharedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pastes with the paste keys, as a user does.
void paste(QLineEdit &edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// Drags a text over the edit and drops it at its right end.
void drop(QLineEdit &edit, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at(edit.width() - 2, edit.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &event);
}

EditRules limited(int n)
{
    EditRules r;
    r.maxLength = n;
    return r;
}

EditRules digits()
{
    EditRules r;
    r.kind = EditRules::Kind::Digits;
    return r;
}

EditRules alphanumeric()
{
    EditRules r;
    r.kind = EditRules::Kind::AlphanumericCode;
    return r;
}

EditRules upperTrim()
{
    EditRules r;
    r.casing = {EditRules::Case::UpperTrim};
    return r;
}

// An edit named by the caption beside it, in a window shown.
struct CaptionedEdit {
    QWidget window;
    QLabel *caption = new QLabel(&window);
    QLineEdit *edit = new QLineEdit(&window);

    CaptionedEdit()
    {
        caption->setObjectName("titCampo");
        caption->setGeometry(0, 0, 200, 24);
        edit->setObjectName("txtCampo");
        edit->setGeometry(0, 30, 300, 24);
        window.show();
    }
};

} // namespace

TEST(EditRules, PastedOrDroppedControlCharactersBecomeBlanks)
{
    struct Case {
        const char *what;
        EditRules rules;
        QString before;
        int cursor;
        QString inserted;
        QString after;
    } cases[] = {
        {"line break and tab", {}, "", 0, "Rossi\nMario\tRoma", "Rossi Mario Roma"},
        {"CR LF is one blank", {}, "", 0, "Rossi\r\nMario\rRoma", "Rossi Mario Roma"},
        {"other control characters",
         {},
         "",
         0,
         QString::fromUtf8("\x01"
                           "a\x1f"
                           "b\x7f"),
         QString::fromUtf8("a b\x7f")},
        {"inside a text", {}, "AB", 1, "\n", "A B"},
        {"the limit counts the blank", limited(8), "", 0, "Rossi\r\nMario", "Rossi Ma"},
        {"a number edit trims them at the ends", digits(), "", 0, "\t1234\r\n", "1234"},
        {"a code edit drops them as formatting", alphanumeric(), "", 0, "rs-s.m\t1\n", "rssm1"},
        {"trimmed rules trim them", upperTrim(), "", 0, "\trossi\r\n", "ROSSI"},
    };
    for (const Case &c : cases) {
        for (bool dropped : {false, true}) {
            QLineEdit edit;
            edit.resize(300, 24);
            ApplyEditRules(&edit, c.rules);
            edit.setText(c.before);
            edit.setCursorPosition(c.cursor);
            if (dropped)
                drop(edit, c.inserted);
            else
                paste(edit, c.inserted);
            // A drop lands where the mouse is: at the end of the text.
            if (dropped && c.cursor != int(c.before.size()))
                continue;
            EXPECT_EQ(edit.text().toStdString(), c.after.toStdString()) << c.what << (dropped ? " (drop)" : " (paste)");
        }
    }
}

// A paste is cleaned whole, by the edit's own rules and the trimming of a stored value, before it is
// cut to the room left: what fits is the whole cleaned value, never its cut raw text.
TEST(EditRules, APasteIsCleanedBeforeItIsCutToTheCapacity)
{
    using C = EditRules::Case;
    using K = EditRules::Kind;
    struct Case {
        const char *what;
        EditRules rules;
        QString before;
        int cursor;
        QString pasted;
        QString after;
    } cases[] = {
        {"tax code with a leading blank",
         {.maxLength = 16, .casing = {C::UpperTrim}},
         "",
         0,
         " rssmra80a01h501u",
         "RSSMRA80A01H501U"},
        {"date with a leading blank", {.maxLength = 10}, "", 0, " 01/02/2020", "01/02/2020"},
        {"date with trailing blanks", {.maxLength = 10}, "", 0, "01/02/2020   ", "01/02/2020"},
        {"tab and line break around", {.maxLength = 10}, "", 0, "\t01/02/2020\r\n", "01/02/2020"},
        {"lower case upper-cased", {.maxLength = 2, .casing = {C::Upper}}, "", 0, " rm\n", "RM"},
        {"filtered tax code keeps its letters and digits",
         {.maxLength = 16, .kind = K::AlphanumericCode, .casing = {C::UpperTrim}},
         "",
         0,
         "rss-mra 80a01.h501u",
         "RSSMRA80A01H501U"},
        {"digit code", {.maxLength = 5, .kind = K::DigitCode}, "", 0, " 12 345 ", "12345"},
        {"a code that fits once its formatting goes",
         {.maxLength = 11, .kind = K::DigitCode},
         "",
         0,
         "0123-4567-890",
         "01234567890"},
        {"a code typed freely loses its formatting",
         {.maxLength = 16, .kind = K::Code, .casing = {C::UpperTrim}},
         "",
         0,
         "rss mra 80a01 h501u",
         "RSSMRA80A01H501U"},
        {"a blank between words stays", {.maxLength = 50}, "Rossi", 5, " Mario ", "Rossi Mario"},
        {"a blank before the text stays", {.maxLength = 50}, "Mario", 0, " Rossi ", "Rossi Mario"},
        {"only blanks add nothing", {.maxLength = 5}, "", 0, "  \t ", ""},
        // Unicode blanks at the ends go as plain ones do; between words they stay.
        {"no-break spaces around a date",
         {.maxLength = 10},
         "",
         0,
         QString::fromUtf8("\u00a001/02/2020\u202f"),
         "01/02/2020"},
        {"ideographic, figure and line separators around",
         {.maxLength = 5},
         "",
         0,
         QString::fromUtf8("\u3000Rossi\u2007\u2028"),
         "Rossi"},
        {"a no-break space between words stays",
         {.maxLength = 50},
         "Rossi",
         5,
         QString::fromUtf8("\u00a0Mario\u00a0"),
         QString::fromUtf8("Rossi\u00a0Mario")},
        {"upper-cased text", {.maxLength = 2, .casing = {C::Upper}}, "", 0, QString::fromUtf8("\u00a0rm\u2009"), "RM"},
        {"only Unicode blanks add nothing", {.maxLength = 5}, "", 0, QString::fromUtf8("\u00a0\u202f"), ""},
        {"cut after cleaning", {.maxLength = 6}, "", 0, "   Bianchi", "Bianch"},
        // A character beyond the first plane is never cut in two: it goes in whole or not at all.
        {"cut before a character beyond the first plane",
         {.maxLength = 6},
         "",
         0,
         QString::fromUtf8("Rossi\U0001F600!"),
         "Rossi"},
        {"cut after a character beyond the first plane",
         {.maxLength = 7},
         "",
         0,
         QString::fromUtf8("Rossi\U0001F600!"),
         QString::fromUtf8("Rossi\U0001F600")},
    };
    for (const Case &c : cases) {
        QLineEdit edit;
        ApplyEditRules(&edit, c.rules);
        edit.setText(c.before);
        edit.setCursorPosition(c.cursor);
        paste(edit, c.pasted);
        EXPECT_EQ(edit.text(), c.after) << c.what;
    }
}

// A number or code edit takes a paste or a drop whole or not at all. A number edit refuses one that
// holds a character it does not accept, that is longer than its room, or that would leave a text the
// number grammar does not read, since dropping or cutting characters, or the exit rule replacing
// the text, would change the value; a code edit first drops the blanks, hyphens, points and slashes
// that format the code, and refuses a code that then does not fit. A refused paste leaves the edit as
// it was, its selection too, names the field by its caption and why, and the focus stays in the edit.
TEST(EditRules, AFilteredEditTakesAPasteWholeOrNotAtAll)
{
    using C = EditRules::Case;
    using K = EditRules::Kind;
    const EditRules amount{.maxLength = 10, .kind = K::Amount};
    const EditRules invoiceAmount{.maxLength = 10, .kind = K::Amount, .loneComma = LoneComma::Zero};
    const EditRules days{.maxLength = 3, .kind = K::Digits};
    const EditRules stock{.kind = K::Digits};
    const EditRules taxCode{.maxLength = 16, .kind = K::AlphanumericCode, .casing = {C::UpperTrim}};
    const EditRules freeTaxCode{.maxLength = 16, .kind = K::Code, .casing = {C::UpperTrim}};
    const EditRules postcode{.maxLength = 5, .kind = K::Code, .casing = {C::Upper, EditRules::AtKeyRelease}};
    const EditRules vatNumber{.maxLength = 11, .kind = K::DigitCode};
    const EditRules cardNumber{.maxLength = 20, .kind = K::DigitCode};
    const EditRules iban{.maxLength = 27, .kind = K::Code, .casing = {C::UpperTrim}};
    const EditRules foreignPostcode{.maxLength = 12};
    const auto refused = [](const char *caption, const char *shown, const char *code = "") {
        return SharedMessage::PasteRefusedChar(caption, QString::fromUtf8(shown), code);
    };
    const auto notANumber = [](const char *caption) { return SharedMessage::PasteNotANumber(caption); };
    struct Case {
        const char *caption;
        EditRules rules;
        QString before; // wholly selected when the paste comes
        QString pasted;
        QString after;
        QString warning; // empty: taken without a word
    } cases[] = {
        {"Importo", amount, "", "12.50", "", refused("Importo", ".")},
        {"Quant.", amount, "", "2.5", "", refused("Quant.", ".")},
        {"Importo", amount, "", "1.234,50", "", refused("Importo", ".")},
        {"Importo", amount, "", QString::fromUtf8("€ 12,50"), "", refused("Importo", "€")},
        {"Importo", amount, "", "-5", "", refused("Importo", "-")},
        {"Importo", amount, "", "1e3", "", refused("Importo", "e")},
        {"Avvisa n.", days, "", " 15 giorni", "", refused("Avvisa n.", " ", "U+0020")},
        {"Importo", amount, "", "12\t50", "", refused("Importo", " ", "U+0020")},
        {"Importo", amount, "", QString::fromUtf8("12\u00a050"), "", refused("Importo", "\u00a0", "U+00A0")},
        {"Importo", amount, "7,00", "12.50", "7,00", refused("Importo", ".")},
        {"Importo", amount, "", "12345678,90", "", SharedMessage::PasteTooLong("Importo", "10 caratteri")},
        {"Avvisa n.", days, "", "1500", "", SharedMessage::PasteTooLong("Avvisa n.", "3 caratteri")},
        // Characters the edit takes, in a text the number grammar does not read.
        {"Importo", amount, "", "12,5,0", "", notANumber("Importo")},
        {"Importo", amount, "7,00", "1,234,56", "7,00", notANumber("Importo")},
        {"Quant.", amount, "", "1,2,3", "", notANumber("Quant.")},
        {"Importo", amount, "", ",", "", notANumber("Importo")},
        {"Quant.", invoiceAmount, "", ",", ",", ""},
        {"Quant.", invoiceAmount, "", "1,2,3", "", notANumber("Quant.")},
        // A number of more digits than a number holds, in an edit without a length limit.
        {"Giacenza attuale", stock, "", "12345678901234567", "", notANumber("Giacenza attuale")},
        {"Giacenza attuale", stock, "", "123456789012345", "123456789012345", ""},
        // QLineEdit cuts what passes its own length (32767): "0...01" would become 0.
        {"Giacenza attuale", stock, "", QString(40000, '0') + "1", "",
         SharedMessage::PasteTooLong("Giacenza attuale", "32767 caratteri")},
        {"Importo", amount, "", "12,50", "12,50", ""},
        {"Importo", amount, "", " 3 ", "3", ""},
        {"Importo", amount, "", "1234,50", "1234,50", ""},
        {"Importo", amount, "7,00", "\t12,50\r\n", "12,50", ""},
        {"Importo", amount, "", "1234567,90", "1234567,90", ""},
        {"Importo", amount, "", ",5", ",5", ""},
        {"Importo", amount, "", "0,00499", "0,00499", ""},
        // Unicode blanks at the ends of a number or a code go.
        {"Importo", amount, "", QString::fromUtf8("\u00a012,50\u202f"), "12,50", ""},
        {"Avvisa n.", days, "",
         QString::fromUtf8("\u2007"
                           "15\u3000\u2028"),
         "15", ""},
        {"Partita IVA", vatNumber, "",
         QString::fromUtf8("\u00a0"
                           "01234567890\u00a0"),
         "01234567890", ""},
        {"Codice fiscale", taxCode, "", QString::fromUtf8("\u202frssmra80a01h501u\u00a0"), "RSSMRA80A01H501U", ""},
        {"CAP", postcode, "",
         QString::fromUtf8("\u00a0"
                           "00100\u2009"),
         "00100", ""},
        {"Codice fiscale", taxCode, "", "rss-mra 80a01.h501u", "RSSMRA80A01H501U", ""},
        {"Codice fiscale", freeTaxCode, "", "RSS MRA 80A01 H501U", "RSSMRA80A01H501U", ""},
        {"Codice fiscale", freeTaxCode, "RSSMRA", "rss mra 80a01 h501u x", "RSSMRA",
         SharedMessage::CodeTooLong("Codice fiscale", "16 caratteri")},
        {"CAP", postcode, "", "00 100", "00100", ""},
        {"CAP", postcode, "", "001 000", "", SharedMessage::CodeTooLong("CAP", "5 caratteri")},
        {"Carta di credito n.", cardNumber, "", "4111 1111 1111 1111", "4111111111111111", ""},
        {"Partita IVA", vatNumber, "", "01/234.567-890", "01234567890", ""},
        {"Partita IVA", vatNumber, "", "0123456789012345", "",
         SharedMessage::CodeTooLong("Partita IVA", "11 caratteri")},
        {"Partita IVA", vatNumber, "", "0123-4567-8901-2", "",
         SharedMessage::CodeTooLong("Partita IVA", "11 caratteri")},
        {"Partita IVA", vatNumber, "", "IT 01234567890", "", refused("Partita IVA", "I")},
        {"Codice fiscale", taxCode, "", "rss_mra", "", refused("Codice fiscale", "_")},
        // Codes grouped by no-break, thin and figure spaces, by dashes and minus signs: the length
        // counts the code alone.
        {"Codice fiscale", taxCode, "", QString::fromUtf8("RSS\u00a0MRA\u00a080A01\u00a0H501U"), "RSSMRA80A01H501U",
         ""},
        {"Codice fiscale", freeTaxCode, "", QString::fromUtf8("rss\u202fmra\u202f80a01\u2013h501u"), "RSSMRA80A01H501U",
         ""},
        {"CAP", postcode, "",
         QString::fromUtf8("00\u00a0"
                           "100"),
         "00100", ""},
        {"CAP", postcode, "",
         QString::fromUtf8("00\u2011"
                           "100"),
         "00100", ""},
        {"IBAN", iban, "",
         QString::fromUtf8("IT60\u00a0X054\u00a02811\u00a01010\u00a00000\u00a00123\u00a0"
                           "456"),
         "IT60X0542811101000000123456", ""},
        {"IBAN", iban, "",
         QString::fromUtf8("IT60\u2007X054\u20072811\u20071010\u20070000\u20070123\u2007"
                           "456\u2007"
                           "7"),
         "", SharedMessage::CodeTooLong("IBAN", "27 caratteri")},
        {"Partita IVA", vatNumber, "",
         QString::fromUtf8("0123\u20104567\u2012"
                           "890"),
         "01234567890", ""},
        {"Partita IVA", vatNumber, "",
         QString::fromUtf8("0123\u20144567\u2015"
                           "890"),
         "01234567890", ""},
        {"Partita IVA", vatNumber, "",
         QString::fromUtf8("0123\u22124567\u2212"
                           "890"),
         "01234567890", ""},
        {"Carta di credito n.", cardNumber, "", QString::fromUtf8("4111\u20071111\u20091111\u200a1111"),
         "4111111111111111", ""},
        {"Codice fiscale", taxCode, "", QString::fromUtf8("RSS\u00a0MRA\u00a080A01\u00a0H501U\u00a0X"), "",
         SharedMessage::CodeTooLong("Codice fiscale", "16 caratteri")},
        // The invisible format characters a copy brings go from a code before its length is checked;
        // a control character refuses it, named, wherever it stands.
        {"Codice fiscale", taxCode, "", QString::fromUtf8("rssmra80\u00ada01h501u"), "RSSMRA80A01H501U", ""},
        {"Codice fiscale", freeTaxCode, "", QString::fromUtf8("\ufeffRSS\u200bMRA\u200c80A01\u200dH501U\u2060"),
         "RSSMRA80A01H501U", ""},
        {"IBAN", iban, "",
         QString::fromUtf8("IT60\u200bX054\u200b2811\u200b1010\u200b0000\u200b0123\u200b"
                           "456"),
         "IT60X0542811101000000123456", ""},
        {"Partita IVA", vatNumber, "", QString::fromUtf8("01234\u00ad567890"), "01234567890", ""},
        // So do the marks that set the direction of a text copied from a web page or a PDF file.
        {"Codice fiscale", freeTaxCode, "", QString::fromUtf8("\u202aRSSMRA80A01H501U\u202c"), "RSSMRA80A01H501U", ""},
        {"Codice fiscale", taxCode, "", QString::fromUtf8("\u200erssmra80a01h501u\u200f"), "RSSMRA80A01H501U", ""},
        {"IBAN", iban, "",
         QString::fromUtf8("\u2066IT60 X054 2811 1010\u2069 \u2067"
                           "0000 0123 456\u2068\u202d\u202e\u202b\u061c"),
         "IT60X0542811101000000123456", ""},
        {"Partita IVA", vatNumber, "", QString::fromUtf8("\u200f01234567890\u200e"), "01234567890", ""},
        {"Codice fiscale", freeTaxCode, "",
         QString::fromUtf8("RSSMRA80\x7f"
                           "A01H501U"),
         "", refused("Codice fiscale", "\x7f", "U+007F")},
        {"Codice fiscale", freeTaxCode, "",
         QString::fromUtf8("RSSMRA80\u0085"
                           "A01H501U"),
         "", refused("Codice fiscale", "\u0085", "U+0085")},
        {"IBAN", iban, "", QString::fromUtf8("IT60X0542811101000000123456\u009f"), "",
         refused("IBAN", "\u009f", "U+009F")},
        {"Partita IVA", vatNumber, "", QString::fromUtf8("0123456789\x7f"), "",
         refused("Partita IVA", "\x7f", "U+007F")},
        // A postcode that may be foreign is a text: it keeps its hyphens and blanks, and loses only
        // the blanks at its ends.
        {"CAP", foreignPostcode, "", "1000-001", "1000-001", ""},
        {"CAP", foreignPostcode, "", QString::fromUtf8("\u00a0SW1A 1AA\t"), "SW1A 1AA", ""},
        {"CAP", foreignPostcode, "", " 00-950 ", "00-950", ""},
    };
    ScriptedPlatform sp;
    CaptionedEdit field;
    ASSERT_TRUE(WaitActive(&field.window));
    QLabel *caption = field.caption;
    QLineEdit *edit = field.edit;
    for (const Case &c : cases) {
        // A drop lands at the end of the text: over an empty edit only.
        for (bool dropped : {false, true}) {
            if (dropped && !c.before.isEmpty())
                continue;
            SCOPED_TRACE(c.pasted.left(40).toStdString() + (dropped ? " (drop)" : " (paste)"));
            caption->setText(QString::fromUtf8(c.caption) + ":");
            ApplyEditRules(edit, c.rules);
            edit->setText(c.before);
            edit->setFocus();
            edit->selectAll();
            sp.clear();
            if (dropped)
                drop(*edit, c.pasted);
            else
                paste(*edit, c.pasted);
            EXPECT_EQ(edit->text(), c.after);
            EXPECT_EQ(sp.messages(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
            EXPECT_EQ(QApplication::focusWidget(), edit);
            if (!c.warning.isEmpty()) {
                EXPECT_EQ(edit->selectedText(), c.before);
            }
        }
    }
}

namespace {

// The ways a text comes into an edit from outside. Those over the selection replace it (or insert at
// the caret); those at a place insert where the mouse is, whatever the selection.
using WayIn = void (*)(QLineEdit &edit, const QString &text, int place);

void contextMenuPaste(QLineEdit &edit, const QString &text, int)
{
    QGuiApplication::clipboard()->setText(text);
    ContextMenuCommand(edit, "&Paste");
}

void ctrlV(QLineEdit &edit, const QString &text, int)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void shiftInsert(QLineEdit &edit, const QString &text, int)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
}

// A point of the edit that the edit reads as `place` in its text: the middle of those it reads so.
QPoint pointOf(QLineEdit &edit, int place)
{
    QList<int> xs;
    for (int x = 0; x < edit.width(); ++x)
        if (edit.cursorPositionAt(QPoint(x, edit.height() / 2)) == place)
            xs.append(x);
    EXPECT_FALSE(xs.isEmpty()) << "no point of the edit reads as " << place;
    return QPoint(xs.isEmpty() ? 0 : xs[xs.size() / 2], edit.height() / 2);
}

void dropAtPlace(QLineEdit &edit, const QString &text, int place)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at = pointOf(edit, place);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &event);
}

void middleButton(QLineEdit &edit, const QString &text, int place)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier, pointOf(edit, place));
}

// A paste read from the text around it: what begins or ends as the text beside the insertion does.
struct ExactPaste {
    const char *caption;
    EditRules rules;
    QString before;
    int start;  // of the selection, or the caret
    int length; // of the selection
    QString pasted;
    QString after; // empty: refused, the edit as it was
    QString warning;
};

std::vector<ExactPaste> exactPastes()
{
    const EditRules price{.maxLength = 10, .kind = EditRules::Kind::Amount, .loneComma = LoneComma::Zero};
    const EditRules quantity{.maxLength = 6, .kind = EditRules::Kind::Amount, .loneComma = LoneComma::Zero};
    const EditRules postcode{.maxLength = 5, .kind = EditRules::Kind::Code};
    const auto blank = [](const char *caption) { return SharedMessage::PasteRefusedChar(caption, " ", "U+0020"); };
    return {
        // Over a selection that the paste begins or ends with.
        {"Prezzo", price, "12", 0, 2, "12 50", "", blank("Prezzo")},
        {"Quant.", quantity, "1", 0, 1, "1\t2", "", blank("Quant.")},
        {"Prezzo", price, "12", 0, 2, "3 12", "", blank("Prezzo")},
        // At a caret before a text that the paste begins with.
        {"Prezzo", price, "12", 0, 0, "12 50", "", blank("Prezzo")},
        {"Quant.", quantity, "1", 0, 0, "1\t2", "", blank("Quant.")},
        // At a caret after a text that the paste begins with.
        {"Prezzo", price, "12", 2, 0, "12 50", "", blank("Prezzo")},
        // A program text past the limit: a paste that does not lengthen it is taken whole.
        {"Prezzo", price, "9999999999,00", 0, 2, "12\n", "1299999999,00", ""},
        {"Prezzo", price, "9999999999,00", 0, 0, "12\n", "", SharedMessage::PasteTooLong("Prezzo", "10 caratteri")},
        {"CAP", postcode, "00100", 0, 2, "0 0", "00100", ""},
        {"CAP", postcode, "00100", 0, 2, "1 2 3", "", SharedMessage::CodeTooLong("CAP", "5 caratteri")},
    };
}

} // namespace

// A paste is read as what was pasted, at the place it goes: the selection or caret the edit had, or
// the place of a drop or a middle-button click. It is never worked out from the text around it, so
// characters it shares with that text change nothing, whichever way it comes in.
TEST(EditRules, APasteIsReadExactlyWhicheverWayItComesIn)
{
    const struct {
        const char *name;
        WayIn way;
        bool atPlace;
    } ways[] = {
        {"context menu", contextMenuPaste, false},
        {"Ctrl+V", ctrlV, false},
        {"Shift+Insert", shiftInsert, false},
        {"drop", dropAtPlace, true},
    };
    ScriptedPlatform sp;
    CaptionedEdit field;
    ASSERT_TRUE(WaitActive(&field.window));
    QLabel *caption = field.caption;
    QLineEdit *edit = field.edit;
    for (const auto &way : ways)
        for (const ExactPaste &c : exactPastes()) {
            // A drop inserts at its place and leaves a selection elsewhere in the text.
            if (way.atPlace && c.length > 0)
                continue;
            SCOPED_TRACE(std::string(way.name) + ": " + c.pasted.toStdString() + " into " + c.before.toStdString() +
                         " at " + std::to_string(c.start));
            caption->setText(QString::fromUtf8(c.caption) + ":");
            ApplyEditRules(edit, c.rules);
            edit->setText(c.before);
            edit->setFocus();
            edit->setSelection(c.start, c.length);
            sp.clear();
            way.way(*edit, c.pasted, c.start);
            EXPECT_EQ(edit->text(), c.after.isEmpty() ? c.before : c.after);
            EXPECT_EQ(sp.messages(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
            EXPECT_EQ(QApplication::focusWidget(), edit);
            if (!c.warning.isEmpty() && c.length > 0) {
                EXPECT_EQ(edit->selectedText(), c.before.mid(c.start, c.length));
            }
        }
}

// The middle button pastes the selection clipboard where it is clicked, read as the other ways are.
TEST(EditRules, AMiddleButtonPasteIsReadExactly)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection clipboard, which the middle button pastes";
    ScriptedPlatform sp;
    QWidget window;
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(0, 0, 300, 24);
    window.show();
    ASSERT_TRUE(WaitActive(&window));
    for (const ExactPaste &c : exactPastes()) {
        if (c.length > 0)
            continue;
        SCOPED_TRACE(c.pasted.toStdString() + " into " + c.before.toStdString() + " at " + std::to_string(c.start));
        edit->setAccessibleName(QString::fromUtf8(c.caption));
        ApplyEditRules(edit, c.rules);
        edit->setText(c.before);
        edit->setFocus();
        sp.clear();
        middleButton(*edit, c.pasted, c.start);
        EXPECT_EQ(edit->text(), c.after.isEmpty() ? c.before : c.after);
        EXPECT_EQ(sp.messages(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    }
}

// A paste is an undo step of its own, whichever way it comes in and whether or not the casing rule
// rewrites it: undo, by Ctrl+Z or the context menu, gives back the text typed before it, and undo
// again takes back that typing, as QLineEdit's own undo does. The typing is cased as it goes, in its
// own undo step.
TEST(EditRules, APasteIsAnUndoStepOfItsOwn)
{
    const EditRules note{.maxLength = 50};
    const EditRules taxCode{.maxLength = 16, .kind = EditRules::Kind::Code, .casing = {EditRules::Case::UpperTrim}};
    const EditRules iban{.maxLength = 27, .kind = EditRules::Kind::Code, .casing = {EditRules::Case::UpperTrim}};
    const EditRules postcode{
        .maxLength = 5, .kind = EditRules::Kind::Code, .casing = {EditRules::Case::Upper, EditRules::AtKeyRelease}};
    const struct {
        const char *what;
        EditRules rules;
        QString typed;
        QString shown; // what typing shows
        QString pasted;
        QString after;
    } edits[] = {
        {"a text", note, "Via Roma", "Via Roma", " 3", "Via Roma 3"},
        {"a tax code pasted in lower case", taxCode, "RSSMRA", "RSSMRA", "80a01 h501u", "RSSMRA80A01H501U"},
        {"a tax code typed in lower case", taxCode, "rssmra", "RSSMRA", "80A01H501U", "RSSMRA80A01H501U"},
        {"an IBAN", iban, "it60", "IT60", "x054 2811 1010 0000 0123 456", "IT60X0542811101000000123456"},
        {"a postcode typed in lower case, cased as each key is released", postcode, "sw", "SW", "12", "SW12"},
    };
    struct Way {
        const char *name;
        WayIn way;
    };
    std::vector<Way> ways{{"Ctrl+V", ctrlV}, {"Shift+Insert", shiftInsert}, {"the menu's paste", contextMenuPaste}};
    if (QGuiApplication::clipboard()->supportsSelection())
        ways.push_back({"the middle button", middleButton});
    const struct {
        const char *name;
        void (*undo)(QLineEdit &edit);
    } undos[] = {
        {"Ctrl+Z", [](QLineEdit &edit) { QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier); }},
        {"the menu's undo", [](QLineEdit &edit) { ContextMenuCommand(edit, "&Undo"); }},
    };
    ScriptedPlatform sp;
    CaptionedEdit field;
    ASSERT_TRUE(WaitActive(&field.window));
    QLineEdit *edit = field.edit;
    for (const Way &way : ways)
        for (const auto &undo : undos)
            for (const auto &c : edits) {
                SCOPED_TRACE(std::string(c.what) + ", " + way.name + ", " + undo.name);
                ApplyEditRules(edit, c.rules);
                edit->setText(QString());
                edit->setFocus();
                QTest::keyClicks(edit, c.typed);
                ASSERT_EQ(edit->text(), c.shown);
                way.way(*edit, c.pasted, int(edit->text().size()));
                EXPECT_EQ(edit->text(), c.after);
                undo.undo(*edit);
                EXPECT_EQ(edit->text(), c.shown);
                undo.undo(*edit);
                EXPECT_EQ(edit->text(), QString());
                EXPECT_TRUE(sp.messages().isEmpty());
            }

    // The typing after a paste is a step of its own, cased as it goes or as each key is released; a
    // paste into a text emptied by a deletion takes back only itself.
    const struct {
        const char *what;
        EditRules rules;
        QString typed;
        QString pasted;
        QString typedAfter;
        QString shown;
        QStringList undone; // at each Ctrl+Z
    } typingAfter[] = {
        {"a text", note, "Sig.", " Rossi", " Mario", "Sig. Rossi Mario", {"Sig. Rossi", "Sig.", ""}},
        {"a postcode", postcode, "1", "sw", "1a", "1SW1A", {"1SW", "1", ""}},
    };
    for (const auto &c : typingAfter) {
        SCOPED_TRACE(c.what);
        ApplyEditRules(edit, c.rules);
        edit->setText(QString());
        QTest::keyClicks(edit, c.typed);
        ctrlV(*edit, c.pasted, 0);
        QTest::keyClicks(edit, c.typedAfter);
        EXPECT_EQ(edit->text(), c.shown);
        for (const QString &undone : c.undone) {
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), undone);
        }
    }
    // A postcode pasted in lower case from the menu is cased as the next key is released, in place and
    // with the caret where it was: undo still takes back the casing, then the paste, and redo puts them
    // back. The release of the undo and redo keys (Ctrl's too) cases nothing, or the text undone would
    // be cased again at once and Ctrl+Z could never get past it.
    const struct {
        const char *name;
        void (*redo)(QLineEdit &edit);
    } redos[] = {
        {"Ctrl+Shift+Z",
         [](QLineEdit &edit) { QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"the menu's redo", [](QLineEdit &edit) { ContextMenuCommand(edit, "&Redo"); }},
    };
    for (size_t i = 0; i < std::size(undos); ++i) {
        SCOPED_TRACE(std::string("a postcode pasted in lower case, ") + undos[i].name + ", " + redos[i].name);
        ApplyEditRules(edit, postcode);
        edit->setText("1");
        edit->end(false);
        contextMenuPaste(*edit, "sw", 0);
        ASSERT_EQ(edit->text(), "1sw");
        QTest::keyClick(edit, Qt::Key_Left);
        EXPECT_EQ(edit->text(), "1SW");
        EXPECT_EQ(edit->cursorPosition(), 2);
        for (const QString &undone : QStringList{"1sw", "1"}) {
            undos[i].undo(*edit);
            EXPECT_EQ(edit->text(), undone);
        }
        for (const QString &redone : QStringList{"1sw", "1SW"}) {
            redos[i].redo(*edit);
            EXPECT_EQ(edit->text(), redone);
        }
        // Any other key released cases again.
        ContextMenuCommand(*edit, "&Undo");
        ASSERT_EQ(edit->text(), "1sw");
        QTest::keyClick(edit, Qt::Key_End);
        EXPECT_EQ(edit->text(), "1SW");
    }
    ApplyEditRules(edit, note);
    edit->setText(QString());
    QTest::keyClicks(edit, "Bianchi");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    ctrlV(*edit, "Rossi", 0);
    EXPECT_EQ(edit->text(), "Rossi");
    for (const QString &undone : QStringList{"", "Bianchi"}) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), undone);
    }
}

// What a paste replaces is the selection or caret of its own moment: a paste that the rules rewrote
// (a line break over a whole text, which leaves nothing), then a text the program set, leave nothing
// behind that a later paste is read against.
TEST(EditRules, APasteAfterARewrittenPasteIsReadAtItsOwnPlace)
{
    QString second;
    for (int i = 0; second.size() < 245; ++i)
        second += QString::number(i % 10);
    const struct {
        const char *what;
        EditRules rules;
        QString first;  // wholly selected when the line break is pasted
        QString second; // set by the program after it, the caret at its start
        QString pasted;
        QString after;
    } cases[] = {
        {"a text cut to its room", {.maxLength = 250}, QString(245, u'a'), second, "XYZABCDEFG", "XYZAB" + second},
        {"a code", {.maxLength = 16, .kind = EditRules::Kind::Code}, "RSSMRA", "AB-12.CD", "XY", "XYAB-12.CD"},
    };
    ScriptedPlatform sp;
    CaptionedEdit field;
    ASSERT_TRUE(WaitActive(&field.window));
    QLineEdit *edit = field.edit;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ApplyEditRules(edit, c.rules);
        edit->setFocus();
        edit->setText(c.first);
        edit->selectAll();
        ctrlV(*edit, "\n", 0);
        EXPECT_EQ(edit->text(), "");
        edit->setText(c.second);
        ASSERT_EQ(edit->cursorPosition(), 0);
        ctrlV(*edit, c.pasted, 0);
        EXPECT_EQ(edit->text(), c.after);
        EXPECT_TRUE(sp.messages().isEmpty());
    }
}

namespace {

// Text committed by an input method, replacing `length` characters from `from` (counted from the
// caret) as well as the selection.
void commitText(QLineEdit &edit, const QString &text, int from = 0, int length = 0)
{
    QInputMethodEvent commit;
    commit.setCommitString(text, from, length);
    QApplication::sendEvent(&edit, &commit);
}

} // namespace

// An input method's commit (a composed character, an on-screen or handwriting keyboard, dictation) is
// typing: its characters are read as the keys they stand for, over the selection of its moment, at
// its caret, or over the range the commit replaces. A blank it types stays, at the end of the text
// too; what the edit's keys would swallow (a character a number edit does not take, what passes the
// length) is swallowed without a word, as the key is; the casing rule cases it as it goes.
TEST(EditRules, AnInputMethodCommitIsTyping)
{
    const EditRules price{.maxLength = 10, .kind = EditRules::Kind::Amount, .loneComma = LoneComma::Zero};
    const EditRules note{.maxLength = 20};
    const EditRules taxCode{.maxLength = 16, .kind = EditRules::Kind::Code, .casing = {EditRules::Case::UpperTrim}};
    const struct {
        const char *caption;
        EditRules rules;
        QString before;
        int start, length; // the selection, or the caret
        QStringList commits;
        int replaceFrom, replaceLength; // of the first commit
        QString after;
    } cases[] = {
        {"Note", note, "", 0, 0, {"Rossi ", "Mario"}, 0, 0, "Rossi Mario"},
        {"Note", note, "", 0, 0, {"Via", " ", "Roma", " ", "3"}, 0, 0, "Via Roma 3"},
        {"Note", note, "Rossi", 5, 0, {" Mario "}, 0, 0, "Rossi Mario "},
        {"Note", note, "Rossi Maro", 10, 0, {"Mario"}, -4, 4, "Rossi Mario"},
        {"Note", note, "Rossi", 5, 0, {"\nMario"}, 0, 0, "Rossi Mario"},
        {"Prezzo", price, "12", 2, 0, {QString::fromUtf8("\u00e9")}, 0, 0, "12"},
        {"Prezzo", price, "12", 0, 2, {QString::fromUtf8("\u00bd")}, 0, 0, "12"},
        {"Prezzo", price, "12", 0, 2, {"12 50"}, 0, 0, "1250"},
        {"Prezzo", price, "12", 2, 0, {"5.0"}, 0, 0, "1250"},
        {"Prezzo", price, "12", 0, 2, {"7,5"}, 0, 0, "7,5"},
        {"Prezzo", price, "12", 2, 0, {",50"}, 0, 0, "12,50"},
        {"Prezzo", price, "99999", 5, 0, {"123456"}, 0, 0, "9999912345"},
        {"Codice fiscale", taxCode, "", 0, 0, {"rss mra 80a01 h501u"}, 0, 0, "RSSMRA80A01H501U"},
        // Never half of a character beyond the first plane.
        {"Note", {.maxLength = 6}, "Rossi", 5, 0, {QString::fromUtf8("\U0001F600")}, 0, 0, "Rossi"},
        {"Note",
         {.maxLength = 7},
         "Rossi",
         5,
         0,
         {QString::fromUtf8("\U0001F600")},
         0,
         0,
         QString::fromUtf8("Rossi\U0001F600")},
    };
    ScriptedPlatform sp;
    CaptionedEdit field;
    ASSERT_TRUE(WaitActive(&field.window));
    QLabel *caption = field.caption;
    QLineEdit *edit = field.edit;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.commits.join(u'|').toStdString() + " into " + c.before.toStdString() + " at " +
                     std::to_string(c.start));
        caption->setText(QString::fromUtf8(c.caption) + ":");
        ApplyEditRules(edit, c.rules);
        edit->setText(c.before);
        edit->setFocus();
        edit->setSelection(c.start, c.length);
        sp.clear();
        for (qsizetype i = 0; i < c.commits.size(); ++i)
            commitText(*edit, c.commits[i], i == 0 ? c.replaceFrom : 0, i == 0 ? c.replaceLength : 0);
        EXPECT_EQ(edit->text(), c.after);
        EXPECT_TRUE(sp.messages().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), edit);
        if (c.after == c.before && c.length > 0) {
            EXPECT_EQ(edit->selectedText(), c.before.mid(c.start, c.length));
        }
    }

    // The key call runs for every key a commit stands for, swallowed ones included.
    int keys = 0;
    EditRules counted = price;
    counted.onKey = [&keys] { ++keys; };
    ApplyEditRules(edit, counted);
    edit->setText(QString());
    commitText(*edit, "1 2");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(keys, 3);

    // What the input method is still composing is no change; its commit is, at the caret.
    ApplyEditRules(edit, price);
    edit->setText("12");
    edit->setCursorPosition(2);
    sp.clear();
    QInputMethodEvent composing(",5", {});
    QApplication::sendEvent(edit, &composing);
    EXPECT_EQ(edit->text(), "12");
    commitText(*edit, ",5");
    EXPECT_EQ(edit->text(), "12,5");
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_TRUE(sp.messages().isEmpty());
}

// A code box takes the keys and the input method's text for its line edit and hands them on past the
// edit's own event filters: a paste or a commit there is taken by the edit's rules all the same.
TEST(EditRules, AComboBoxsPasteAndCommitAreTakenByItsEditsRules)
{
    ScriptedPlatform sp;
    QWidget window;
    auto *box = new QComboBox(&window);
    MakeCodeCombo(box, {"MI", "RM"}, 2);
    window.show();
    ASSERT_TRUE(WaitActive(&window));
    box->setFocus();
    QGuiApplication::clipboard()->setText("\n mi x");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), "MI");
    box->setEditText(QString());
    QInputMethodEvent commit;
    commit.setCommitString(" rm x ");
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->currentText(), "RM");
    EXPECT_TRUE(sp.messages().isEmpty());
}

// The mouse going into a number edit holding the zero its card wrote (a click, a second click or a
// double-click, wherever it falls, or a drag over it) selects the whole zero, and hands nothing to the
// selection clipboard. A number dropped, or pasted with the middle button, onto such a zero replaces
// it as the first key does; onto any other text it goes where it falls.
TEST(EditRules, AWrittenZeroIsReplacedWhicheverWayAValueComesIn)
{
    ScriptedPlatform sp;
    CaptionedEdit field;
    auto *other = new QLineEdit(&field.window);
    other->setGeometry(0, 60, 300, 24);
    other->show();
    ASSERT_TRUE(WaitActive(&field.window));
    QLineEdit *edit = field.edit;
    ApplyEditRules(edit, {.maxLength = 10, .kind = EditRules::Kind::Amount});
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const MouseWayIn &way : MouseWaysIn()) {
        edit->setText("0,00");
        other->setFocus();
        if (selection)
            QGuiApplication::clipboard()->setText("prima", QClipboard::Selection);
        way.go(edit);
        EXPECT_EQ(edit->selectedText(), "0,00") << way.name;
        if (selection) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), "prima") << way.name;
        }
    }

    struct Way {
        const char *name;
        WayIn way;
    };
    std::vector<Way> ways{{"drop", dropAtPlace}};
    if (selection)
        ways.push_back({"middle button", middleButton});
    const struct {
        const char *before;
        const char *after;
    } cases[] = {{"0,00", "35"}, {"0", "35"}, {"12,5", "12,535"}};
    for (const Way &way : ways)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(way.name) + " onto " + c.before);
            edit->setText(c.before);
            other->setFocus();
            sp.clear();
            way.way(*edit, "35", int(QString(c.before).size()));
            EXPECT_EQ(edit->text(), c.after);
            EXPECT_TRUE(sp.messages().isEmpty());
        }
}

// A zero the user typed, or left by deleting, is the user's own: a click puts the caret where it falls,
// as in any other number, so that the typing goes on there. A zero that undo gives back as the card
// wrote it is the card's again.
TEST(EditRules, AZeroTheUserTypedTakesTheCaretWhereTheClickFalls)
{
    ScriptedPlatform sp;
    CaptionedEdit field;
    ASSERT_TRUE(WaitActive(&field.window));
    QLineEdit *edit = field.edit;
    const struct {
        const char *what;
        EditRules rules;
        void (*change)(QLineEdit &edit); // made on the card's zero, selected
        QString clicked;                 // the text the click at the right end falls on
        QString after;                   // once "7" is typed after the click
    } cases[] = {
        {"an amount typed",
         {.kind = EditRules::Kind::Amount},
         [](QLineEdit &e) { QTest::keyClicks(&e, "0,0"); },
         "0,0",
         "0,07"},
        {"a count typed and deleted back",
         {.kind = EditRules::Kind::Digits},
         [](QLineEdit &e) {
             QTest::keyClicks(&e, "50");
             QTest::keyClick(&e, Qt::Key_Left);
             QTest::keyClick(&e, Qt::Key_Backspace);
         },
         "0",
         "07"},
        {"an amount given back by undo",
         {.kind = EditRules::Kind::Amount},
         [](QLineEdit &e) {
             QTest::keyClicks(&e, "5");
             ContextMenuCommand(e, "&Undo");
         },
         "0,00",
         "7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ApplyEditRules(edit, c.rules);
        edit->setText(c.rules.kind == EditRules::Kind::Amount ? "0,00" : "0");
        edit->setFocus();
        edit->selectAll();
        c.change(*edit);
        ASSERT_EQ(edit->text(), c.clicked);
        QTest::mouseClick(edit, Qt::LeftButton, {}, {edit->width() - 3, edit->height() / 2});
        QTest::keyClicks(edit, "7");
        EXPECT_EQ(edit->text(), c.after);
    }
}

// A number the program set past the limit may still be edited by a paste that does not lengthen it.
TEST(EditRules, AProgramTextPastTheLimitTakesAPasteThatDoesNotLengthenIt)
{
    ScriptedPlatform sp;
    QLineEdit edit;
    ApplyEditRules(&edit, {.maxLength = 4, .kind = EditRules::Kind::Digits});
    edit.setText("123456");
    edit.setSelection(0, 2);
    paste(edit, "9");
    EXPECT_EQ(edit.text(), "93456");
    EXPECT_TRUE(sp.messages().isEmpty());
}

// What a number paste must leave is a number: the paste is judged with the text around it.
TEST(EditRules, ANumberPasteIsJudgedWithTheTextAroundIt)
{
    ScriptedPlatform sp;
    QWidget window;
    auto *edit = new QLineEdit(&window);
    edit->setAccessibleName("Prezzo");
    window.show();
    ASSERT_TRUE(WaitActive(&window));
    ApplyEditRules(edit, {.maxLength = 10, .kind = EditRules::Kind::Amount});
    const struct {
        QString before;
        int caret;
        QString pasted;
        QString after; // empty: refused
    } cases[] = {
        {"12", 2, ",50", "12,50"}, {"12,5", 4, ",0", ""}, {"12,5", 0, "3,", ""},
        {"12,5", 0, "3", "312,5"}, {",", 1, "5", ",5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " + " + c.pasted.toStdString());
        edit->setText(c.before);
        edit->setFocus();
        edit->setCursorPosition(c.caret);
        sp.clear();
        paste(*edit, c.pasted);
        EXPECT_EQ(edit->text(), c.after.isEmpty() ? c.before : c.after);
        EXPECT_EQ(sp.messages(),
                  c.after.isEmpty() ? QStringList{SharedMessage::PasteNotANumber("Prezzo")} : QStringList());
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

// Ctrl+V reaches a code edit, which drops the blanks and hyphens that format the code.
TEST(EditRules, CtrlVIntoACodeEditDropsItsFormatting)
{
    QLineEdit edit;
    edit.show();
    ApplyEditRules(
        &edit, {.maxLength = 16, .kind = EditRules::Kind::AlphanumericCode, .casing = {EditRules::Case::UpperTrim}});
    edit.setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral(" rss mra-80a01 h501u\n"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("RSSMRA80A01H501U"));
    // Other combinations are still swallowed.
    QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("RSSMRA80A01H501U"));
}

// Typed blanks are the user's: a blank typed at the end stays until the next word.
TEST(EditRules, TypedBlanksAreKept)
{
    QLineEdit edit;
    edit.show();
    ApplyEditRules(&edit, {.maxLength = 20});
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral(" Rossi "));
    EXPECT_EQ(edit.text(), QStringLiteral(" Rossi "));
    QTest::keyClicks(&edit, QStringLiteral("Mario"));
    EXPECT_EQ(edit.text(), QStringLiteral(" Rossi Mario"));
}

// A text the program puts in an edit shows from its first character; typing keeps the caret where
// the user types.
TEST(EditRules, ProgramTextShowsFromItsFirstCharacter)
{
    for (bool ruled : {true, false}) {
        QLineEdit edit;
        edit.resize(60, 24);
        edit.show();
        if (ruled)
            ApplyEditRules(&edit, {.maxLength = 60});
        else
            ShowProgramTextFromStart(&edit);
        edit.setFocus();
        edit.setText(QStringLiteral("Clinica Veterinaria \"San Francesco\" & C."));
        EXPECT_EQ(edit.cursorPosition(), 0) << ruled;
        edit.end(false);
        QTest::keyClicks(&edit, QStringLiteral("xy"));
        EXPECT_EQ(edit.cursorPosition(), int(edit.text().size())) << ruled;
        EXPECT_TRUE(edit.text().endsWith(QStringLiteral("xy"))) << ruled;
    }
    // A change of the user's that the casing rule sets anew stays the user's: the caret stays with it.
    QLineEdit edit;
    edit.show();
    ApplyEditRules(&edit, upperTrim());
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("rssmra"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClicks(&edit, QStringLiteral(" "));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("RSS"));
    EXPECT_EQ(edit.cursorPosition(), 3);
}

// The numeric keypad's decimal key types the comma in an edit that takes it, whether the layout
// brings a point or a comma, and within the edit's length; the main keyboard's point stays
// swallowed there. Other edits take what the key brings.
TEST(EditRules, TheKeypadsDecimalKeyTypesTheCommaWhereTheEditTakesIt)
{
    const EditRules amount{.maxLength = 10, .kind = EditRules::Kind::Amount};
    const struct {
        const char *what;
        EditRules rules;
        const char *keypad; // keyed on the keypad
        const char *typed;  // then typed on the main keyboard
        const char *after;
    } cases[] = {
        {"a point from the keypad", amount, "35.50", "", "35,50"},
        {"a comma from the keypad", amount, "35,50", "", "35,50"},
        {"the main keyboard's point", amount, "", "1.250", "1250"},
        {"both keyboards", amount, "12", ".5", "125"},
        {"past the amount's length", {.maxLength = 3, .kind = EditRules::Kind::Amount}, "123.", "", "123"},
        {"a whole number", {.kind = EditRules::Kind::Digits}, "1.5", "", "15"},
        {"a text", {}, "1.5", "", "1.5"},
    };
    for (const auto &c : cases) {
        QLineEdit edit;
        edit.show();
        ApplyEditRules(&edit, c.rules);
        edit.setFocus();
        KeypadClicks(&edit, c.keypad);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.after) << c.what;
    }
}

TEST(EditRules, CtrlVOfALineBreakAndATabGivesBlanks)
{
    QLineEdit edit;
    edit.show();
    ApplyEditRules(&edit, limited(50));
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("Sig. "));
    QGuiApplication::clipboard()->setText(QStringLiteral("Rossi\nMario\tRoma"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("Sig. Rossi Mario Roma"));
    EXPECT_EQ(edit.cursorPosition(), 21);
    QTest::keyClicks(&edit, QStringLiteral("!"));
    EXPECT_EQ(edit.text(), QStringLiteral("Sig. Rossi Mario Roma!"));
}

TEST(EditRules, ProgramSetTextKeepsItsControlCharacters)
{
    QLineEdit edit;
    ApplyEditRules(&edit, limited(5));
    edit.setText(QStringLiteral("riga 1\nriga 2"));
    EXPECT_EQ(edit.text(), QStringLiteral("riga 1\nriga 2"));
    // Typing elsewhere in the text leaves the program's part alone.
    edit.setFocus();
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("iga 1\nriga 2"));
}

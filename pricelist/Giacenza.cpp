/*
 * A fixed-size dialog that raises or lowers a stock figure. The current stock and a quantity are
 * typed into two digit-filtered edits. "Calcola totale" writes their sum or difference into a
 * read-only total, and "Applica e chiudi" works that total out again and copies it into the
 * caller's target edit. The mode is not a flag: it is the text of the quantity's caption, which
 * must be AddCaption or SubtractCaption and is read back at each total. Figures are normalised
 * when focus moves on, and blanks become 0 in the total.
 */
#include "pricelist/Giacenza.h"
#include "common/ui/WindowHandle.h"

#include "common/Text.h"
#include "common/ui/EditRules.h"
#include "common/ui/Look.h"
#include "common/ui/PlacedLabel.h"
#include "common/ui/Widgets.h"
#include "pricelist/PriceListRecord.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <optional>

WindowHandle<TfrmGiacenza> frmGiacenza;

namespace {

// What every quantity edit starts with, and what a blank or unreadable figure becomes.
const QString Zero = QStringLiteral("0");
// An edit holding more than this many characters is emptied by the next key.
constexpr int LongestQuantity = 15;

// Every quantity edit sits in the right column (x 194, width 150), right-aligned in bold; only its
// top differs.
QLineEdit *quantityEdit(QWidget *parent, const char *name, int top)
{
    QLineEdit *e = MakeNamed<QLineEdit>(parent, QString::fromLatin1(name), Zero);
    e->setGeometry(194, top, 150, 34);
    e->setFont(Look::Verdana(12, true));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// A caption sits in the left column at its edit's top, as plain text so it is never read as
// markup.
QLabel *caption(QWidget *parent, const char *name, const QString &text, int top)
{
    QLabel *l = MakeNamed<QLabel>(parent, QString::fromLatin1(name), text);
    PlaceLabel(l, QRect(20, top, 170, 34));
    l->setFont(Look::Verdana(10, true));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Whitespace-only counts as blank, so "  " becomes "0" while " 5" is left as typed.
void blankToZero(QLineEdit *e)
{
    if (TrimText(e->text()).isEmpty())
        e->setText(Zero);
}

} // namespace

// Used both to label lblAggiunta and, in btnTotaleClick, to recognise the mode from that label's
// text.
QString TfrmGiacenza::AddCaption() { return QString::fromUtf8("Quantità da aggiungere:"); }
QString TfrmGiacenza::SubtractCaption() { return QString::fromUtf8("Quantità da sottrarre:"); }

TfrmGiacenza::TfrmGiacenza(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    MakeFixedWindow(this, 364, 339);
    SetGradientBackground(this, Look::Pale, Qt::white);

    lblGiacenza = caption(this, "lblGiacenza", QStringLiteral("Giacenza attuale:"), 30);
    txtGiacenza = quantityEdit(this, "txtGiacenza", 30);
    lblAggiunta = caption(this, "lblAggiunta", AddCaption(), 90);
    txtAggiunta = quantityEdit(this, "txtAggiunta", 90);
    // The captions name their edits in messages.
    lblGiacenza->setBuddy(txtGiacenza);
    lblAggiunta->setBuddy(txtAggiunta);
    btnTotale = MakeNamed<QPushButton>(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    btnTotale->setGeometry(194, 150, 150, 34);
    txtTotale = quantityEdit(this, "txtTotale", 210);
    // Only btnTotaleClick writes the total; it gets neither the digit filter nor this dialog's
    // event filter.
    txtTotale->setReadOnly(true);
    QPalette crimson = txtTotale->palette();
    crimson.setColor(QPalette::Text, Look::Crimson);
    txtTotale->setPalette(crimson);
    btnAggiorna = MakeNamed<QPushButton>(this, QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));
    btnAggiorna->setGeometry(194, 285, 150, 34);
    btnChiudi = MakeNamed<QPushButton>(this, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));
    btnChiudi->setGeometry(20, 285, 150, 34);

    // Only the two editable figures are filtered.
    for (QLineEdit *e : {txtGiacenza, txtAggiunta}) {
        DigitOnlyKeyFilter(e);
        // Installed after the digit filter, so it sees each key first.
        e->installEventFilter(this);
    }
    MakeEnterButtons({btnTotale, btnAggiorna, btnChiudi});
    // Tab follows the layout from top to bottom, read-only total included.
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

void TfrmGiacenza::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A show coming from the window system keeps the user's position and focus; only a show made
    // by the program recentres and focuses the stock.
    if (e->spontaneous())
        return;
    CenterWindow(this);
    txtGiacenza->setFocus(Qt::OtherFocusReason);
}

bool TfrmGiacenza::eventFilter(QObject *watched, QEvent *e)
{
    // Events of any other object go straight to the base.
    if (watched != txtGiacenza && watched != txtAggiunta)
        return QDialog::eventFilter(watched, e);
    auto *edit = static_cast<QLineEdit *>(watched);
    // Applied only when LeavesWithinWindow accepts the focus change: "2,6" becomes "3", "007"
    // becomes "7", and "abc" or blank becomes "0".
    if (e->type() == QEvent::FocusOut && LeavesWithinWindow(static_cast<QFocusEvent *>(e))) {
        // Leaving an edit leaves a whole number; a text that is not a number becomes 0.
        edit->setText(WholeQuantityText(edit->text()).value_or(Zero));
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Enter moves from stock to quantity and then to "Calcola totale". It is consumed, so
        // neither the digit filter nor the edit sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (edit == txtGiacenza)
                txtAggiunta->setFocus(Qt::TabFocusReason);
            else
                btnTotale->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Any other key but the editing ones first empties an edit grown past a quantity's length.
        if (key != Qt::Key_Backspace && key != Qt::Key_Delete && key != Qt::Key_Left && key != Qt::Key_Right &&
            !TrimText(edit->text()).isEmpty() && edit->text().size() > LongestQuantity)
            edit->clear();
    }
    // A key that was not consumed goes on to the digit filter and then the edit, so a key that has
    // just emptied an edit of 16 or more characters starts a new number.
    return QDialog::eventFilter(watched, e);
}

void TfrmGiacenza::btnTotaleClick()
{
    // Blanks become 0 first, so an empty quantity changes nothing and the total never stays blank.
    for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
        blankToZero(e);
    // The caption is trimmed before it is compared. With any other caption the button stops after
    // zero-filling.
    const QString mode = TrimText(lblAggiunta->text());
    const bool add = mode == AddCaption();
    if (!add && mode != SubtractCaption())
        return;
    // Exact, for example stock "12" and quantity "5" give "17" when adding and "7" when
    // subtracting; "2" minus "5" gives "-3".
    const std::optional<QString> total = StockTotalText(txtGiacenza->text(), txtAggiunta->text(), add);
    // An unreadable figure or an overflow resets all three edits to 0, so no partial result
    // remains.
    if (!total) {
        for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
            e->setText(Zero);
        return;
    }
    txtTotale->setText(*total);
}

void TfrmGiacenza::btnAggiornaClick()
{
    // The total is worked out again, so the stock written always matches what the dialog shows.
    btnTotaleClick();
    // With no target the dialog still closes as accepted, but writes nothing.
    if (target)
        target->setText(TrimText(txtTotale->text()));
    accept();
}

// Cancelling leaves the target as it was.
void TfrmGiacenza::btnChiudiClick() { reject(); }

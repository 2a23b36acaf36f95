/*
 * Checks payment card numbers in a dialog built on `CheckDialog`. `CheckCardNumber` runs the Luhn
 * check over the digits in the first 20 characters and returns 0 or the first digit minus 2.
 * `CardTypeName` turns that result, with the first two characters of the trimmed number, into a
 * card name from the `CardTypes` table. `btnControllaClick` combines the two into a verdict.
 * `Card` and `CardsIcon` paint the heading's icon.
 */
#include "owners/Carta.h"
#include "common/ui/WindowHandle.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <vector>

WindowHandle<TfrmCarta> frmCarta;

namespace {

// Rows are scanned in order and the first row matching both the result and the prefix wins. An
// empty prefix matches any number, so results 2, 3 and 4 are named by the result alone, while
// result 1 also needs one of the listed prefixes.
struct CardType {
    int result;         // of CheckCardNumber
    const char *prefix; // first two characters of the trimmed number; empty: any
    const char *name;
};
const CardType CardTypes[] = {
    {1, "30", "Diner's Club / Carte Blanche"},
    {1, "36", "Diner's Club / Carte Blanche"},
    {1, "38", "Diner's Club / Carte Blanche"},
    {1, "34", "American Express"},
    {1, "37", "American Express"},
    {1, "31", "JCB"},
    {1, "33", "JCB"},
    {1, "35", "JCB"},
    {2, "", "Visa"},
    {3, "", "MasterCard"},
    {4, "", "Discover"},
};

// Result of CheckCardNumber for a number beginning with 3.
constexpr int BeginsWithThree = 1;

using namespace CheckColors;

// One payment card with its stripe and chip, its top left corner at `at`.
void Card(QPainter &p, QPointF at, qreal w, const QColor &face)
{
    // The card's height is 0.63 of its width, and its corner radius is 8% of the width.
    const QRectF card(at, QSizeF(w, w * 0.63));
    p.setPen(QPen(Navy, 1.6));
    p.setBrush(face);
    p.drawRoundedRect(card, w * 0.08, w * 0.08);
    QPainterPath outline;
    outline.addRoundedRect(card, w * 0.08, w * 0.08);
    // The stripe is clipped to the rounded outline so it does not cover the corners; `restore`
    // removes the clip before the chip is drawn.
    p.save();
    p.setClipPath(outline);
    p.fillRect(QRectF(card.left(), card.top() + card.height() * 0.18, card.width(), card.height() * 0.16), Navy);
    p.restore();
    p.setPen(QPen(QColor(0x9c, 0x7a, 0x1c), 1));
    p.setBrush(QColor(0xf2, 0xc9, 0x4c));
    // The chip sits 10% of the width from the left and 46% of the height down, sized 18% by 13% of
    // the width.
    p.drawRoundedRect(QRectF(card.left() + w * 0.10, card.top() + card.height() * 0.46, w * 0.18, w * 0.13), 2, 2);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Four white dashes at 84% of the height, starting at 10%, 31%, 52% and 73% of the width, each
    // 15% wide.
    for (int i = 0; i < 4; ++i) {
        const qreal x = card.left() + w * (0.10 + 0.21 * i);
        p.drawLine(QPointF(x, card.bottom() - card.height() * 0.16),
                   QPointF(x + w * 0.15, card.bottom() - card.height() * 0.16));
    }
}

// The heading's icon: two payment cards, one over the other.
qreal CardsIcon(QPainter &p, qreal h)
{
    // The back card spans x 6 to 6+w, and the front card is shifted 0.32w right, ending at
    // 6+1.32w. The return value adds 16 to that. For example, h 40 gives w 42 and a return of
    // 77.44.
    const qreal w = h * 1.05;
    Card(p, QPointF(6, h * 0.08), w, Sky);
    Card(p, QPointF(6 + w * 0.32, h * 0.30), w, Blue);
    return 6 + w * 1.32 + 16;
}

} // namespace

// Non-digits are skipped, but they still use up the 20 characters. Leading blanks, letters and
// spaces therefore shorten the part of the number that is checked.
int CheckCardNumber(const QString &text)
{
    std::vector<int> digits;
    for (QChar c : LeftChars(text, 20))
        if (c >= u'0' && c <= u'9')
            digits.push_back(c.unicode() - u'0');
    // With no digit there is nothing to check, and 0 means invalid.
    if (digits.empty())
        return 0;

    // From the last digit but one back to the first, every second digit doubled.
    int sum = 0;
    bool doubled = true;
    // The check digit is skipped by starting at `rbegin() + 1`. Each doubled value above 9 loses
    // 9, which equals the sum of its two digits. For 79927398713 the other digits sum to 67, and
    // (10 - 7) % 10 gives 3, which matches the last digit.
    for (auto it = digits.rbegin() + 1; it != digits.rend(); ++it, doubled = !doubled) {
        int value = *it;
        if (doubled) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
    }
    // A single digit leaves the sum at 0, so only "0" passes, with a result of -2.
    if (digits.back() != (10 - sum % 10) % 10)
        return 0;
    // The result comes from the first digit kept, not the first character. For example, "4111 1111
    // 1111 1111" gives 4 - 2 = 2.
    return digits.front() - 2;
}

QString CardTypeName(int result, const QString &trimmed)
{
    // Prefixes are matched against the first two characters of the trimmed number, so a leading
    // blank does not hide the prefix.
    const QString firstTwo = LeftChars(trimmed, 2);
    for (const CardType &type : CardTypes)
        if (type.result == result && (!*type.prefix || firstTwo == QLatin1String(type.prefix)))
            return QString::fromLatin1(type.name);
    return QString();
}

// The dialog's edit takes up to 30 characters as a digit code, upper-cased and trimmed.
TfrmCarta::TfrmCarta(QWidget *parent)
    : CheckDialog(parent,
                  {QStringLiteral("frmCarta"),
                   QSize(519, 254),
                   QStringLiteral(" Controllo carta di credito"),
                   CardsIcon,
                   QStringLiteral("Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                   QStringLiteral("txtNumero"),
                   QStringLiteral("Carta di credito n."),
                   QString(),
                   {.maxLength = 30, .kind = EditRules::Kind::DigitCode, .casing = {EditRules::Case::UpperTrim}},
                   false})
{
    // Keeps the base dialog's edit as `txtNumero`, the member the slot and `OpenCardCheck` use.
    txtNumero = edit;
}

void TfrmCarta::btnControllaClick()
{
    // An empty trimmed text gives a warning and a retry instead of a check.
    const QString number = TrimText(txtNumero->text());
    if (number.isEmpty()) {
        warnAndRetry(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
        return;
    }
    // Leading blanks count as positions of the check, so it reads the edit's own text.
    const int result = CheckCardNumber(txtNumero->text());
    // For example, "3912…" passes the check with result 1 but matches no "39" row. `type` stays
    // empty and the second branch reports an unknown type.
    const QString type = CardTypeName(result, number);
    const QString valid =
        QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.\r\n\r\n");
    if (!type.isEmpty())
        giveVerdict(NoticeKind::Information, valid + QStringLiteral("La carta di credito è del tipo ") + type + u'.');
    else if (result == BeginsWithThree)
        // The check digit is right but the first two characters name no type of card.
        giveVerdict(NoticeKind::Information,
                    valid + QStringLiteral("Non è possibile stabilire il tipo di carta di credito."));
    else
        giveVerdict(
            NoticeKind::Warning,
            QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
}

void OpenCardCheck(QWidget *owner, const QString &fieldText)
{
    // The member pointer tells `CheckDialogCall` which edit receives the owner field's text.
    CheckDialogCall(owner, &TfrmCarta::txtNumero, fieldText);
}

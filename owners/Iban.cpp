/*
 * Checks IBANs. IbanLettersToDigits and IbanMod97 turn the text into digits and compute its
 * remainder modulo 97, and CheckIban passes only a remainder of 1. TfrmIban is a CheckDialog
 * configured with a bank icon and an upper-case code edit limited to 27 characters. Its check
 * handler rejects any trimmed text whose length is not 27, and otherwise gives a valid or wrong
 * verdict from CheckIban. OpenIbanCheck opens the dialog through CheckDialogCall with the field's
 * text.
 */
#include "owners/Iban.h"
#include "common/ui/WindowHandle.h"

#include <QLineEdit>
#include <QPainter>

WindowHandle<TfrmIban> frmIban;

namespace {

// The length of an Italian IBAN, the only length the dialog checks.
constexpr int IbanLength = 27;

using namespace CheckColors;

// The heading's icon: a bank, a pediment on columns over a plinth.
qreal BankIcon(QPainter &p, qreal h)
{
    // Everything is scaled from the height h. With h = 40 the icon is 44 wide, and the function
    // returns 6 + 44 + 18 = 68: the x just right of the icon plus an 18-pixel gap.
    const qreal left = 6, w = h * 1.1;
    p.setPen(QPen(Navy, 1.6));
    p.setBrush(Blue);
    const QPointF roof[3] = {QPointF(left, h * 0.34), QPointF(left + w / 2, h * 0.06), QPointF(left + w, h * 0.34)};
    p.drawPolygon(roof, 3);
    p.setBrush(Sky);
    p.drawRect(QRectF(left + w * 0.04, h * 0.34, w * 0.92, h * 0.08));
    p.setBrush(Pale);
    const int columns = 4;
    // Each of the four columns is half a gap wide. The columns therefore run from 0.12w to about
    // 0.855w, under the roof.
    const qreal gap = w * 0.84 / columns;
    for (int i = 0; i < columns; ++i)
        p.drawRect(QRectF(left + w * 0.12 + gap * i, h * 0.44, gap * 0.5, h * 0.34));
    p.setBrush(Blue);
    p.drawRect(QRectF(left, h * 0.80, w, h * 0.12));
    return left + w + 18;
}

} // namespace

QString IbanLettersToDigits(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        // Each letter becomes two digits, hence the doubled reserve: "IT60" gives "182960".
        if (c >= u'A' && c <= u'Z')
            out += QString::number(c.unicode() - u'A' + 10);
        else
            out += c;
    }
    return out;
}

int IbanMod97(const QString &text)
{
    QString iban = UpperText(text);
    // Only the first occurrence of "IBAN" is deleted, and this happens after upper-casing, so a
    // lower-case prefix is removed too.
    const qsizetype at = iban.indexOf(QLatin1String("IBAN"));
    if (at >= 0)
        iban.remove(at, 4);
    // Moving the first four characters to the end puts them last in the number. A text shorter
    // than four characters is moved as a whole.
    const QString digits = IbanLettersToDigits(iban.mid(4) + iban.left(4));
    // Digit by digit with the remainder, so no number grows with the text.
    int remainder = 0;
    for (QChar c : digits) {
        // Any character that is left and is not a digit ends the check with 0. CheckIban reads
        // that as a failure, since only 1 passes.
        if (c < u'0' || c > u'9')
            return 0;
        // The remainder stays below 97, so the int never overflows. For "1234" it runs 1, 12, 26,
        // 70.
        remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
    }
    return remainder;
}

bool CheckIban(const QString &text)
{
    QString compact = text;
    // Only blanks are dropped here. Any other separator reaches IbanMod97 and makes it return 0.
    compact.remove(u' ');
    return IbanMod97(compact) == 1;
}

TfrmIban::TfrmIban(QWidget *parent)
    : CheckDialog(parent,
                  {QStringLiteral("frmIban"),
                   QSize(608, 270),
                   QStringLiteral(" Controllo IBAN"),
                   BankIcon,
                   QStringLiteral("Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                   QStringLiteral("txtIban"),
                   QStringLiteral("IBAN"),
                   QString(),
                   {.maxLength = IbanLength, .kind = EditRules::Kind::Code, .casing = {EditRules::Case::UpperTrim}},
                   false})
{
    // edit is the base's edit, built from the spec above. It is kept under this name so that
    // OpenIbanCheck can target it by member pointer.
    txtIban = edit;
}

void TfrmIban::btnControllaClick()
{
    const QString iban = TrimText(txtIban->text());
    // warnAndRetry leaves the dialog open for another try, and a wrong length never reaches the
    // checksum.
    if (iban.size() != IbanLength) {
        warnAndRetry(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    if (CheckIban(iban))
        giveVerdict(NoticeKind::Information, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        giveVerdict(NoticeKind::Warning, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

void OpenIbanCheck(QWidget *owner, const QString &fieldText) { CheckDialogCall(owner, &TfrmIban::txtIban, fieldText); }

// The pieces that the Italian certificate printouts share.
#include "certificates/CertificatePrintObjects.h"

namespace {

// Each Row yields two objects: a caption, named `caption`, printing `captionWords`, and a value,
// named `value`, printing `valueText`. The value texts are "{...}" references, which PrintText
// composes from the card's edits.
struct Row {
    const char *caption, *captionWords, *value, *valueText;
};

void rows(std::vector<PageObject> &to, const PrintRowGeometry &g, const Row *first, const Row *last, double top)
{
    // Covers the half-open range [first, last), so an empty range adds nothing. With pitch 5 and
    // top 40, the rows stand at 40, 45, 50 and so on.
    for (const Row *r = first; r != last; ++r, top += g.pitch) {
        // Caption and value share the row's top. Both are 4.6 mm high at 9 points, in the
        // geometry's two columns.
        to.push_back(PrintText(r->caption, QRectF(g.captionLeft, top, g.captionWidth, 4.6), 9, PageStyle::Plain,
                               r->captionWords));
        to.push_back(
            PrintText(r->value, QRectF(g.valueLeft, top, g.valueWidth, 4.6), 9, PageStyle::Plain, r->valueText));
    }
}

} // namespace

void PrintHead(std::vector<PageObject> &to, const char *numberWords, double top, double bandTop, const char *title)
{
    // The text at `numberWords` must hold "{txtNum}" to print the number. The date text is
    // right-aligned so it ends at 197.8 mm.
    to.push_back(PrintText("txtNum", QRectF(12.0, top, 108.0, 4.2), 9, PageStyle::Plain, numberWords));
    to.push_back(PrintText("txtData", QRectF(122.8, top, 75.0, 4.2), 9, PageStyle::Plain | PageStyle::Right,
                           "{txtLuogo}, {txtData}"));
    to.push_back(PrintBand("Shape1", QRectF(11.2, bandTop, 187.8, 8.0), PrintPalette::Beige));
    // The title is inset 0.5 mm on each side. Its top is 1.2 mm down, and 1.2 + 5.6 + 1.2 = 8.0,
    // so it sits vertically centred in the band.
    to.push_back(
        PrintText("Memo1", QRectF(11.7, bandTop + 1.2, 186.8, 5.6), 14, PageStyle::Bold | PageStyle::Centre, title));
}

void PrintAnimalRows(std::vector<PageObject> &to, const PrintRowGeometry &g, double top)
{
    // The table is static because all its entries are fixed: eleven rows, ending with the
    // distinguishing marks.
    static const Row animal[] = {
        {"Memo6", "Nome dell'animale:", "txtNomeAni", "{txtNomeAni}"},
        {"Memo7", "Specie:", "txtSpecie", "{txtSpecie}"},
        {"Memo10", "Razza:", "txtRazza", "{txtRazza}"},
        {"Memo12", "Sesso:", "txtSessoAni", "{txtSessoAni}"},
        {"Memo14", "Data di nascita:", "txtDataNascAni", "{txtDataNascAni}"},
        {"Memo16", "Taglia:", "txtTaglia", "{txtTaglia}"},
        {"Memo18", "Pelo:", "txtPelo", "{txtPelo}"},
        {"Memo20", "Colore mantello:", "txtMantello", "{txtMantello}"},
        {"Memo22", "Codice microchip:", "txtMicrochip", "{txtMicrochip}"},
        {"Memo24", "Tatuaggio:", "txtTatuaggio", "{txtTatuaggio}"},
        {"txtSegn", "Segni particolari:", "txtSegni", "{txtSegni}"},
    };
    rows(to, g, std::begin(animal), std::end(animal), top);
}

void PrintOwnerRows(std::vector<PageObject> &to, const PrintRowGeometry &g, double top, const char *nameCaption)
{
    // This table is local rather than static, since its first caption comes from the caller. The
    // city row composes two edits, separated by two spaces.
    const Row owner[] = {
        {"Memo28", nameCaption, "txtProprietario", "{txtProprietario}"},
        {"Memo30", "Sesso:", "txtSesso", "{txtSesso}"},
        {"Memo32", "Data di nascita:", "txtDataNasc", "{txtDataNasc}"},
        {"Memo34", "Luogo di nascita:", "txtComuneNasc", "{txtComuneNasc}"},
        {"Memo36", "Codice fiscale:", "txtCodFisc", "{txtCodFisc}"},
        {"Memo38", "Indirizzo di residenza:", "txtIndirizzoRes", "{txtindirizzoRes}"},
        {"Memo40", "CAP:", "txtCapRes", "{txtCapRes}"},
        {"Memo42", "Città:", "txtComuneRes", "{txtComuneRes}  {txtProvRes}"},
        {"Memo44", "Telefono:", "txtRecapito", "{txtRecapito}"},
    };
    rows(to, g, std::begin(owner), std::end(owner), top);
}

void PrintAnimalAndOwnerRows(std::vector<PageObject> &to, const PrintRowGeometry &g)
{
    // Objects are appended in this order. The rule runs from 18 to 192 mm at `g.ruleAt`, between
    // the two groups of rows.
    PrintAnimalRows(to, g, g.animalTop);
    to.push_back(PageLine("Line5", QRectF(QPointF(18.0, g.ruleAt), QPointF(192.0, g.ruleAt))));
    PrintOwnerRows(to, g, g.ownerTop, "Nome del proprietario:");
}

void PrintVetSignature(std::vector<PageObject> &to, const char *statementName, double statementTop, double captionTop,
                       double lineAt, double nameTop)
{
    constexpr int centre = PageStyle::Centre;
    // The statement is printed on the left, opposite the vet's signature block.
    to.push_back(PrintText(statementName, QRectF(16.0, statementTop, 100.0, 4.0), 8, PageStyle::Plain,
                           "Si rilascia il presente certificato per gli usi consentiti dalla Legge."));
    to.push_back(PrintText("Memo8", QRectF(121.0, captionTop, 73.0, 4.0), 8, PageStyle::Plain | centre,
                           "FIRMA DEL VETERINARIO"));
    // The signature rule spans the same 121 to 194 mm as the caption and the name boxes, which are
    // 73 mm wide.
    to.push_back(PageLine("Line11", QRectF(QPointF(121.0, lineAt), QPointF(194.0, lineAt))));
    to.push_back(PrintText("txtVeterinario", QRectF(121.0, nameTop, 73.0, 5.0), 8, PageStyle::Plain | centre,
                           "Dr. {txtVeterinario}"));
}

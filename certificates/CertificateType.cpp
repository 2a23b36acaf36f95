/*
 * Supplies the building blocks that the certificate type declarations share: the name of an edit's
 * control, two modifiers that return an altered copy of an edit, the six practice-header keys, the
 * bands of the header, issue, owner and animal, and Save's required-field warnings. The band
 * functions return a fresh value on each call, so a type can take them whole or adjust its own
 * copy. PracticeBands stacks these bands with the type's own band last. PracticeRequired and
 * InvalidDateMessage put the document's name after an Italian article chosen by its first letter.
 */
#include "certificates/CertificateType.h"

QString CertificateEditName(const CertificateEdit &edit)
{
    // A `control` set on the edit overrides the built name. Field "Num" gives "txtNum", while the
    // owner's street, declared with control "txtindirizzoRes", keeps that spelling.
    return edit.control ? QString::fromLatin1(edit.control) : QStringLiteral("txt") + QLatin1String(edit.field);
}

// The edit is taken and returned by value, so it can wrap a designated-initializer edit inline, as
// the band declarations do.
CertificateEdit Centred(CertificateEdit edit)
{
    edit.alignment = Qt::AlignCenter;
    return edit;
}

CertificateEdit CaptionNumbered(CertificateEdit edit, int number)
{
    // The number is padded to three digits with zeros: 8 gives "lblCampo008".
    edit.captionName = QStringLiteral("lblCampo%1").arg(number, 3, 10, QLatin1Char('0'));
    return edit;
}

namespace {

using In = CertificateInput;
using Cmd = CertificateEditCommand;
using Band = CertificateBandKind;

// Fields of the owner and the animal start right of the band's icon; a caption reaches 40 pixels
// past its edit, so the last edit of a row ends 40 pixels before the band's edge (992).
constexpr int L = 72;

} // namespace

QList<HeaderKey> PracticeHeaderKeys()
{
    // Each pair reads a settings key of the practice header into the edit of its field; for
    // example, "Denominazione" fills Studio.
    return {{"Denominazione", "Studio"}, {"Rigo 2", "IntRigo02"}, {"Rigo 3", "IntRigo03"},
            {"Rigo 4", "IntRigo04"},     {"Luogo", "Luogo"},      {"Veterinario", "Veterinario"}};
}

CertificateBand PracticeHeaderBand()
{
    // Worked from L: the last edit starts at 72 + 692 = 764 and is 188 wide, so it ends at 952, 40
    // pixels short of 992 as the caption rule requires.
    return {Band::Header,
            60,
            {{.field = "Studio", .caption = "Studio Veterinario:", .x = L, .row = 0, .width = 220},
             {.field = "IntRigo02", .caption = "Intestazione (rigo 2):", .x = L + 228, .row = 0, .width = 224},
             {.field = "IntRigo03", .caption = "Intestazione (rigo 3):", .x = L + 460, .row = 0, .width = 224},
             {.field = "IntRigo04", .caption = "Intestazione (rigo 4):", .x = L + 692, .row = 0, .width = 188}}};
}

CertificateBand IssueBand(const char *numberCaption)
{
    // This band has no icon, so its edits start at 16 rather than L. Each edit starts 8 pixels
    // after the previous one ends (16 + 180 = 196, so Data starts at 204), and Veterinario ends at
    // 650 + 302 = 952. The number's caption is renamed lblCampo008, and the date uses the
    // read-only Date input.
    return {
        Band::Fields,
        60,
        {CaptionNumbered(Centred({.field = "Num", .caption = numberCaption, .x = 16, .row = 0, .width = 180}), 8),
         Centred({.field = "Data", .caption = "Data emissione:", .x = 204, .row = 0, .width = 130, .input = In::Date}),
         {.field = "Luogo", .caption = "Luogo:", .x = 342, .row = 0, .width = 300},
         {.field = "Veterinario", .caption = "Veterinario:", .x = 650, .row = 0, .width = 302}}};
}

CertificateBand OwnerBand()
{
    // Two rows in 112 pixels, both ending at 952 (L + 726 + 154 and L + 672 + 208). Each
    // `fromOwner` names the owner field that the import copies in, and it need not match the
    // certificate field: Proprietario takes the owner's Cliente. The import command sits on the
    // first edit, and the tax-code check on CodFisc.
    return {Band::Owner,
            112,
            {{.field = "Proprietario",
              .caption = "Proprietario dell'animale:",
              .x = L,
              .row = 0,
              .width = 260,
              .command = Cmd::ImportOwner,
              .fromOwner = "Cliente"},
             Centred({.field = "Sesso",
                      .caption = "Sesso:",
                      .x = L + 300,
                      .row = 0,
                      .width = 50,
                      .input = In::UpperCase,
                      .fromOwner = "Sesso"}),
             Centred({.field = "DataNasc",
                      .caption = "Data di nascita:",
                      .x = L + 358,
                      .row = 0,
                      .width = 130,
                      .fromOwner = "DataNasc"}),
             {.field = "CodFisc",
              .caption = "Codice fiscale:",
              .x = L + 496,
              .row = 0,
              .width = 190,
              .input = In::TaxCode,
              .command = Cmd::CheckTaxCode,
              .fromOwner = "CodFisc"},
             {.field = "ComuneNasc",
              .caption = "Comune di nascita:",
              .x = L + 726,
              .row = 0,
              .width = 154,
              .fromOwner = "ComuneNasc"},
             {.field = "IndirizzoRes",
              .caption = "Indirizzo di residenza e numero civico:",
              .x = L,
              .row = 1,
              .width = 300,
              .fromOwner = "IndirizzoRes",
              .control = "txtindirizzoRes"},
             {.field = "CapRes",
              .caption = "CAP:",
              .x = L + 308,
              .row = 1,
              .width = 70,
              .input = In::Code,
              .fromOwner = "CapRes"},
             {.field = "ComuneRes",
              .caption = "Comune di residenza:",
              .x = L + 386,
              .row = 1,
              .width = 220,
              .fromOwner = "ComuneRes"},
             {.field = "ProvRes",
              .caption = "Prov.",
              .x = L + 614,
              .row = 1,
              .width = 50,
              .input = In::UpperCase,
              .fromOwner = "ProvRes"},
             {.field = "Recapito",
              .caption = "Tel. preferenziale:",
              .x = L + 672,
              .row = 1,
              .width = 208,
              .fromOwner = "Recapito"}}};
}

CertificateBand AnimalBand()
{
    // Same geometry as the owner band: row 0 ends at L + 782 + 98 = 952 and row 1 at L + 706 + 174
    // = 952. The field names differ between the two records: NomeAni takes the animal's Nome, and
    // Specie takes its Gruppo.
    return {Band::Animal,
            112,
            {{.field = "NomeAni",
              .caption = "Nome dell'animale:",
              .x = L,
              .row = 0,
              .width = 220,
              .command = Cmd::ImportAnimal,
              .fromAnimal = "Nome"},
             Centred({.field = "SessoAni",
                      .caption = "Sesso:",
                      .x = L + 260,
                      .row = 0,
                      .width = 50,
                      .input = In::UpperCase,
                      .fromAnimal = "Sesso"}),
             Centred({.field = "DataNascAni",
                      .caption = "Data di nascita:",
                      .x = L + 318,
                      .row = 0,
                      .width = 120,
                      .fromAnimal = "DataNasc"}),
             {.field = "Specie", .caption = "Specie:", .x = L + 446, .row = 0, .width = 150, .fromAnimal = "Gruppo"},
             {.field = "Razza", .caption = "Razza:", .x = L + 604, .row = 0, .width = 170, .fromAnimal = "Razza"},
             {.field = "Taglia", .caption = "Taglia:", .x = L + 782, .row = 0, .width = 98, .fromAnimal = "Taglia"},
             {.field = "Pelo", .caption = "Pelo:", .x = L, .row = 1, .width = 130, .fromAnimal = "Pelo"},
             {.field = "Mantello",
              .caption = "Colore mantello:",
              .x = L + 138,
              .row = 1,
              .width = 160,
              .fromAnimal = "Mantello"},
             {.field = "Microchip",
              .caption = "Codice microchip:",
              .x = L + 306,
              .row = 1,
              .width = 180,
              .fromAnimal = "Microchip"},
             {.field = "Tatuaggio",
              .caption = "Tatuaggio:",
              .x = L + 494,
              .row = 1,
              .width = 204,
              .fromAnimal = "Tatuaggio"},
             {.field = "Segni",
              .caption = "Segni particolari:",
              .x = L + 706,
              .row = 1,
              .width = 174,
              .fromAnimal = "Segni"}}};
}

QList<CertificateBand> PracticeBands(const char *numberCaption, CertificateBand own)
{
    // The title band is 34 pixels high and has no edits. `own` is moved in last, so a type's own
    // band is always at the bottom.
    return {PracticeHeaderBand(), {Band::Title, 34}, IssueBand(numberCaption),
            OwnerBand(),          AnimalBand(),      std::move(own)};
}

namespace {

// The document's noun after "del" or "il", elided before a vowel as Italian writes it
// ("dell'autorizzazione", "l'autorizzazione").
bool elided(const QString &document)
{
    // Only the first letter counts. It is lower-cased first, so a capital vowel elides too, and an
    // empty name counts as a consonant. "autorizzazione" elides; "certificato" and "consenso
    // all'intervento chirurgico" do not.
    return !document.isEmpty() && QStringLiteral("aeiou").contains(document.front().toLower());
}

QString ofThe(const QString &document)
{
    // "certificato" gives "del certificato"; "autorizzazione" gives "dell'autorizzazione".
    return (elided(document) ? QStringLiteral("dell'") : QStringLiteral("del ")) + document;
}

QString the(const QString &document)
{
    // "certificato" gives "il certificato"; "autorizzazione" gives "l'autorizzazione".
    return (elided(document) ? QStringLiteral("l'") : QStringLiteral("il ")) + document;
}

} // namespace

QList<RequiredPhrase> PracticeRequired(const QString &document)
{
    // The order matters, since Save checks the fields in this order. Only Num, Data and Luogo name
    // the document, as in "il numero progressivo dell'autorizzazione." Every field listed belongs
    // to the base, so these warnings fit only layouts that begin with the base.
    return {{"Studio", QStringLiteral("la denominazione dello Studio Veterinario.")},
            {"Num", QStringLiteral("il numero progressivo %1.").arg(ofThe(document))},
            {"Data", QStringLiteral("la data di emissione %1.").arg(ofThe(document))},
            {"Luogo", QStringLiteral("il luogo di emissione %1.").arg(ofThe(document))},
            {"Veterinario", QStringLiteral("il nome del medico veterinario.")},
            {"Proprietario", QStringLiteral("il nome del proprietario dell'animale.")},
            {"CodFisc", QStringLiteral("il codice fiscale del proprietario dell'animale.")},
            {"NomeAni", QStringLiteral("il nome dell'animale.")},
            {"Razza", QStringLiteral("la razza dell'animale.")}};
}

QString InvalidDateMessage(const QString &document)
{
    // fromUtf8 is used because the text holds an accented letter, and the line breaks separate the
    // warning from the instruction. For "autorizzazione" the second sentence reads "Per poter
    // salvare l'autorizzazione ...".
    return QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare %1 è necessario "
                             "indicare una data valida nel formato gg/mm/anno.")
        .arg(the(document));
}

// The certificate for the non-commercial movement of pets, declared whole: its card, search, export
// and printout over a picture of the official form.
#include "certificates/Consenso_Privacy.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePictures.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpCertificati_Movimento.h"
#include "certificates/TrovaCertificati_Movimento.h"

#include <QPainter>

namespace {

using In = CertificateInput;
using Cmd = CertificateEditCommand;
using Band = CertificateBandKind;

// Fields of the animal band start right of its icon.
constexpr int L = 72;

// The movement certificate's printout: the twelve values over a picture of the official bilingual
// form, which is drawn here in sheet millimetres.

// The picture's box on the sheet and its pixels: fitted to the box's width, it covers 190 x 271 mm.
const QRectF PictureBox(10.0, 10.0, 190.0, 275.0);
// The pixel size at which the form is drawn for the printout. 1201 px over 190 mm is about 6.32 px
// per mm (about 160 dpi), and 1713 px at that scale is 271 mm, the height given for the picture
// inside the 275 mm box.
constexpr QSize PicturePixels(1201, 1713);

// The form's grid, in millimetres from the sheet's corner.
constexpr double Left = 14.0, Middle = 104.8, Right = 195.7;
// Horizontal rules of the table. Box7Top divides only the right column, so on the left box 5 runs
// from Row3 to Row5, 30.4 mm, while boxes 6 and 7 share that height on the right.
constexpr double TableTop = 54.0, Row2 = 64.1, Row3 = 74.5, Box7Top = 89.9, Row5 = 104.9, TableBottom = 120.3;
// The bottom of the frame around the attestation. The footnotes start just below it, at 255 mm.
constexpr double FrameBottom = 252.7;

// A value object: Arial 8 bold, one line unless it wraps from the top of its box.
PageObject value(const char *name, QRectF mm, int align, bool wraps = false)
{
    // Each value prints the record placeholder made from its own name: "txtNum" prints "{txtNum}".
    // The alignment flags are OR'd with Bold into one style.
    PageObject o = PrintValue(name, mm, 8, PageStyle::Bold | align, QStringLiteral("{%1}").arg(QLatin1String(name)));
    // Wrapping values are anchored at the top of their box, so extra lines flow downward inside
    // the box and do not spread above and below the centre.
    if (wraps) {
        o.wordWrap = true;
        o.vAlign = ReportVAlign::Top;
    }
    return o;
}

QFont arial(bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The painter draws in sheet millimetres; fonts are given in points (1 pt = 0.3528 mm).
void write(QPainter &p, const QRectF &mm, const QString &text, double points, bool bold = false, bool italic = false,
           int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
{
    p.save();
    // Fonts are laid out at 10x their size in tenths of a millimetre, so small text keeps its shape.
    constexpr double Up = 10.0;
    // From here on one painter unit is a tenth of a millimetre, so every millimetre coordinate
    // below is multiplied by Up.
    p.scale(1 / Up, 1 / Up);
    // A size in pixels of this scaled painter, whatever the device's resolution.
    QFont f = arial(bold, italic);
    // Pixel sizes are whole numbers. At one unit per millimetre, 7.5 pt (2.65 mm) would round to 3
    // mm; at tenths it becomes qRound(26.46) = 26, which is 2.6 mm. 6.5 pt becomes 23, which is
    // 2.3 mm.
    f.setPixelSize(qRound(points * 0.3528 * Up));
    p.setFont(f);
    // The box is scaled by the same factor as the painter, so it covers the millimetres that were
    // asked for.
    p.drawText(QRectF(mm.topLeft() * Up, mm.size() * Up), flags, text);
    // Puts back the caller's millimetre scale, pen and font, so each call starts from the same
    // state.
    p.restore();
}

// A box's number and its caption, Italian then English, in the box's upper part.
void caption(QPainter &p, double left, double top, double width, const QString &text)
{
    // Leaves a 1 mm margin on the left and right and 0.7 mm below the box's top line. The 5 mm
    // height holds one line at 6.5 pt.
    write(p, QRectF(left + 1.0, top + 0.7, width - 2.0, 5.0), text, 6.5);
}

void dots(QPainter &p, double from, double to, double y)
{
    // The width is 0.3 mm, because the painter works in sheet millimetres when this is called.
    QPen pen(Qt::black, 0.3, Qt::DotLine);
    p.setPen(pen);
    p.drawLine(QPointF(from, y), QPointF(to, y));
}

// The official form of the movement certificate, drawn at the size asked (190 x 271 mm in its
// proportions).
QImage formPicture(QSize size)
{
    // An opaque RGB32 image filled with white, so the form has a paper background behind every
    // line.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Sheet millimetres: the picture's top-left corner is the box's, its width the box's.
    const double scale = size.width() / PictureBox.width();
    p.scale(scale, scale);
    p.translate(-PictureBox.topLeft());
    // A thin 0.25 mm pen for any line drawn before the table sets its own pen.
    p.setPen(QPen(Qt::black, 0.25));

    // The title block, in both languages.
    write(p, QRectF(Left, 15.0, Right - Left, 6.0), QStringLiteral("ITALIA / ITALY"), 9, true, false,
          Qt::AlignHCenter | Qt::AlignTop);
    // The Italian title wraps within the 181.7 mm width and has 10 mm for two lines. The English
    // title below is the same size but italic.
    write(p, QRectF(Left, 21.0, Right - Left, 10.0),
          QStringLiteral("CERTIFICATO SANITARIO PER IL MOVIMENTO A CARATTERE NON COMMERCIALE DI ANIMALI DA COMPAGNIA "
                         "DA PAESI TERZI VERSO L'ITALIA"),
          9, true, false, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    write(p, QRectF(Left, 31.0, Right - Left, 10.0),
          QStringLiteral("HEALTH CERTIFICATE FOR THE NON-COMMERCIAL MOVEMENT OF PET ANIMALS FROM THIRD COUNTRIES "
                         "INTO ITALY"),
          9, true, true, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    write(p, QRectF(Left, 42.0, Right - Left, 10.0),
          QString::fromUtf8("(animali elencati nell'allegato I, parte B, del Regolamento (UE) n. 576/2013 / "
                            "pet animals listed in Annex I, part B, of Regulation (EU) No 576/2013)"),
          7, false, false, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);

    // The table of the nine numbered boxes.
    p.setPen(QPen(Qt::black, 0.35));
    // The outer rectangle of boxes 1 to 9, from 54 to 120.3 mm.
    p.drawRect(QRectF(QPointF(Left, TableTop), QPointF(Right, TableBottom)));
    // Divides the table into a 90.8 mm left column and a 90.9 mm right column.
    p.drawLine(QPointF(Middle, TableTop), QPointF(Middle, TableBottom));
    // These three rules run across the whole table. Box7Top is drawn after them over the right
    // column only.
    for (double y : {Row2, Row3, Row5})
        p.drawLine(QPointF(Left, y), QPointF(Right, y));
    p.drawLine(QPointF(Middle, Box7Top), QPointF(Right, Box7Top));
    // The left column's width, used for the captions of boxes 1, 2, 5 and 8.
    const double half = Middle - Left;
    caption(p, Left, TableTop, half, QStringLiteral("1. Numero del certificato / Certificate number"));
    caption(p, Middle, TableTop, Right - Middle,
            QString::fromUtf8("3. Identificazione dell'animale (nome, microchip o tatuaggio) / Animal's"));
    // Box 3's caption goes on to a second line at 59.6 mm. The printed txtNomeAni value starts at
    // 119 mm on that same line, just right of this 13 mm word.
    write(p, QRectF(Middle + 1.0, 59.6, 13.0, 4.0), QStringLiteral("identity:"), 6.5, false, false,
          Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, Left, Row2, half, QStringLiteral("2. Specie / Species"));
    caption(p, Middle, Row2, Right - Middle, QStringLiteral("4. Sesso / Sex"));
    // Box 5's two-line caption has an explicit line break and a 10 mm box, so caption() with its
    // single 5 mm line is not used.
    write(p, QRectF(Left + 1.0, Row3 + 0.7, half - 2.0, 10.0),
          QStringLiteral("5. Numero del certificato CITES (ove applicabile) /\nCITES certificate number (where "
                         "applicable)"),
          6.5);
    caption(p, Middle, Row3, Right - Middle, QStringLiteral("6. Proprietario dell'animale / Owner of the animal"));
    // Box 7 starts at Box7Top, in the lower part of the right column between the owner box and
    // Row5.
    write(p, QRectF(Middle + 1.0, Box7Top + 0.7, Right - Middle - 2.0, 9.0),
          QStringLiteral("7. Data di nascita (se conosciuta) /\nDate of birth (where known)"), 6.5);
    caption(p, Left, Row5, half, QStringLiteral("8. Indirizzo di origine / Address of origin"));
    caption(p, Middle, Row5, Right - Middle, QStringLiteral("9. Indirizzo di destinazione / Destination address"));

    // The attestation, the validity sentence and the lines to fill, in a frame of their own.
    p.setPen(QPen(Qt::black, 0.35));
    // The frame shares its top edge with the table's bottom line.
    p.drawRect(QRectF(QPointF(Left, TableBottom), QPointF(Right, FrameBottom)));
    // 181.7 mm less a 2 mm margin on each side gives 177.7 mm of text width.
    const double text = Right - Left - 4.0;
    write(p, QRectF(Left + 2.0, 124.0, text, 9.0),
          QString::fromUtf8("10. Il sottoscritto veterinario ufficiale o autorizzato certifica che, al momento "
                            "dell'esame clinico, l'animale descritto ai punti da 1 a 9:"),
          7.5, true);
    write(p, QRectF(Left + 2.0, 132.5, text, 9.0),
          QStringLiteral("I, the undersigned official or authorised veterinarian, certify that at the time of the "
                         "clinical examination the animal described in points 1 to 9:"),
          7.5, false, true);
    // Each statement is drawn as an Italian line, then the English one 4.2 mm lower, in italics
    // and 4 mm further right. The rows start at 143, 153 and 163 mm, so the last English line ends
    // near 171.7 mm, before the validity sentence at 176 mm.
    const char *const points[][2] = {
        {"a) non presenta segni clinici di malattie infettive e diffusive;",
         "does not show any clinical sign of infectious and diffusive diseases;"},
        {"b) è idoneo a essere trasportato fino alla destinazione finale;",
         "is fit to be transported to its final destination;"},
        {"c) non proviene da zone soggette a restrizioni di polizia sanitaria.",
         "does not come from an area subject to animal-health restrictions."},
    };
    double y = 143.0;
    for (const auto &point : points) {
        write(p, QRectF(Left + 6.0, y, text - 4.0, 4.5), QString::fromUtf8(point[0]), 7.5);
        write(p, QRectF(Left + 10.0, y + 4.2, text - 8.0, 4.5), QString::fromUtf8(point[1]), 7.5, false, true);
        y += 10.0;
    }
    write(p, QRectF(Left + 2.0, 176.0, text, 4.5),
          QString::fromUtf8("Il presente certificato è valido per 10 giorni dalla data del rilascio."), 7.5, true);
    write(p, QRectF(Left + 2.0, 180.5, text, 4.5),
          QStringLiteral("This certificate is valid for 10 days from the date of issue."), 7.5, false, true);

    // Place and date.
    write(p, QRectF(Left + 2.0, 202.5, 29.0, 4.0), QStringLiteral("Fatto a / Done at"), 7.5, false, false,
          Qt::AlignLeft | Qt::AlignBottom);
    // The dotted lines sit at 206.6 mm, just under the labels aligned to the bottom at 206.5 mm.
    // The txtLuogo and txtData values print in 202 to 206 mm, above them.
    dots(p, 44.0, 91.0, 206.6);
    write(p, QRectF(104.0, 202.5, 11.5, 4.0), QStringLiteral("Il / on"), 7.5, false, false,
          Qt::AlignLeft | Qt::AlignBottom);
    dots(p, 116.0, 162.0, 206.6);

    // The stamp circle at the left.
    p.setPen(QPen(Qt::black, 0.3));
    // The circle spans 27 to 53 mm across and 219 to 245 mm down. The label's 26 mm box matches
    // its width and is centred near its middle.
    p.drawEllipse(QPointF(40.0, 232.0), 13.0, 13.0);
    write(p, QRectF(27.0, 229.5, 26.0, 5.0), QStringLiteral("Timbro / Stamp"), 6.5, false, false, Qt::AlignCenter);

    // The signature and the name and qualification in capitals, at the right.
    write(p, QRectF(106.0, 214.0, 88.0, 8.0),
          QStringLiteral("Firma del veterinario ufficiale o autorizzato /\nSignature of the official or authorised "
                         "veterinarian"),
          6.5);
    // The signature line is at 236.7 mm and the name line at 251.3 mm. txtVeterinario prints from
    // 247.6 to 251.4 mm, on the name line, just inside the frame's bottom at 252.7 mm.
    dots(p, 108.0, 194.0, 236.7);
    write(p, QRectF(106.0, 238.6, 88.0, 8.0),
          QStringLiteral("Nome e qualifica (in lettere maiuscole) /\nName and qualification (in capital letters)"),
          6.5);
    dots(p, 108.0, 194.0, 251.3);

    // The footnotes below the frame.
    const char *const notes[] = {
        "(1) Il certificato è compilato in italiano e in inglese. / The certificate is completed in Italian and "
        "English.",
        "(2) Il certificato accompagna l'animale fino alla destinazione. / The certificate accompanies the animal to "
        "its destination.",
        "(3) Da compilare in stampatello. / To be completed in capital letters.",
    };
    y = 255.0;
    for (const char *note : notes) {
        write(p, QRectF(Left, y, Right - Left, 4.0), QString::fromUtf8(note), 6);
        y += 4.0;
    }
    return image;
}

std::vector<PageObject> printout()
{
    constexpr int Centre = PageStyle::Centre;
    constexpr int Flush = PageStyle::Plain;
    return {
        PagePicture(QStringLiteral("picSfondo"), PictureBox, QStringLiteral("modulo")),
        value("txtNum", QRectF(15.0, 59.6, 88.7, 4.0), Centre),
        value("txtNomeAni", QRectF(119.0, 59.6, 84.7, 4.0), Flush),
        value("txtSpecie", QRectF(15.0, 69.9, 88.7, 4.0), Centre),
        value("txtSessoAni", QRectF(105.8, 70.0, 89.0, 4.0), Centre),
        value("txtProprietario", QRectF(107.0, 80.0, 86.7, 9.0), Flush, true),
        value("txtCites", QRectF(16.0, 86.0, 86.7, 18.0), Flush, true),
        value("txtDataNascAni", QRectF(105.8, 100.0, 89.0, 4.0), Centre),
        value("txtOrigine", QRectF(16.0, 110.2, 86.7, 9.2), Flush, true),
        value("txtDestinazione", QRectF(107.0, 110.2, 86.7, 9.2), Flush, true),
        value("txtLuogo", QRectF(45.0, 202.0, 57.0, 4.0), Flush),
        value("txtData", QRectF(117.0, 202.0, 55.0, 4.0), Flush),
        value("txtVeterinario", QRectF(108.0, 247.6, 86.0, 3.8), Flush),
    };
}

} // namespace

// Built once on first call as a function-local static, so C++ initialises it once even when called
// from several threads, and every caller gets the same object. Its menuTag "consenso_privacy" is
// the route the certificates menu writes for its seventh button, and closing the menu on that
// route shows this card. The search offers ten of the twelve fields, without Luogo and
// Veterinario. The export lists all twelve. The printPicture lambda ignores the name it is given
// and draws the whole form again at PicturePixels on each call.
const CertificateType &MovementCertificateType()
{
    // Its own twelve-field record: no practice header, one owner field, the animal's identity, and
    // the addresses of origin and destination. Only the place and the veterinarian ("Qualifica",
    // this card's own key) are kept in the settings.
    static const CertificateType type{
        .contextTag = QStringLiteral("certificato_movimento"),
        .menuTag = QStringLiteral("consenso_privacy"),
        .objectName = QStringLiteral("frmConsenso_Privacy"),
        .caption = QStringLiteral(" Tavoren - Certificato sanitario per il movimento non commerciale da Paesi Terzi "
                                  "verso l'Italia di animali da compagnia"),
        .archiveName = MovementCertificateArchiveName,
        .layout = &MovementCertificateLayout(),
        .headerKeys = {{"Luogo", "Luogo"}, {"Qualifica", "Veterinario"}},
        .numberingSection = QStringLiteral("Numerazione Certificati Movimento"),
        .numberingCaption = QStringLiteral(" Numerazione certificati movimento"),
        .bands =
            {
                {Band::Title, 34},
                {Band::Fields,
                 60,
                 {Centred({.field = "Num", .caption = "Certificato n.", .x = 16, .row = 0, .width = 164}),
                  Centred({.field = "Data",
                           .caption = "Data emissione:",
                           .x = 188,
                           .row = 0,
                           .width = 126,
                           .input = In::Date}),
                  {.field = "Luogo", .caption = "Luogo:", .x = 322, .row = 0, .width = 336},
                  {.field = "Veterinario",
                   .caption = "Veterinario (nome e qualifica):",
                   .x = 666,
                   .row = 0,
                   .width = 282,
                   .input = In::UpperCaseKeepBlanks}}},
                {Band::Animal,
                 112,
                 {{.field = "NomeAni",
                   .caption = "Identificazione dell'animale:",
                   .x = L,
                   .row = 0,
                   .width = 376,
                   .command = Cmd::ImportAnimal,
                   .fromAnimal = "Nome"},
                  {.field = "SessoAni",
                   .caption = "Sesso:",
                   .x = L + 414,
                   .row = 0,
                   .width = 134,
                   .fromAnimal = "Sesso"},
                  Centred({.field = "DataNascAni",
                           .caption = "Data di nascita:",
                           .x = L + 556,
                           .row = 0,
                           .width = 132,
                           .fromAnimal = "DataNasc"}),
                  {.field = "Specie",
                   .caption = "Specie:",
                   .x = L + 696,
                   .row = 0,
                   .width = 182,
                   .fromAnimal = "Gruppo"},
                  {.field = "Cites",
                   .caption = "Certificato Cites n. (qualora necessario):",
                   .x = L,
                   .row = 1,
                   .width = 344},
                  {.field = "Proprietario",
                   .caption = "Proprietario dell'animale:",
                   .x = L + 352,
                   .row = 1,
                   .width = 490,
                   .command = Cmd::ImportOwner,
                   .fromOwner = "Cliente"}}},
                {Band::Fields,
                 60,
                 {{.field = "Origine", .caption = "Indirizzo dell'origine:", .x = 16, .row = 0, .width = 460},
                  {.field = "Destinazione",
                   .caption = "Indirizzo di destinazione:",
                   .x = 492,
                   .row = 0,
                   .width = 460}}},
                {Band::Declaration, 200},
            },
        .title = QStringLiteral("CERTIFICATO SANITARIO PER IL MOVIMENTO NON COMMERCIALE DA PAESI TERZI VERSO "
                                "L'ITALIA DI ANIMALI DA COMPAGNIA"),
        // The heading and the three statements, each Italian line with its English one under it.
        .declaration = QStringLiteral("Il Veterinario certifica che:\n"
                                      "a) l'animale non presenta segni clinici di malattie infettive e diffusive;\n"
                                      "b) è idoneo ad essere trasportato fino alla destinazione finale;\n"
                                      "c) non proviene da zone soggette a restrizioni di polizia veterinaria."),
        .declarationEnglish = QStringLiteral("The Veterinarian certifies that:\n"
                                             "a) the animal shows no clinical sign of infectious and diffusive "
                                             "diseases;\n"
                                             "b) it is fit to be transported to its final destination;\n"
                                             "c) it does not come from areas subject to animal-health restrictions."),
        .photoName = "icoGabbia",
        .photo = DogInCarPicture,
        .required = {{"Num", QStringLiteral("il numero progressivo del certificato.")},
                     {"Data", QStringLiteral("la data di emissione del certificato.")},
                     {"Luogo", QStringLiteral("il luogo di emissione del certificato.")},
                     {"Veterinario", QStringLiteral("il nome e la qualifica del medico veterinario.")},
                     {"NomeAni", QStringLiteral("i dati identificativi dell'animale.")},
                     {"Proprietario", QStringLiteral("i dati identificativi del proprietario dell'animale.")}},
        .dateMessage = InvalidDateMessage(QStringLiteral("certificato")),
        .clearFocus = "NomeAni",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaCertificati_Movimento"),
                .caption = QStringLiteral(" Trova certificati di movimento in archivio"),
                .criteria = {{
                    {"txtNum", "Certificato n.", "Num", "effNum"},
                    {"txtData", "Data emissione (gg/mm/aaaa):", "Data", "effData"},
                    {"txtProprietario", "Proprietario dell'animale:", "Proprietario", "effProprietario"},
                    {"txtNomeAni", "Identificazione dell'animale:", "NomeAni", "effNomeAni"},
                    {"txtSessoAni", "Sesso dell'animale:", "SessoAni", "effSessoAni"},
                    {"txtDataNascAni", "Data di nascita dell'animale:", "DataNascAni", "effDataNascAni"},
                    {"txtSpecie", "Specie:", "Specie", "effSpecie"},
                    {"txtCites", "Certificato Cites n.", "Cites", "effCites"},
                    {"txtOrigine", "Indirizzo dell'origine:", "Origine", "effOrigine"},
                    {"txtDestinazione", "Indirizzo di destinazione:", "Destinazione", "effDestinazione"},
                }},
                .listLine = MovementCertificateListLine,
                .printTitle = QStringLiteral("Riepilogo certificati di movimento"),
                .window = SearchWindowOf<TfrmTrovaCertificati_Movimento>,
            },
        // Every field of the record, in record order; only the number and the date are read-only.
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpCertificati_Movimento"),
                .caption = QStringLiteral(" Esporta archivio certificati di movimento in Microsoft Excel"),
                .fileName = QStringLiteral("Certificati_Movimento.xls"),
                .sheetName = QStringLiteral("Certificati Movimento"),
                .columns =
                    {
                        {"colNumTest", "Certificato n.", 180, true, "Num", "Certificato n.", 200},
                        {"colData", "Data emissione", 150, true, "Data", "Data emissione", 200},
                        {"colLuogo", "Luogo", 250, false, "Luogo", "Luogo", 250},
                        {"colVeterinario", "Veterinario", 250, false, "Veterinario", "Veterinario", 300},
                        {"colNomeAni", "Identificazione dell'animale", 300, false, "NomeAni",
                         "Identificazione dell'animale", 350},
                        {"colSessoAni", "Sesso dell'animale", 180, false, "SessoAni", "Sesso dell'animale", 250},
                        {"colDataNascAni", "Data di nascita", 150, false, "DataNascAni", "Data di nascita", 200},
                        {"colSpecie", "Specie", 250, false, "Specie", "Specie", 250},
                        {"colCites", "Certificato Cites n.", 250, false, "Cites", "Certificato Cites n.", 250},
                        {"colProprietario", "Proprietario dell'animale", 300, false, "Proprietario",
                         "Proprietario dell'animale", 350},
                        {"colOrigine", "Indirizzo origine", 300, false, "Origine", "Indirizzo origine", 350},
                        {"colDestinazione", "Indirizzo destinazione", 300, false, "Destinazione",
                         "Indirizzo destinazione", 350},
                    },
                .helpTitle = QStringLiteral("Esportazione archivio certificati di movimento in Microsoft Excel."),
                .helpData = QStringLiteral("i dati dei certificati di movimento registrati in archivio"),
                .window = ExportWindowOf<TfrmExpCertificati_Movimento>,
            },
        .printName = QStringLiteral("Certificato Movimento Animale"),
        .printout = printout(),
        // The printout's one picture, "modulo".
        .printPicture = [](const QString &) { return formPicture(PicturePixels); },
    };
    // The same static object on every call, so callers may keep the reference.
    return type;
}

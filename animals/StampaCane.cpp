#include "animals/StampaCane.h"
#include "common/ui/WindowHandle.h"

#include "animals/AnimalPictures.h"
#include "common/Dates.h"
#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/report/PageObjects.h"
#include "common/report/PrintPalette.h"
#include "common/ui/ActionPanel.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/ControlText.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ReportOutput.h"

#include <QLabel>
#include <QShowEvent>

WindowHandle<TfrmStampaCane> frmStampaCane;

namespace {

constexpr int WindowWidth = 364;
constexpr int WindowHeight = 287;
// The fallback picture, drawn at the proportions of the page's photo box.
constexpr QSize FallbackSize(752, 448);

using namespace PageStyle;

constexpr double PageWidth = 188;
constexpr double ValueHeight = 6;
constexpr double CaptionRise = 5;   // a caption stands this far above its value box
constexpr double ValueIndent = 0.5; // with the renderer's own inner gap, the value starts 1 mm inside

const QString Footer = QStringLiteral("txtCalce");
const QString Photo = QStringLiteral("imgLogo");

// One value on the page: its caption, its framed box and the text object named after the card's edit.
struct PrintedValue {
    const char *edit;
    const char *caption;
    double left;
    double width;
};

struct PrintedRow {
    double top; // the captions' top; the boxes stand CaptionRise below
    std::initializer_list<PrintedValue> values;
};

// The values under the photo, row by row as printed.
const PrintedRow Rows[] = {
    {131,
     {{"txtDataNasc", "DATA NASCITA:", 1, 39},
      {"txtSesso", "SESSO:", 42, 17},
      {"txtSterilizzato", "STERILIZZATO:", 61, 32},
      {"txtGruppo", "SPECIE:", 97, 92}}},
    {145, {{"txtRazza", "RAZZA:", 1, 92}, {"txtMantello", "COLORE MANTELLO:", 97, 92}}},
    {159, {{"txtSegni", "SEGNI PARTICOLARI:", 1, 92}, {"txtLibretto", "LIBRETTO SANITARIO:", 97, 92}}},
    {173, {{"txtMedico", "MEDICO VETERINARIO:", 1, 92}, {"txtMicrochip", "CODICE MICROCHIP:", 97, 92}}},
    {187, {{"txtLocalizzazione", "LOCALIZZAZIONE MICROCHIP:", 1, 92}, {"txtTatuaggio", "TATUAGGIO:", 97, 92}}},
    {201,
     {{"txtProprietario", "PROPRIETARIO ATTUALE:", 1, 92},
      {"txtRecapito", "TELEFONO PREFERENZIALE:", 97, 53},
      {"txtInizioProp", "INIZIO PROPRIETA':", 152, 36}}},
    {215, {{"txtROI", "NUMERO ROI:", 1, 92}, {"txtAllevatore", "ALLEVATORE:", 97, 92}}},
    {229, {{"txtPadre", "PADRE:", 1, 92}, {"txtMadre", "MADRE:", 97, 92}}},
    {243, {{"txtVaccinazioni", "VACCINAZIONI:", 1, 92}, {"txtAlimentazione", "ALIMENTAZIONE:", 97, 92}}},
};

// A value's framed box and the text object named after the card's edit, which shows the edit.
void addValueBox(std::vector<PageObject> &page, const QString &edit, const QRectF &box)
{
    page.push_back(PageBox(QStringLiteral("shp") + edit.mid(3), box));
    page.push_back(PageValue(edit, box.adjusted(ValueIndent, 0, 0, 0), 8, Middle, edit));
}

// The printout "Scheda Animale": one A4 portrait page with 10 mm margins and every object placed on
// it. Values name the card's edits, the photo and the footer.
std::vector<PageObject> animalPage()
{
    std::vector<PageObject> page{
        PageBand(QStringLiteral("shpTitolo"), QRectF(1, 1, PageWidth, 10), PrintPalette::LightSteelBlue),
        PageValue(QStringLiteral("txtNome"), QRectF(1, 1, PageWidth, 10), 12, Centre | Middle,
                  QStringLiteral("txtNome")),
        PagePicture(Photo, QRectF(1, 14, PageWidth, 112), Photo, true),
    };
    for (const PrintedRow &row : Rows) {
        for (const PrintedValue &v : row.values) {
            const QString edit = QString::fromLatin1(v.edit);
            page.push_back(PageText(QStringLiteral("tit") + edit.mid(3), QRectF(v.left, row.top, v.width, CaptionRise),
                                    8, Plain, QString::fromUtf8(v.caption)));
            addValueBox(page, edit, QRectF(v.left, row.top + CaptionRise, v.width, ValueHeight));
        }
    }
    // The band under the notes' heading, named apart from the notes' own box ("shpNote").
    page.push_back(PageBand(QStringLiteral("shpTitNote"), QRectF(1, 257, PageWidth, 6), PrintPalette::Lavender));
    page.push_back(
        PageText(QStringLiteral("titNote"), QRectF(1, 257, PageWidth, 6), 9, Centre | Middle, QStringLiteral("NOTE:")));
    addValueBox(page, QStringLiteral("txtNote"), QRectF(1, 263, PageWidth, ValueHeight));
    page.push_back(PageBand(QStringLiteral("shpCalce"), QRectF(1, 270, PageWidth, 6), PrintPalette::Gold));
    page.push_back(PageValue(Footer, QRectF(1, 270, PageWidth, 6), 8, Centre | Middle, Footer));
    return page;
}

} // namespace

TfrmStampaCane::TfrmStampaCane(QWidget *parent)
    : ActionDialog(
          parent, QStringLiteral("frmStampaCane"), QStringLiteral(" Stampa scheda"), QSize(WindowWidth, WindowHeight),
          {
              .headingPicture = &AnimalPictures::PrintoutHeading,
              .heading = QStringLiteral("Stampa scheda"),
              .explanation = QString::fromUtf8("Questa operazione provvederà a stampare la scheda corrente su carta "
                                               "con i dati immessi dall'utente."),
              .actionPicture = [](QSize size) { return CommandPicture(QStringLiteral("Stampa"), size); },
              .actionText = QString::fromUtf8("Premere il pulsante Stampa per dare avvio alla stampa oppure "
                                              "premere Annulla per annullare l'operazione."),
              .actionButton = QStringLiteral("Stampa"),
          })
{
    ApplyFormatSettings();
    imgLogo = MakeNamed<QLabel>(this, QStringLiteral("imgLogo"));
    imgLogo->hide();
    imgTemp = MakeNamed<QLabel>(this, QStringLiteral("imgTemp"));
    imgTemp->hide();
}

void TfrmStampaCane::showEvent(QShowEvent *e)
{
    ActionDialog::showEvent(e);
    if (!e->spontaneous())
        takePhoto();
}

void TfrmStampaCane::takePhoto()
{
    const QPixmap photo = AnimalPictures::CardPhoto(source());
    if (!photo.isNull()) {
        imgLogo->setPixmap(photo);
        return;
    }
    if (imgTemp->pixmap().isNull())
        imgTemp->setPixmap(AnimalPictures::PhotoPlaceholder(FallbackSize));
    imgLogo->setPixmap(imgTemp->pixmap());
}

PreparedReport TfrmStampaCane::PrepareReport() const
{
    ReportTemplate report(QStringLiteral("Scheda Animale"));
    report.orientation = QPageLayout::Portrait;
    const QString printedOn = PrintedOnText();
    AddPageObjects(report, animalPage(),
                   {
                       .text =
                           [this, &printedOn](const QString &value) {
                               return value == Footer ? printedOn : NamedControlText(source(), value);
                           },
                       .picture = [this](const QString &) { return imgLogo->pixmap().toImage(); },
                   });
    return report.prepare();
}

void TfrmStampaCane::btnStampaClick()
{
    // The photo is taken again in case the window was never shown.
    if (imgLogo->pixmap().isNull())
        takePhoto();
    // The window closes whether or not the user printed; a failure, shown in the error box, ends the
    // command before that and leaves it open.
    if (RunReportingErrors([this] { PrintReport(PrepareReport(), this); }, PrintFailureMessage()))
        accept();
}

void OpenAnimalPrintout(QWidget *card)
{
    OpenModal<TfrmStampaCane>(card, [card](TfrmStampaCane &w) { w.setSource(card); });
}

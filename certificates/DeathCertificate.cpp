// The death certificate, declared whole: its card with the choice between death and euthanasia,
// its search, export and printout.
#include "certificates/Certificato_Decesso.h"
#include "certificates/CertificateExport.h"
#include "certificates/CertificatePictures.h"
#include "certificates/CertificatePrintObjects.h"
#include "certificates/CertificatePrintout.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "certificates/ExpCertificati_Decesso.h"
#include "certificates/TrovaCertificati_Decesso.h"
#include "common/ui/CardPanel.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int ChoiceLeft = 600;

QRadioButton *radio(QWidget *card, const char *name)
{
    return card->findChild<QRadioButton *>(QString::fromLatin1(name));
}

// The choice at the right of the band: its heading, the two buttons with their clickable
// captions, and the signature box; the beige panel of the date and cause at the left.
void makeChoice(QWidget *band)
{
    // The date of death stands out: centred and bold.
    if (auto *date = band->findChild<QLineEdit *>(QStringLiteral("txtDataDecesso"))) {
        date->setAlignment(Qt::AlignCenter);
        QFont bold = date->font();
        bold.setBold(true);
        date->setFont(bold);
    }
    auto *panel = MakeNamed<QFrame>(band, QStringLiteral("shpEutanasia"));
    panel->setGeometry(6, 4, ChoiceLeft - 18, band->height() - 8);
    panel->setStyleSheet(QStringLiteral("background: #f5f5dc; border-radius: 6px;"));
    panel->lower();
    auto *separator = MakeNamed<QFrame>(band, QStringLiteral("linSepara"));
    separator->setGeometry(12, 53, ChoiceLeft - 30, 1);
    separator->setStyleSheet(QStringLiteral("background: white;"));

    const auto words = [band](const char *name, const QString &text, QRect place, bool bold) {
        auto *l = MakeNamed<QLabel>(band, QString::fromLatin1(name), text);
        l->setFont(Look::TahomaPixels(13, bold));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(Look::Css(Look::Navy)));
        PlaceLabel(l, place);
        return l;
    };
    words("icoDichiarazione", DeathCertificateType().declaration, QRect(ChoiceLeft, 4, 380, 20), true);
    const struct {
        const char *button;
        const char *caption;
        const char *words;
        int top;
    } choices[] = {
        {"radMorte", "icoMorte", "è deceduto per cause diverse dall'eutanasia.", 28},
        {"radEutanasia", "icoEutanasia", "è stato sottoposto a eutanasia per grave malattia.", 52},
    };
    QRadioButton *buttons[2];
    for (int i = 0; i < 2; ++i) {
        // Not exclusive by Qt's rule, so that a record may leave both unchecked; checking one
        // unchecks the other.
        auto *b = MakeNamed<QRadioButton>(band, QString::fromLatin1(choices[i].button));
        b->setAutoExclusive(false);
        b->setGeometry(ChoiceLeft, choices[i].top, 20, 20);
        buttons[i] = b;
        auto *caption = new ClickLabel(band, QString::fromLatin1(choices[i].caption));
        caption->setText(QString::fromUtf8(choices[i].words));
        caption->setFont(Look::TahomaPixels(13));
        caption->setStyleSheet(QStringLiteral("color: %1;").arg(Look::Css(Look::Navy)));
        caption->setCursor(Qt::PointingHandCursor);
        PlaceLabel(caption, QRect(ChoiceLeft + 24, choices[i].top, 360, 20));
        QObject::connect(caption, &ClickLabel::clicked, b, [b] { b->setChecked(true); });
    }
    for (int i = 0; i < 2; ++i)
        QObject::connect(buttons[i], &QRadioButton::toggled, buttons[1 - i], [other = buttons[1 - i]](bool on) {
            if (on)
                other->setChecked(false);
        });
    MakeDrawnPicture(band, QStringLiteral("icoFirma"), QRect(ChoiceLeft, 80, 240, band->height() - 84), [](QSize size) {
        const CertificateType &t = DeathCertificateType();
        return SignaturePicture(t.signature, t.signatureEnglish, size);
    });

    // The buttons follow the cause in the tab order, outside the Enter chain.
    if (auto *cause = band->findChild<QLineEdit *>(QStringLiteral("txtCausaDecesso"))) {
        QWidget::setTabOrder(cause, buttons[0]);
        QWidget::setTabOrder(buttons[0], buttons[1]);
    }
}

// Sets the choice from one record: euthanasia when its flag says so, else death when that flag
// does, else neither. Nothing of the card before decides it.
void showChoice(QWidget *card, const Record &record)
{
    const QString yes = YesNoFlag(true);
    const bool euthanasia = record.text("Eutanasia") == yes;
    const bool death = !euthanasia && record.text("Morte") == yes;
    radio(card, "radMorte")->setChecked(false);
    radio(card, "radEutanasia")->setChecked(false);
    radio(card, "radMorte")->setChecked(death);
    radio(card, "radEutanasia")->setChecked(euthanasia);
}

// The date and cause of death at the left of the choice.
CertificateBand deathBand()
{
    return {CertificateBandKind::Own,
            112,
            {CaptionNumbered(Centred({.field = "DataDecesso",
                                      .caption = "Data decesso / Data eutanasia:",
                                      .x = 16,
                                      .row = 0,
                                      .width = 130}),
                             30),
             CaptionNumbered({.field = "CausaDecesso",
                              .caption = "Causa decesso / Eutanasia per la seguente grave malattia:",
                              .x = 16,
                              .row = 1,
                              .width = 540},
                             31)}};
}

// The health columns less the place and the owner's sex, then the date and cause of death; the
// two flags of the choice are not exported.
std::vector<ExportColumn> exportColumns()
{
    std::vector<ExportColumn> columns = CertificateExportColumns("Certificato n.", true, false);
    columns.push_back({"colDataDecesso", "Data decesso", 150, false, "DataDecesso", "Data decesso", 180});
    columns.push_back({"colCausaDecesso", "Causa decesso", 300, false, "CausaDecesso", "Causa decesso", 300});
    return columns;
}

// The death certificate's printout: one A4 page in Italian inside the shared page frame; the
// opening sentence carries the date of death and the phrase follows the card's choice.

// The phrase of the choice checked on the card at this print, the printout's one value read
// otherwise than from an edit ("scelta"); none when neither is checked.
QString phrase(const QWidget *card, const QString & /*reference*/)
{
    const auto checked = [card](const char *name) {
        const auto *b = card->findChild<const QRadioButton *>(QString::fromLatin1(name));
        return b && b->isChecked();
    };
    if (checked("radEutanasia"))
        return QString::fromUtf8(
            "è stato sottoposto a eutanasia (preceduta da anestesia) per la seguente grave malattia:");
    if (checked("radMorte"))
        return QString::fromUtf8("è deceduto per la seguente causa:");
    return QString();
}

std::vector<PageObject> printout()
{
    std::vector<PageObject> o = CertificatePageFrame();
    // This page's top rule stops short of the right-hand one.
    for (PageObject &frameObject : o)
        if (frameObject.name == QLatin1String("Line3"))
            frameObject.mm = QRectF(QPointF(10.2, 29.8), QPointF(199.4, 29.8));
    PrintHead(o, "Certificato n. {txtNum}", 33.0, 39.8, "CERTIFICATO DI DECESSO ANIMALE DA COMPAGNIA");
    o.push_back(
        PrintText("txtIntroduzione", QRectF(16.0, 54.0, 184.0, 5.4), 11, PageStyle::Plain,
                  "Il sottoscritto Veterinario con la presente certifica che in data {txtDataDecesso} l'animale:"));
    o.push_back(PageBox("Shape2", QRectF(16.0, 63.0, 178.0, 148.0)));
    PrintAnimalAndOwnerRows(o, {19.0, 60.0, 85.0, 108.0, 7.0, 66.0, 143.8, 147.0});
    o.push_back(
        PrintValue("txtDataDecesso", QRectF(16.0, 218.0, 184.0, 5.4), 11, PageStyle::Plain, QStringLiteral("scelta")));
    PageObject cause =
        PrintText("txtCausaDecesso", QRectF(16.0, 226.0, 178.0, 21.4), 11, PageStyle::Plain, "{txtCausaDecesso}");
    cause.vAlign = ReportVAlign::Top;
    cause.wordWrap = true;
    o.push_back(cause);
    PrintVetSignature(o, "Memo11", 249.0, 262.0, 279.0, 280.0);
    return o;
}

} // namespace

const CertificateType &DeathCertificateType()
{
    // The health card's bands and values; the date and cause of death and the choice in place of
    // its declaration.
    static const CertificateType type{
        .contextTag = QStringLiteral("certificato_decesso"),
        .menuTag = QStringLiteral("certificato_decesso"),
        .objectName = QStringLiteral("frmCertificato_Decesso"),
        .caption = QStringLiteral(" Tavoren - Certificato di decesso per animale da compagnia"),
        .archiveName = DeathCertificateArchiveName,
        .layout = &DeathCertificateLayout(),
        .headerKeys = PracticeHeaderKeys(),
        .numberingSection = QStringLiteral("Numerazione Certificati Decesso"),
        .numberingCaption = QStringLiteral(" Numerazione certificati decesso"),
        .bands = PracticeBands("Certificato n.", deathBand()),
        .title = QStringLiteral("CERTIFICATO DI DECESSO PER ANIMALE DA COMPAGNIA"),
        .declaration = QStringLiteral("Il Veterinario certifica che l'animale:"),
        .declarationEnglish = QString(),
        .signature = QStringLiteral("FIRMA DEL VETERINARIO:"),
        .signatureEnglish = QString(),
        .required = PracticeRequired(QStringLiteral("certificato")),
        .dateMessage = InvalidDateMessage(QStringLiteral("certificato")),
        .clearFocus = "Proprietario",
        .search =
            {
                .objectName = QStringLiteral("frmTrovaCertificati_Decesso"),
                .caption = QStringLiteral(" Trova certificati di decesso in archivio"),
                .criteria = CertificateSearchCriteria("Certificato n."),
                .listLine = CertificateListLine,
                .printTitle = QStringLiteral("Riepilogo certificati di decesso"),
                .window = SearchWindowOf<TfrmTrovaCertificati_Decesso>,
            },
        .exportWindow =
            {
                .objectName = QStringLiteral("frmExpCertificati_Decesso"),
                .caption = QStringLiteral(" Esporta archivio certificati di decesso in Microsoft Excel"),
                .fileName = QStringLiteral("Certificati_Decesso.xls"),
                .sheetName = QStringLiteral("Certificati Decesso"),
                .columns = exportColumns(),
                .helpTitle = QStringLiteral("Esportazione archivio certificati di decesso in Microsoft Excel."),
                .helpData = QStringLiteral("i dati dei certificati di decesso registrati in archivio"),
                .window = ExportWindowOf<TfrmExpCertificati_Decesso>,
            },
        .printName = QStringLiteral("Certificato Decesso"),
        .printout = printout(),
        .printValue = phrase,
        .ownControls = makeChoice,
        .ownClear =
            [](QWidget *card) {
                radio(card, "radEutanasia")->setChecked(false);
                radio(card, "radMorte")->setChecked(true);
            },
        .ownShow = showChoice,
    };
    return type;
}

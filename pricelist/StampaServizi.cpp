/*
 * Prints the price-list card. PriceCardRows reads fifteen edits of the card into caption and value
 * pairs, and PreparePriceCard lays them out on one page: a title strip, a framed row for each
 * pair, and a footer with the print date. Each value object is filled from a hash keyed by its
 * object name. The dialog draws its instructions into a picture and prints the card its opener
 * set, closing only when the printing succeeds.
 */
#include "pricelist/StampaServizi.h"
#include "common/ui/WindowHandle.h"

#include "common/Dates.h"
#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/report/PageObjects.h"
#include "common/report/PrintPalette.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/Printout.h"
#include "common/ui/report/ReportOutput.h"
#include "pricelist/Servizi.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

WindowHandle<TfrmStampaServizi> frmStampaServizi;

namespace {

using namespace PageStyle;

const QString Footer = QStringLiteral("txtCalce");

// Every printed value is the edit's text with surrounding blanks trimmed.
QString t(const QLineEdit *edit) { return TrimText(edit->text()); }

// The one-page layout: a title strip, a framed row of caption and value for each row, a footer strip.
std::vector<PageObject> priceCardObjects(const QList<PriceCardRow> &rows)
{
    std::vector<PageObject> page{
        PageBox(QStringLiteral("shpTitolo"), QRectF(1, 1, 188, 5.8), PrintPalette::LightSteelBlue),
        PageText(QStringLiteral("titArcataSup"), QRectF(2, 2, 185.8, 4.2), 9, Centre | Middle,
                 QStringLiteral("TARIFFA PRODOTTO O SERVIZIO")),
    };
    for (int k = 0; k < rows.size(); ++k) {
        // Row k sits at 7 + 5k and is 4.6 tall, so fifteen rows end at 77 + 4.6 = 81.6.
        page.push_back(PageBox(QStringLiteral("shpRiga%1").arg(k + 1), QRectF(1, 7 + 5 * k, 188, 4.6)));
        page.push_back(PageText(rows[k].captionObject, QRectF(2, 7.5 + 5 * k, 44.8, 3.5), 7, Middle, rows[k].caption));
        // The value object is both named and filled by its valueObject, which is the key
        // PreparePriceCard uses in its hash.
        page.push_back(
            PageValue(rows[k].valueObject, QRectF(50, 7.5 + 5 * k, 138, 3.5), 7, Middle, rows[k].valueObject));
    }
    // The column line runs from 7 to 81.6, exactly fifteen rows. It does not follow a change in
    // the row count, and neither does the footer at 84.
    page.push_back(PageLine(QStringLiteral("linColonne"), QRectF(48, 7, 0, 74.6)));
    page.push_back(PageBox(QStringLiteral("shpCalce"), QRectF(1, 84, 188, 5.8), PrintPalette::Gold));
    page.push_back(PageValue(Footer, QRectF(2, 85, 185.8, 4.2), 8, Centre | Middle, Footer));
    return page;
}

} // namespace

QList<PriceCardRow> PriceCardRows(const TfrmServizi &c)
{
    const struct {
        const char *caption;
        const QLineEdit *edit;
    } rows[] = {
        {"Descrizione prodotto o servizio:", c.txtDescrizione},
        {"Importo in euro:", c.txtPrezzo},
        {"Tipologia:", c.txtTipologia},
        {"Tempi e orari di erogazione:", c.txtTempi},
        {"Codice articolo:", c.txtSupplementi},
        {"Personale addetto:", c.txtPersonale},
        {"Note:", c.txtNote},
        {"Marca e modello:", c.txtMarca},
        {"Collocazione in magazzino:", c.txtCollocazione},
        {"Giacenza:", c.txtGiacenza},
        {"Sottoscorta:", c.txtSottoscorta},
        {"Costo in euro:", c.txtCosto},
        {"Valore (costo x giacenza):", c.txtValore},
        {"Fornitore:", c.txtFornitore},
        {"Modalità di ordine merce:", c.txtOrdine},
    };
    QList<PriceCardRow> made;
    for (const auto &row : rows)
        made.append({QStringLiteral("Memo%1").arg(made.size() + 1), QString::fromUtf8(row.caption),
                     row.edit->objectName(), t(row.edit)});
    // Indexes 9 and 10 are the stock and minimum-stock rows of the table above, so reordering that
    // table moves these phrases. A stock of "12" prints as "N. 12 pezzi disponibili".
    made[9].value = QStringLiteral("N. ") + made[9].value + QStringLiteral(" pezzi disponibili");
    made[10].value = QStringLiteral("Avviso a n. ") + made[10].value + QStringLiteral(" pezzi rimasti");
    return made;
}

PreparedReport PreparePriceCard(const TfrmServizi &card)
{
    const QList<PriceCardRow> rows = PriceCardRows(card);
    ReportTemplate report(QStringLiteral("Scheda Prodotto o Servizio"));
    report.orientation = QPageLayout::Portrait;
    report.margins = QMarginsF(10, 10, 10, 10);
    // Each value object shows its row's value; the footer the date and time of printing.
    QHash<QString, QString> values{{Footer, PrintedOnText()}};
    for (const PriceCardRow &row : rows)
        values.insert(row.valueObject, row.value);
    AddPageObjects(report, priceCardObjects(rows),
                   {.text = [&values](const QString &object) { return values.value(object); }});
    return report.prepare();
}

TfrmStampaServizi::TfrmStampaServizi(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStampaServizi"));
    ApplyFormatSettings();
    setWindowTitle(QStringLiteral(" Stampa scheda corrente"));
    // What it prints belongs to the price-list card that opened it.
    PrintsForItsOpener(this);
    MakeFixedWindow(this, 364, 287);
    SetGradientBackground(this, Look::Pale, Qt::white);

    imgIstruzioni = MakeNamed<QLabel>(this, QStringLiteral("imgIstruzioni"));
    imgIstruzioni->setGeometry(16, 16, 332, 200);
    const QString heading = QStringLiteral("Stampa scheda");
    const QString lines[] = {
        QString::fromUtf8("Questa operazione provvederà a stampare la scheda corrente su carta con i dati immessi "
                          "dall'utente."),
        QString::fromUtf8("Premere il pulsante Stampa per dare avvio alla stampa oppure premere Annulla per "
                          "annullare l'operazione."),
    };
    // Screen readers get the same text as the drawn picture.
    imgIstruzioni->setAccessibleDescription(heading + u'\n' + lines[0] + u'\n' + lines[1]);
    DrawOnFirstShow(this, [this, heading, lines] {
        QPixmap picture(imgIstruzioni->size());
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setPen(Look::Navy);
        p.setFont(Look::Verdana(14, true));
        QRect area(0, 0, picture.width(), 30);
        p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, heading);
        p.setFont(Look::Verdana(10, false));
        int top = 40;
        for (const QString &line : lines) {
            const QRect box = p.boundingRect(QRect(0, top, picture.width(), 200), Qt::TextWordWrap, line);
            p.drawText(box, Qt::TextWordWrap, line);
            // Each paragraph starts 14 pixels below the wrapped box of the one before it.
            top = box.bottom() + 14;
        }
        imgIstruzioni->setPixmap(picture);
    });

    btnAnnulla = MakeNamed<QPushButton>(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(64, 236, 130, 34);
    btnStampa = MakeNamed<QPushButton>(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setGeometry(210, 236, 130, 34);
    MakeEnterButtons({btnAnnulla, btnStampa});
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaServizi::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaServizi::btnAnnullaClick);
}

void TfrmStampaServizi::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only shows started by the program centre the dialog over its opener; restoring the window
    // does not.
    if (!e->spontaneous())
        CenterWindow(this, parentWidget());
}

void TfrmStampaServizi::btnStampaClick()
{
    // No guard of its own: a failure reaches the error box and the dialog stays open.
    if (!card)
        return;
    // The dialog closes only when RunReportingErrors reports success; otherwise it stays open for
    // another try or Annulla.
    if (RunReportingErrors([this] { PrintReport(PreparePriceCard(*card), this); }, PrintFailureMessage()))
        accept();
}

void TfrmStampaServizi::btnAnnullaClick() { reject(); }

/*
 * Runs the annual, monthly and quarterly summaries of issued invoices in one dialog class,
 * `SummaryWindow`, whose `Period` decides the layout and the filter. The annual window fills as
 * soon as the program shows it. The monthly and quarterly windows first cover the result panel
 * with a selection panel, and Visualizza calls `Fill`. `Fill` reads the whole archive through
 * `SummariseInvoices`, using `inPeriod` as the month filter. It shows the lines, the four sums and
 * the count, then swaps the panels. Find moves through the list with a remembered key, and Stampa
 * prints the list followed by the sums.
 */
#include "invoice_reports/Riepiloghi.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/CardPanel.h"

#include "common/ArchiveSearch.h"
#include "common/BusyWork.h"
#include "common/Dates.h"
#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/LineList.h"
#include "common/ui/ListWindow.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ListReport.h"
#include "dialogs/Guida.h"
#include "invoice_reports/InvoiceLists.h"
#include "invoices/InvoiceOutputs.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// One handle per summary kind, named as the windows' object names set in their constructors.
WindowHandle<TfrmRiepAnnuale> frmRiepAnnuale;
WindowHandle<TfrmRiepMensile> frmRiepMensile;
WindowHandle<TfrmRiepTrimestrale> frmRiepTrimestrale;

namespace {

const QColor Maroon(0x80, 0x00, 0x00);
const QColor SlateBlue(0x6a, 0x5a, 0xcd);

// Listed January first, so a month's number minus one is its index in the selection box, which is
// what `inPeriod` compares.
const QStringList Months{"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                         "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
// Each entry covers three months; entry i holds months 3i+1 to 3i+3.
const QStringList Quarters{"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO", "LUGLIO, AGOSTO, SETTEMBRE",
                           "OTTOBRE, NOVEMBRE, DICEMBRE"};

// Shown in every sum label before a fill, and kept there when the fill fails.
const QString ZeroSum = QStringLiteral("0,00");

// Four help paragraphs, joined with blank lines by `imgGuidaClick`.
QStringList summaryHelp()
{
    return {
        QStringLiteral("Tavoren consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture "
                       "emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A."),
        QStringLiteral("Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna "
                       "selezionare un mese o un trimestre all'interno dell'archivio annuale aperto dall'utente. "
                       "Ovviamente, se si vuole ottenere il riepilogo di tutte le fatture emesse nell'anno solare "
                       "non bisognerà effettuare nessuna selezione. A questo punto, facendo clic sul pulsante "
                       "Visualizza, si ottiene l'elenco completo di tutti i documenti fiscali emessi "
                       "nell'intervallo di tempo selezionato con in calce il totale dell'imponibile, dell'imposta, "
                       "delle operazioni esenti da IVA e della somma incassata al lordo dell'IVA."),
        QStringLiteral("Per rintracciare una certa fattura nell'elenco del riepilogo si può utilizzare la funzione "
                       "di ricerca presente in cima alla schermata di lavoro. A tal fine, si può, ad esempio, "
                       "indicare il nome del cliente di interesse e premere il pulsante Trova. Così facendo, la "
                       "prima fattura in elenco riferita al cliente indicato apparirà selezionata nella parte "
                       "visibile dell'elenco. Per spostarsi sulla fattura successiva intestata allo stesso "
                       "cliente, basterà fare nuovamente clic sul pulsante Trova."),
        QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in "
                       "quel momento."),
    };
}

// Labels here default to bold Verdana at 11; the callers pass only the name, text, place and
// colour.
QLabel *boldLabel(QWidget *panel, const char *name, const QString &text, const QRect &at, const QColor &colour,
                  int size = 11)
{
    return MakePanelLabel(panel, QString::fromLatin1(name), text, at, Look::Verdana(size, true), colour);
}

// The picture is produced at the label's own size the first time it is shown, not when the label
// is built.
ClickLabel *pictureCommand(QWidget *panel, const char *name, const QString &word, const QRect &at)
{
    auto *command = new ClickLabel(panel, QString::fromLatin1(name));
    command->setGeometry(at);
    DrawPictureOnFirstShow(command, [word](QSize size) { return CommandPicture(word, size); });
    return command;
}

} // namespace

// Both kinds of window build the full result panel; the 995×692 panel sits 10 pixels in from each
// edge of the 1016×713 window.
SummaryWindow::SummaryWindow(Period period, QWidget *parent) : QDialog(parent), period_(period)
{
    // FormCreate.
    ApplyFormatSettings();
    MakeFixedWindow(this, Width, Height);
    SetGradientBackground(this, Look::WindowTop, Qt::white);

    panContainer = MakeNamed<QFrame>(this, QStringLiteral("panContainer"));
    panContainer->setGeometry((Width - PanelWidth) / 2, (Height - PanelHeight) / 2, PanelWidth, PanelHeight);
    panContainer->setFrameShape(QFrame::StyledPanel);
    SetGradientBackground(panContainer, Look::WindowTop, Qt::white);

    lblTipologia = boldLabel(panContainer, "lblTipologia", QStringLiteral("Tipologia riepilogo:"),
                             QRect(16, 12, 200, 24), Qt::white);
    const QString designTitle = period_ == Period::Year    ? QStringLiteral("Fatture emesse nell'anno solare.")
                                : period_ == Period::Month ? QStringLiteral("Fatture emesse nel mese.")
                                                           : QStringLiteral("Fatture emesse nel trimestre.");
    titTipologia = boldLabel(panContainer, "titTipologia", designTitle, QRect(220, 12, 700, 24), Look::Navy);
    const QFont lineFont = Look::Verdana(10);
    lblRigo01 = MakePanelLabel(panContainer, QStringLiteral("lblRigo01"),
                               QString::fromUtf8("Immettere una o più parole consecutive presenti nella scheda in "
                                                 "elenco da cercare e premere il pulsante Trova."),
                               QRect(16, 44, 900, 20), lineFont);
    lblRigo02 = MakePanelLabel(panContainer, QStringLiteral("lblRigo02"),
                               QString::fromUtf8("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                                 "ricerca, fare di nuovo clic su Trova."),
                               QRect(16, 64, 900, 20), lineFont);
    imgGuida = pictureCommand(panContainer, "imgGuida", QStringLiteral("Guida"), QRect(929, 44, 48, 48));

    // The magnifier beside the find text, as on the search windows' lists.
    MakeDrawnPicture(panContainer, QStringLiteral("imgLente"), QRect(16, 94, 36, 36), MagnifierPicture);
    txtTrova = MakeNamed<QLineEdit>(panContainer, QStringLiteral("txtTrova"));
    txtTrova->setGeometry(60, 96, 716, 32);
    txtTrova->setFont(Look::Verdana(12, true));
    btnTrova = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setGeometry(792, 96, 185, 32);

    lstRecords = MakeNamed<LineListView>(panContainer, QStringLiteral("lstRecords"));
    lstRecords->setGeometry(16, 140, PanelWidth - 32, 380);
    lstRecords->setItemWidth(1400);

    const char *captions[] = {"infTotImponibile", "infTotImposta", "infTotEsente", "infTotale"};
    const char *texts[] = {"Imponibile:", "Imposta:", "Esente:", "TOTALE:"};
    const char *sums[] = {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"};
    QLabel **captionMembers[] = {&infTotImponibile, &infTotImposta, &infTotEsente, &infTotale};
    QLabel **sumMembers[] = {&lblTotImponibile, &lblTotImposta, &lblTotEsente, &lblTotale};
    // Rows sit 24 apart from 528 (528, 552, 576, 600), in the order of `SummedInvoiceTotals`.
    // `Fill` uses that same order to match `summary.sums` to the labels.
    for (int i = 0; i < 4; ++i) {
        const int top = 528 + i * 24;
        *captionMembers[i] =
            boldLabel(panContainer, captions[i], QString::fromLatin1(texts[i]), QRect(16, top, 200, 22), Look::Navy);
        // The sums are right-aligned in a 300-wide box ending 16 pixels from the panel's right
        // edge, so amounts of different lengths line up at their last digit.
        QLabel *sum = boldLabel(panContainer, sums[i], ZeroSum, QRect(PanelWidth - 316, top, 300, 22), Maroon);
        sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *sumMembers[i] = sum;
    }

    panInfo = boldLabel(panContainer, "panInfo", QStringLiteral("Il presente riepilogo contiene 0 fatture."),
                        QRect(16, 632, 580, 40), Qt::white, 10);
    panInfo->setAutoFillBackground(true);
    QPalette info = panInfo->palette();
    info.setColor(QPalette::Window, SlateBlue);
    panInfo->setPalette(info);
    panInfo->setIndent(8);

    btnStampa = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"));
    btnStampa->setGeometry(612, 632, 185, 40);
    btnEsci = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    btnEsci->setGeometry(812, 632, 165, 40);

    MakeEnterButtons({btnTrova, btnStampa, btnEsci});
    connect(btnTrova, &QPushButton::clicked, this, &SummaryWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SummaryWindow::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &SummaryWindow::btnEsciClick);
    connect(imgGuida, &ClickLabel::clicked, this, &SummaryWindow::imgGuidaClick);

    // Only the monthly and quarterly windows build the selection widgets; in the annual window
    // `panSelezione`, `cboSelezione` and `lblAnno` stay null, and the code checks this before
    // using them.
    if (period_ != Period::Year)
        buildSelection();
    CenterWindow(this);
}

void SummaryWindow::buildSelection()
{
    // The result panel stays hidden under the selection panel, which takes its exact place, until
    // a fill succeeds.
    panContainer->hide();
    panSelezione = MakeNamed<QFrame>(this, QStringLiteral("panSelezione"));
    panSelezione->setGeometry(panContainer->geometry());
    panSelezione->setFrameShape(QFrame::StyledPanel);
    SetGradientBackground(panSelezione, Look::WindowTop, Qt::white);
    const bool monthly = period_ == Period::Month;
    lblApri = boldLabel(panSelezione, "lblApri",
                        monthly ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
                        QRect(160, 230, 680, 26), Qt::white, 12);
    cboSelezione = MakeNamed<QComboBox>(panSelezione, QStringLiteral("cboSelezione"));
    cboSelezione->setGeometry(160, 270, 440, 36);
    cboSelezione->setFont(Look::Verdana(12, true));
    cboSelezione->addItems(monthly ? Months : Quarters);
    lblAnno = boldLabel(panSelezione, "lblAnno", QStringLiteral("ANNO"), QRect(620, 262, 200, 50), Qt::white, 26);
    btnVisualizza = MakeNamed<QPushButton>(panSelezione, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    btnVisualizza->setGeometry(160, 330, 440, 40);
    icoGuida = pictureCommand(panSelezione, "icoGuida", QStringLiteral("Guida"), QRect(PanelWidth - 140, 620, 56, 56));
    icoEsci = pictureCommand(panSelezione, "icoEsci", QStringLiteral("Esci"), QRect(PanelWidth - 72, 620, 56, 56));
    MakeEnterButtons({btnVisualizza});
    connect(btnVisualizza, &QPushButton::clicked, this, &SummaryWindow::btnVisualizzaClick);
    connect(icoGuida, &ClickLabel::clicked, this, &SummaryWindow::imgGuidaClick);
    connect(icoEsci, &ClickLabel::clicked, this, &SummaryWindow::btnEsciClick);
}

// The monthly and quarterly windows read the year from their label, which their openers set to the
// open year; the annual window has no label and asks for the open year itself.
QString SummaryWindow::openYear() const { return lblAnno ? TrimText(lblAnno->text()) : OpenInvoiceYear(); }

bool SummaryWindow::inPeriod(int month) const
{
    // The annual summary takes every invoice of the year, whatever its month part says.
    if (period_ == Period::Year)
        return true;
    // A month part that is no month (0) never falls in a month or quarter.
    if (month == 0)
        return false;
    switch (period_) {
    case Period::Year:
        return true;
    case Period::Month:
        // May, month 5, matches selection index 4, "MAGGIO".
        return month - 1 == cboSelezione->currentIndex();
    case Period::Quarter:
        // May gives (5 - 1) / 3 = 1, the second quarter, "APRILE, MAGGIO, GIUGNO"; December gives
        // 11 / 3 = 3, the last.
        return (month - 1) / 3 == cboSelezione->currentIndex();
    }
    return false;
}

QString SummaryWindow::periodTitle() const
{
    const QString year = openYear();
    switch (period_) {
    case Period::Year:
        return QStringLiteral("Fatture emesse nell'anno ") + year;
    case Period::Month:
        // The chosen month's capitalised name is lower-cased and followed by a space and the year.
        return QStringLiteral("Fatture emesse nel mese di ") + LowerText(cboSelezione->currentText()) + ' ' + year;
    case Period::Quarter:
        return QStringLiteral("Fatture emesse nel trimestre di ") + LowerText(cboSelezione->currentText()) + ' ' + year;
    }
    return {};
}

void SummaryWindow::Fill()
{
    // Before reading, the remembered find key, the find text, the sums and the list are reset, so
    // a failed fill leaves zeros and an empty list rather than the figures of an earlier period.
    const BusyWork busy;
    rememberedFind_.clear();
    txtTrova->clear();
    QLabel *labels[] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (QLabel *label : labels)
        label->setText(ZeroSum);
    lstRecords->clear();
    // The figures are shown only once the whole archive has been read: a total that is not an
    // amount is named, an archive that cannot be read gets the archive message, and neither shows
    // any figure.
    RunGuarded(
        [&] {
            InvoiceSummary summary;
            try {
                summary =
                    SummariseInvoices(OpenInvoiceArchive(), openYear(), [this](int month) { return inPeriod(month); });
            } catch (const InvoiceAmountError &e) {
                // The message names the invoice and field, and the return leaves the reset figures
                // in place. In the monthly and quarterly windows the selection panel also stays
                // up.
                ShowPlainBox(InvoiceAmountMessage(e));
                return;
            }
            // The count is taken before the lines are moved into the list.
            const int count = summary.lines.size();
            lstRecords->setLines(std::move(summary.lines));
            for (int i = 0; i < 4; ++i)
                labels[i]->setText(SummaryAmountText(summary.sums[size_t(i)]));
            // When the archive holds no dated invoice, the heading keeps the design title set in
            // the constructor.
            if (summary.anyDated)
                titTipologia->setText(periodTitle());
            panInfo->setText(QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(count));
            // The panels are swapped only after a successful fill, so the monthly and quarterly
            // windows show their results only when figures exist.
            if (panSelezione) {
                panSelezione->hide();
                panContainer->show();
            }
            txtTrova->setFocus(Qt::OtherFocusReason);
        },
        [] { ShowPlainBox(ArchiveAccessMessage()); });
}

void SummaryWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Window-system shows, such as restoring from minimised, neither refill the list nor reset the
    // selection.
    if (e->spontaneous())
        return;
    if (period_ == Period::Year)
        Fill();
    else
        cboSelezione->setCurrentIndex(0);
}

void SummaryWindow::done(int result)
{
    // Closing, accepting or rejecting the dialog all pass through here, so the list's lines are
    // dropped whenever the dialog ends.
    lstRecords->clear();
    QDialog::done(result);
}

void SummaryWindow::btnTrovaClick()
{
    // `rememberedFind_` carries the search from one click to the next, and `Fill` clears it, so a
    // new fill starts searching from the top. An empty list gives an information notice instead.
    FindNextInList(lstRecords, txtTrova->text(), rememberedFind_,
                   [] { ShowNotice(NoticeKind::Information, EmptyListFindMessage); });
}

QStringList SummaryWindow::printedLines() const
{
    // The sums are copied from the labels as shown, such as "€ 1234,50", so the printout repeats
    // the screen's figures rather than recomputing them.
    QStringList lines = lstRecords->lines();
    lines << QStringLiteral("--------------------------")
          << QStringLiteral("Imponibile:   ") + TrimText(lblTotImponibile->text())
          << QStringLiteral("Imposta:      ") + TrimText(lblTotImposta->text())
          << QStringLiteral("Esente:       ") + TrimText(lblTotEsente->text())
          << QStringLiteral("TOTALE:       ") + TrimText(lblTotale->text());
    return lines;
}

void SummaryWindow::btnStampaClick()
{
    // The lines are supplied through a callback instead of being copied here. The heading reflects
    // the title the last fill set.
    PrintListReport({.title = QStringLiteral("Tipologia riepilogo: ") + TrimText(titTipologia->text()),
                     .lines = [this] { return printedLines(); },
                     .columns = InvoiceListColumns()},
                    this);
}

void SummaryWindow::imgGuidaClick()
{
    // The help paragraphs are separated by a blank line, written with CR-LF line ends.
    ShowHelp(this, QStringLiteral("Riepilogo fatture emesse."), summaryHelp().join(QStringLiteral("\r\n\r\n")));
}

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *parent) : SummaryWindow(Period::Year, parent)
{
    setObjectName(QStringLiteral("frmRiepAnnuale"));
    setWindowTitle(QStringLiteral(" Tavoren - Riepilogo annuale fatture emesse"));
}

TfrmRiepMensile::TfrmRiepMensile(QWidget *parent) : SummaryWindow(Period::Month, parent)
{
    setObjectName(QStringLiteral("frmRiepMensile"));
    setWindowTitle(QStringLiteral(" Tavoren - Riepilogo mensile fatture emesse"));
}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *parent) : SummaryWindow(Period::Quarter, parent)
{
    setObjectName(QStringLiteral("frmRiepTrimestrale"));
    setWindowTitle(QStringLiteral(" Tavoren - Riepilogo trimestrale fatture emesse"));
}

// The annual window needs no setup before showing, because it reads the open year itself.
void OpenAnnualSummary(QWidget *card) { OpenModal<TfrmRiepAnnuale>(card); }

void OpenMonthlySummary(QWidget *card)
{
    // The year label is set through the setup callback. `openYear` and the printed title then read
    // the year from that label.
    OpenModal<TfrmRiepMensile>(card, [](TfrmRiepMensile &w) { w.lblAnno->setText(OpenInvoiceYear()); });
}

void OpenQuarterlySummary(QWidget *card)
{
    OpenModal<TfrmRiepTrimestrale>(card, [](TfrmRiepTrimestrale &w) { w.lblAnno->setText(OpenInvoiceYear()); });
}

/*
 * Chart window for a year's monthly takings, made of two full-size panels stacked in the same
 * place, so that only one is visible at a time. showEvent shows the year panel with the current
 * year filled in. btnApriClick checks the year, stores the archive path in the hidden lblFile,
 * reads the monthly totals, copies them into the hidden month labels and the chart, and then swaps
 * to the chart panel. The bar and pie buttons change only the chart's kind. Printing redraws the
 * same values and kind through PaintTakingsChart on an A4 landscape page, and closing returns to
 * the launcher.
 */
#include "invoice_reports/Statistiche.h"
#include "common/ui/WindowHandle.h"

#include "common/BusyWork.h"
#include "common/Dates.h"
#include "common/Errors.h"
#include "common/Guard.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/EditRules.h"
#include "common/ui/ListWindow.h"
#include "common/ui/Look.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/Printout.h"
#include "common/ui/report/ReportRenderer.h"
#include "dialogs/Guida.h"
#include "dialogs/ReturnToLauncher.h"
#include "invoice_reports/InvoiceLists.h"
#include "invoice_reports/TakingsChart.h"
#include "invoices/InvoiceRecord.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>

WindowHandle<TfrmStatistiche> frmStatistiche;

namespace {

// The design size. Both panels fill it from the origin, and every child geometry below is an
// absolute position inside it.
constexpr int DesignWidth = 1016;
constexpr int DesignHeight = 713;

// Object names for the hidden month labels. Index 0 is January, the same index used by memMesi and
// by the values read in btnApriClick.
const std::array<const char *, 12> MonthLabelNames{"memGennaio",   "memFebbraio", "memMarzo",    "memAprile",
                                                   "memMaggio",    "memGiugno",   "memLuglio",   "memAgosto",
                                                   "memSettembre", "memOttobre",  "memNovembre", "memDicembre"};

// The help paragraphs. imgGuidaClick joins them with a blank line between each.
QStringList chartHelp()
{
    return {
        QStringLiteral("L'applicazione Statistiche fatture emesse consente di visualizzare e stampare grafici "
                       "statistici sulle entrate mensili in base alle fatture emesse nell'anno solare selezionato. "
                       "L'utente può scegliere se visualizzare i dati sotto forma di grafico a torta oppure di "
                       "grafico a barre tridimensionali. Il grafico mostra le entrate al lordo dell'IVA relative a "
                       "ciascun mese dell'anno arrotondando i totali all'euro."),
        QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è quella di indicare "
                       "l'anno solare di interesse. A questo punto, facendo clic sul pulsante Apri, si avrà accesso "
                       "ad una nuova finestra in cui compare il grafico statistico degli incassi."),
        QStringLiteral("Il grafico che appare è costituito da dodici barre tridimensionali, ognuna corrispondente a "
                       "un mese dell'anno solare. Più la barra è alta, più le entrate sono maggiori. L'utente ha la "
                       "possibilità di visualizzare le stesse statistiche sotto forma di grafico a torta facendo clic "
                       "sull'apposito pulsante posizionato in basso. Per tornare a visualizzare il grafico a barre, "
                       "basta premere il pulsante corrispondente."),
        QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in quel "
                       "momento unitamente ai dati relativi alle entrate mensili."),
    };
}

// A clickable label whose picture comes from CommandPicture for the given word. It is handed to
// DrawPictureOnFirstShow with the size it is asked for.
ClickLabel *picture(QWidget *panel, const char *name, const QString &word, const QRect &at)
{
    auto *command = new ClickLabel(panel, QString::fromLatin1(name));
    command->setGeometry(at);
    DrawPictureOnFirstShow(command, [word](QSize size) { return CommandPicture(word, size); });
    return command;
}

// Both panels come from here and overlap completely, so which one is shown depends only on hide
// and show.
QFrame *fullPanel(QWidget *window, const char *name)
{
    auto *panel = MakeNamed<QFrame>(window, QString::fromLatin1(name));
    panel->setGeometry(0, 0, DesignWidth, DesignHeight);
    return panel;
}

} // namespace

// Worked cases: "3" gives 3, "" or "   " gives 1, " 2" gives 1 because the digit test sees the
// blank, "x" gives 1, and "0" passes the test and gives 0.
int ChartCopiesAnswer(const QString &answer)
{
    if (TrimText(answer).isEmpty())
        return 1;
    // This loop checks the untrimmed text, so any leading or trailing blank gives one copy, even
    // though a blank-only answer is already handled above.
    for (QChar c : answer)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 1;
    bool ok = false;
    const int copies = answer.toInt(&ok);
    // Reached only with digits too many for an int, such as "3000000000". btnStampaClick calls
    // this inside RunReportingErrors, which receives the thrown ConversionError.
    if (!ok)
        throw ConversionError("too many copies: " + answer.toStdString());
    return copies;
}

TfrmStatistiche::TfrmStatistiche(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    // FormCreate.
    ApplyFormatSettings();
    setWindowTitle(QStringLiteral(" Tavoren - Statistiche fatture emesse"));
    resize(DesignWidth, DesignHeight);
    SetGradientBackground(this, Look::WindowTop, Qt::white);

    panAvvio = fullPanel(this, "panAvvio");
    lblApri =
        MakePanelLabel(panAvvio, QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."),
                       QRect(308, 240, 400, 26), Look::Verdana(12, true), Qt::white);
    lblApri->setAlignment(Qt::AlignCenter);
    txtAnno = MakeNamed<QLineEdit>(panAvvio, QStringLiteral("txtAnno"));
    txtAnno->setGeometry(408, 280, 200, 60);
    txtAnno->setFont(Look::Verdana(28, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    ApplyEditRules(txtAnno, {.maxLength = 4, .kind = EditRules::Kind::Digits});
    txtAnno->setAccessibleName(QStringLiteral("Anno")); // its name in messages
    btnApri = MakeNamed<QPushButton>(panAvvio, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnApri->setGeometry(408, 356, 200, 40);
    imgGuida = picture(panAvvio, "imgGuida", QStringLiteral("Guida"), QRect(408, 420, 90, 40));
    imgEsci = picture(panAvvio, "imgEsci", QStringLiteral("Esci"), QRect(518, 420, 90, 40));
    // lblFile and the month labels stay hidden. btnApriClick writes the archive path into lblFile
    // and writes each month's total into its label.
    lblFile = MakeNamed<QLabel>(panAvvio, QStringLiteral("lblFile"));
    lblFile->hide();
    for (size_t i = 0; i < memMesi.size(); ++i) {
        memMesi[i] = MakeNamed<QLabel>(panAvvio, QString::fromLatin1(MonthLabelNames[i]), QStringLiteral("0"));
        memMesi[i]->hide();
    }

    panContainer = fullPanel(this, "panContainer");
    lblTitolo = MakePanelLabel(panContainer, QStringLiteral("lblTitolo"), QString(), QRect(16, 8, 984, 28),
                               Look::Verdana(14, true), Qt::white);
    lblRigo04 = MakePanelLabel(panContainer, QStringLiteral("lblRigo04"),
                               QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA "
                                              "relativi a ciascun mese dell'anno in base alle fatture emesse."),
                               QRect(16, 40, 984, 20), Look::Verdana(10));
    lblRigo05 = MakePanelLabel(panContainer, QStringLiteral("lblRigo05"),
                               QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                              "desiderato e per mandarlo in stampa."),
                               QRect(16, 60, 984, 20), Look::Verdana(10));
    ChartStats = MakeNamed<TakingsChart>(panContainer, QStringLiteral("ChartStats"));
    ChartStats->setGeometry(16, 86, 984, 540);
    btnBarre =
        MakeNamed<QPushButton>(panContainer, QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"));
    btnBarre->setGeometry(16, 640, 220, 36);
    btnTorta =
        MakeNamed<QPushButton>(panContainer, QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"));
    btnTorta->setGeometry(246, 640, 220, 36);
    btnStampa = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"));
    btnStampa->setGeometry(476, 640, 160, 36);
    btnEsci = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    btnEsci->setGeometry(646, 640, 110, 36);
    cmdGuida = picture(panContainer, "cmdGuida", QStringLiteral("Guida"), QRect(766, 640, 80, 36));
    // The status text, white on its strip.
    auto *shpInfo = MakeNamed<QFrame>(panContainer, QStringLiteral("shpInfo"));
    shpInfo->setGeometry(16, 682, 984, 28);
    // The strip gets the blue background, and panInfo on top of it carries the white status text.
    PaintStyledBackground(shpInfo, QStringLiteral("background: %1;").arg(Look::Css(Look::Blue)));
    panInfo = MakeNamed<QLabel>(shpInfo, QStringLiteral("panInfo"),
                                QStringLiteral("Grafico statistico degli incassi mensili."));
    panInfo->setGeometry(10, 0, 964, 28);
    panInfo->setFont(Look::Tahoma(12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    // Each hover text is shown in panInfo. The plain backgrounds listed in the loop below are
    // registered with ClearHintOver against the same label.
    HoverHint(
        btnBarre, panInfo,
        QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."));
    HoverHint(
        btnTorta, panInfo,
        QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."));
    HoverHint(btnStampa, panInfo, QStringLiteral("Stampa il grafico corrente."));
    HoverHint(btnEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    HoverHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    for (QWidget *background : std::initializer_list<QWidget *>{this, panContainer, ChartStats, shpInfo, panInfo})
        ClearHintOver(background, panInfo);
    // The window starts on the year panel. showEvent applies the same choice every time the
    // program shows the window.
    panContainer->hide();

    // Pressing Enter in the year box moves to Apri.
    EnterMovesTo(txtAnno, btnApri);
    MakeEnterButtons({btnApri, btnBarre, btnTorta, btnStampa, btnEsci});
    connect(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
    connect(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
    connect(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmStatistiche::btnEsciClick);
    connect(imgEsci, &ClickLabel::clicked, this, &TfrmStatistiche::imgEsciClick);
    connect(imgGuida, &ClickLabel::clicked, this, &TfrmStatistiche::imgGuidaClick);
    // Both help pictures, one on each panel, lead to the same slot.
    connect(cmdGuida, &ClickLabel::clicked, this, &TfrmStatistiche::imgGuidaClick);
    setWindowState(Qt::WindowMaximized);
}

void TfrmStatistiche::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only program-initiated shows reset the window. A restore from minimized keeps the chart that
    // is on screen.
    if (e->spontaneous())
        return;
    // The "yyyy" format always gives four digits, so the preset passes the check in btnApriClick.
    txtAnno->setText(Today().toString(QStringLiteral("yyyy")));
    // Clears the points so that a previous year's chart cannot appear before Apri succeeds.
    ChartStats->clearPoints();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus(Qt::OtherFocusReason);
}

void TfrmStatistiche::closeEvent(QCloseEvent *e)
{
    e->accept();
    // Closing is never refused. Control goes back to the launcher.
    ReturnToLauncher(this);
}

void TfrmStatistiche::btnApriClick()
{
    // Four ASCII digits exactly, however the text arrived: the year names a file.
    const QString year = txtAnno->text();
    if (!IsFourDigitYearText(year)) {
        ShowNotice(NoticeKind::Warning,
                   QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The archive file is the year followed by the invoice archive extension, resolved by
    // ProgramFile.
    lblFile->setText(ProgramFile(year + InvoiceArchiveExtension));
    // lblTitolo sits on the hidden chart panel, so a title set here for a year that then fails to
    // load is not seen. A later successful Apri sets it again.
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year + '.');
    // The chart is drawn only from the whole archive: a total that is not an amount is named, an
    // archive that cannot be read gets the archive message, and either leaves the year panel and
    // the previous points as they were.
    const BusyWork busy;
    RunGuarded(
        [&] {
            // Starts at zero so that nothing from a previous year remains if the read does not
            // complete.
            MonthValues values{};
            try {
                values = MonthlyTakings(TrimText(lblFile->text()), year);
            } catch (const InvoiceAmountError &e) {
                ShowPlainBox(InvoiceAmountMessage(e));
                return;
            }
            // Each month's total is written into the hidden label with the same index.
            for (size_t i = 0; i < values.size(); ++i)
                memMesi[i]->setText(QString::number(values[i]));
            // setPoints also sets the flag that lets the chart draw bars, marks and legend
            // entries.
            ChartStats->setPoints(values);
            // The panels swap only after the values are in place, so the chart panel never appears
            // empty after a successful read.
            panAvvio->hide();
            panContainer->show();
        },
        [] { ShowPlainBox(ArchiveAccessMessage()); });
}

// Only the chart kind changes. The values stay and the widget repaints.
void TfrmStatistiche::btnBarreClick() { ChartStats->setKind(ChartKind::Bars); }

void TfrmStatistiche::btnTortaClick() { ChartStats->setKind(ChartKind::Pie); }

void TfrmStatistiche::btnStampaClick()
{
    // Declining the question or cancelling the copies box returns without printing anything.
    if (!AskYesNo(QStringLiteral("Si vuole stampare il presente grafico statistico?")))
        return;
    // The text is passed to inputBox by reference and starts as "1", which presets the box.
    QString answer = QStringLiteral("1");
    if (!CurrentPlatform().inputBox(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), answer))
        return;
    RunReportingErrors(
        [&] {
            // Parsing happens inside the reporting call, so a ConversionError from an over-long
            // number goes to RunReportingErrors together with print failures.
            const int copies = ChartCopiesAnswer(answer);
            PrintThroughDialog({
                                   .title = PrintJobName(this, QStringLiteral("Statistiche incassi mensili")),
                                   .pageCount = 1,
                                   .orientation = QPageLayout::Landscape,
                                   .setUp = [&](QPrinter &printer) { printer.setCopyCount(copies); },
                                   // The chart as shown, on the printable area of its page: A4 in
                                   // landscape, placed on the paper chosen as every page is.
                                   .drawPage =
                                       [this](QPainter &painter, const QPrinter &device, int) {
                                           // The layout is rebuilt for each page: A4 landscape
                                           // with the printer's current margins in millimetres, so
                                           // the paint rectangle follows those margins while the
                                           // page size stays A4.
                                           const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                                  device.pageLayout().margins(QPageLayout::Millimeter),
                                                                  QPageLayout::Millimeter);
                                           DrawPageOnPaper(painter, page.fullRect().size(), PaperOnPrinter(device),
                                                           [&](QPainter &onPage) {
                                                               // The paint rectangle is converted to device pixels
                                                               // at the printer's resolution. The values, the
                                                               // points flag and the kind are read from the widget,
                                                               // so the printout matches the chart on screen.
                                                               PaintTakingsChart(
                                                                   onPage, page.paintRectPixels(device.resolution()),
                                                                   ChartStats->values(), ChartStats->hasPoints(),
                                                                   ChartStats->kind());
                                                           });
                                       },
                               },
                               this);
        },
        PrintFailureMessage());
}

void TfrmStatistiche::imgGuidaClick()
{
    // The paragraphs are joined with CRLF pairs, which gives one blank line between each.
    ShowHelp(this, QStringLiteral("Grafici statistici incassi mensili."), chartHelp().join(QStringLiteral("\r\n\r\n")));
}

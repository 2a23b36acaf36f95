/*
 * Shows a prepared report in a modal, maximised preview dialog. Its QPrintPreviewWidget repaints
 * by calling RenderReport on the dialog's own PDF-format printer, which ApplyReportPage lays out
 * to the report's paper and orientation. The dialog keeps its own copy of the report, and both the
 * preview and the print command draw from it. The print command goes through PrintReport and the
 * print dialog with this window as parent, and PrintsForItsOpener makes the job take the opener's
 * title. RunReportingErrors catches errors while painting or printing and shows them with their
 * messages, so none escapes a Qt slot.
 */
#include "common/Messages.h"
#include "common/Guard.h"
#include "common/ui/report/ReportPreview.h"

#include "common/Platform.h"
#include "common/ui/report/Printout.h"
#include "common/ui/report/ReportOutput.h"
#include "common/ui/report/ReportRenderer.h"

#include <QAction>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// report_ is held by value, so the preview does not depend on the caller's report outliving the
// window; printer_ is made here because the preview widget is built on it.
ReportPreview::ReportPreview(const PreparedReport &report, QWidget *parent)
    : QDialog(parent), report_(report), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setModal(true);
    // Its print is named after the window whose page it shows.
    PrintsForItsOpener(this);
    // The preview's printer only measures the pages: nothing is ever sent to it.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    // This must come before the preview widget is made, so that the pages it lays out have the
    // report's paper and orientation.
    ApplyReportPage(report_, *printer_);

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    preview = new QPrintPreviewWidget(printer_.get(), this);
    preview->setObjectName(QStringLiteral("preview"));
    connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        // With its default arguments, RenderReport draws every page, from 1 to the last.
        RunReportingErrors([&] { RenderReport(report_, *printer); }, PreviewFailureMessage());
    });

    actStampa = toolBar->addAction(QStringLiteral("Stampa"));
    actStampa->setObjectName(QStringLiteral("actStampa"));
    connect(actStampa, &QAction::triggered, this, &ReportPreview::printReport);

    actZoom = toolBar->addAction(QStringLiteral("Zoom"));
    actZoom->setObjectName(QStringLiteral("actZoom"));
    auto *zoomMenu = new QMenu(this);
    zoomMenu->setObjectName(QStringLiteral("mnuZoom"));
    zoomMenu->addAction(QStringLiteral("Larghezza pagina"), this,
                        [this] { preview->setZoomMode(QPrintPreviewWidget::FitToWidth); });
    zoomMenu->addAction(QStringLiteral("Pagina intera"), this,
                        [this] { preview->setZoomMode(QPrintPreviewWidget::FitInView); });
    for (int percent : {25, 50, 75, 100, 150, 200, 400})
        zoomMenu->addAction(QString::number(percent) + QStringLiteral(" %"), this,
                            [this, percent] { preview->setZoomFactor(percent / 100.0); });
    actZoom->setMenu(zoomMenu);
    // InstantPopup opens the zoom menu on a plain click of the button rather than only from its
    // arrow.
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(actZoom)))
        button->setPopupMode(QToolButton::InstantPopup);

    actSchermoIntero = toolBar->addAction(QStringLiteral("Schermo intero"));
    actSchermoIntero->setObjectName(QStringLiteral("actSchermoIntero"));
    actSchermoIntero->setCheckable(true);
    connect(actSchermoIntero, &QAction::toggled, this, &ReportPreview::setFullScreen);

    actChiudi = toolBar->addAction(QStringLiteral("Chiudi"));
    actChiudi->setObjectName(QStringLiteral("actChiudi"));
    connect(actChiudi, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(preview, 1);

    // The preview starts at 100 %. The resize only sets the size the window takes when it leaves
    // the maximised state.
    preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview->setZoomFactor(1.0);
    resize(1000, 760);
    setWindowState(Qt::WindowMaximized);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::printReport()
{
    // A failure here has no guard of its own: the error box reports it.
    RunReportingErrors([this] { PrintReport(report_, this); }, PrintFailureMessage());
}

void PreviewReport(const PreparedReport &report, QWidget *parent)
{
    ReportPreview window(report, parent);
    ShowModal(&window);
}

void ReportPreview::setFullScreen(bool on)
{
    if (on)
        showFullScreen();
    else
        showMaximized();
}

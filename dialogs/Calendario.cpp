/*
 * Holds the date picker and the table of tags that tells it where to write. Cards register a tag
 * with a finder for their date edit; OpenDatePicker stores the card's tag in the hidden lblMemory,
 * and "Importa" looks that tag up, writes the selected date into the edit it finds and accepts.
 * "Annulla" only closes, writing nothing. The calendar opens on today's date with Monday as the
 * first column.
 */
#include "dialogs/Calendario.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/Look.h"

#include "common/Dates.h"
#include "common/Platform.h"
#include "common/ui/Widgets.h"
#include "common/ui/PlacedLabel.h"
#include "dialogs/TagTargets.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <memory>
#include <utility>

WindowHandle<TfrmCalendario> frmCalendario;

namespace {

TagTargets<QLineEdit *> &dateTargets()
{
    // A function-local static is built on its first call, so registrations work whenever they
    // happen, even from other static initialization.
    static TagTargets<QLineEdit *> targets;
    return targets;
}

} // namespace

void RegisterDateTarget(const QString &tag, std::function<QLineEdit *()> findDateEdit)
{
    dateTargets().add(tag, std::move(findDateEdit));
}

TfrmCalendario::TfrmCalendario(QWidget *parent) : QDialog(parent)
{
    // FormCreate.
    setObjectName(QStringLiteral("frmCalendario"));
    ApplyFormatSettings();
    setWindowTitle(QStringLiteral(" Importazione data"));
    MakeFixedWindow(this, 253, 294);
    SetGradientBackground(this, Look::Pale, Qt::white);

    lblCampo001 = MakeNamed<QLabel>(this, QStringLiteral("lblCampo001"), QStringLiteral("Importare una data:"));
    PlaceLabel(lblCampo001, QRect(10, 8, 233, 22));
    QFont bold = lblCampo001->font();
    bold.setBold(true);
    lblCampo001->setFont(bold);

    bkgCalendario = MakeNamed<QFrame>(this, QStringLiteral("bkgCalendario"));
    bkgCalendario->setGeometry(6, 34, 241, 206);
    bkgCalendario->setFrameShape(QFrame::Box);
    SetGradientBackground(bkgCalendario, Look::Blue, Look::Sky);

    calAppuntamenti = MakeNamed<QCalendarWidget>(this, QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(10, 38, 233, 198);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setSelectedDate(Today());

    btnAnnulla = MakeNamed<QPushButton>(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnAnnulla->setGeometry(10, 250, 112, 34);
    btnImportaData = MakeNamed<QPushButton>(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    btnImportaData->setGeometry(131, 250, 112, 34);

    lblMemory = MakeNamed<QLabel>(this, QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

void TfrmCalendario::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Non-spontaneous shows come from the program itself (show or exec), so the picker is centred
    // over its parent each time it is opened, not when the system merely re-exposes it.
    if (!e->spontaneous())
        CenterWindow(this, parentWidget());
}

void TfrmCalendario::btnImportaDataClick()
{
    // The tag is compared exactly as written: a tag with a blank names no card.
    QLineEdit *target = dateTargets().find(lblMemory->text());
    // With no registered card for the tag, or a finder that returns nullptr, nothing is written
    // and the dialog stays open.
    if (!target)
        return;
    target->setText(FormatDate(calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick() { close(); }

void OpenDatePicker(QWidget *card, const QString &tag)
{
    // The tag travels in lblMemory, where btnImportaDataClick reads it back.
    OpenModal<TfrmCalendario>(card, [&](TfrmCalendario &picker) { picker.lblMemory->setText(tag); });
}

/*
 * Exports the entries of one calendar day: the shared appointment grid, filtered on Data equal to
 * the chosen day and sorted chronologically.
 */
#include "appointments/ExpGiornaliere.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentHandBack.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/AppointmentViews.h"
#include "common/Dates.h"
#include "common/Platform.h"
#include "common/Record.h"

WindowHandle<TfrmExpGiornaliere> frmExpGiornaliere;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner)
    : ExcelExportWindow(AppointmentGridExport({
                            .objectName = QStringLiteral("frmExpGiornaliere"),
                            .caption = QStringLiteral(" Scadenze del giorno"),
                            .fileName = QStringLiteral("Scadenze_Giornaliere.xls"),
                            .sheetName = QStringLiteral("Scadenze del giorno"),
                            .selected = [this](const Record &r) { return r.text(QStringLiteral("Data")) == day_; },
                            .helpTitle = AppointmentViewsHelpTitle(),
                            .helpText = AppointmentViewsHelpParagraphs().join(QStringLiteral("\r\n\r\n")),
                        }),
                        owner)
{
    ApplyFormatSettings();
}

void TfrmExpGiornaliere::FormShow()
{
    const QDate day = AppointmentCalendarDate();
    // day_ is compared as text with each record's Data, so it must be in the stored form. It is
    // set before the base FormShow so the selection sees this showing's day.
    day_ = FormatDate(day);
    // The archive is the one for the chosen day's year, which may differ from the year open in the
    // card.
    setArchiveName(AppointmentArchivePath(ProgramFolder(), day));
    ExcelExportWindow::FormShow();
}

/*
 * Exports the entries that are imminent today, using the shared grid with its chronological sort.
 */
#include "appointments/ExpImminenti.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentRecord.h"
#include "appointments/AppointmentViews.h"
#include "common/Platform.h"

WindowHandle<TfrmExpImminenti> frmExpImminenti;

TfrmExpImminenti::TfrmExpImminenti(QWidget *owner)
    : ExcelExportWindow(AppointmentGridExport({
                            .objectName = QStringLiteral("frmExpImminenti"),
                            .caption = QStringLiteral(" Scadenze imminenti"),
                            .fileName = QStringLiteral("Scadenze_Imminenti.xls"),
                            .sheetName = QStringLiteral("Scadenze imminenti"),
                            // A record whose date or days of notice do not convert is not imminent.
                            .selected = [this](const Record &r) { return IsImminent(r, today_); },
                            .helpTitle = AppointmentViewsHelpTitle(),
                            .helpText = AppointmentViewsHelpParagraphs().join(QStringLiteral("\r\n\r\n")),
                        }),
                        owner)
{
}

void TfrmExpImminenti::FormShow()
{
    // Today's date is read again at each showing, so both the selection and the archive follow the
    // current date.
    today_ = Today();
    // Only the current year's archive is read. On 28/12/2024, an entry due 05/01/2025 with 10
    // days' notice lives in 2025.sca and is not listed.
    setArchiveName(AppointmentArchivePath(ProgramFolder(), today_));
    ExcelExportWindow::FormShow();
}

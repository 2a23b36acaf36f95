/*
 * Exports the entries of the calendar date's month and year, using the shared grid with its
 * chronological sort.
 */
#include "appointments/ExpMensili.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentHandBack.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/AppointmentViews.h"
#include "common/Dates.h"
#include "common/Platform.h"
#include "common/Record.h"
#include "common/Text.h"

WindowHandle<TfrmExpMensili> frmExpMensili;

TfrmExpMensili::TfrmExpMensili(QWidget *owner)
    : ExcelExportWindow(AppointmentGridExport({
                            .objectName = QStringLiteral("frmExpMensili"),
                            .caption = QStringLiteral(" Scadenze del mese"),
                            .fileName = QStringLiteral("Scadenze_Mensili.xls"),
                            .sheetName = QStringLiteral("Scadenze del mese"),
                            // The card stores the month as the name chosen in its list, in any case.
                            .selected =
                                [this](const Record &r) {
                                    return LowerText(r.text(QStringLiteral("Mese"))) == month_ &&
                                           r.text(QStringLiteral("Anno")) == year_;
                                },
                            .helpTitle = AppointmentViewsHelpTitle(),
                            .helpText = AppointmentViewsHelpParagraphs().join(QStringLiteral("\r\n\r\n")),
                        }),
                        owner)
{
    ApplyFormatSettings();
}

void TfrmExpMensili::FormShow()
{
    const QDate day = AppointmentCalendarDate();
    const QString text = FormatDate(day);
    // With the date in "dd/mm/yyyy" form, characters 7 to 10 are the year and 4 to 5 the month
    // number. So "15/04/2024" gives year_ "2024" and, through the month table entry numbered "04",
    // month_ "aprile".
    year_ = MidChars(text, 7, 4);
    // Cleared first, so a month number with no entry in the table leaves month_ empty instead of
    // keeping the previous showing's month.
    month_.clear();
    for (const MonthName &m : MonthNames())
        if (MidChars(text, 4, 2) == QLatin1String(m.number))
            month_ = QString::fromLatin1(m.lower);
    // The archive is the one for the calendar date's year, not the year open in the card.
    setArchiveName(AppointmentArchivePath(ProgramFolder(), day));
    ExcelExportWindow::FormShow();
}

/*
 * Links the appointment lists and search to the appointment window frmScadenzario. It defines
 * their shared list line, reads the open year's archive and calendar date, and falls back to empty
 * and today when the window does not exist. It also sends a chosen record to that window's card.
 */
#include "appointments/AppointmentHandBack.h"

#include "appointments/AppointmentRecord.h"
#include "appointments/Scadenzario.h"
#include "common/ArchiveSearch.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/RecordCard.h"

#include <QCalendarWidget>
#include <QLabel>

const ColumnLine AppointmentListLine(AppointmentRecordLayout(), {{"", "Dettagli", 30},
                                                                 {"  Data: ", "Data", 10},
                                                                 {"  Ora: ", "Ora", 5},
                                                                 {"  Prop. ", "Proprietario", 26},
                                                                 {"  Animale: ", "Nome", 26},
                                                                 {"  \u20ac ", "Costo", 0}});

// Checking exists() first avoids creating or touching a window that is not open.
QString OpenYearArchive() { return frmScadenzario.exists() ? TrimText(frmScadenzario->lblFile->text()) : QString(); }

QDate AppointmentCalendarDate()
{
    return frmScadenzario.exists() ? frmScadenzario->calAppuntamenti->selectedDate() : Today();
}

void AppointmentHandBack(const QString &tag, const Record &appointment, int number)
{
    // The tag is trimmed before the exact comparison, so " Scadenzario " also matches.
    if (TrimText(tag) == AppointmentCardTag)
        frmScadenzario->card->showRecord(appointment, number);
}

/*
 * Opens the list window built by AppointmentFlagList over the Effettuata field with true, titled
 * as payments made.
 */
#include "appointments/NonConfermati.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentListSetup.h"

WindowHandle<TfrmNonConfermati> frmNonConfermati;

TfrmNonConfermati::TfrmNonConfermati(QWidget *parent)
    : ListWindow(AppointmentFlagList(QStringLiteral(" Riepilogo pagamenti effettuati"), "Effettuata", true), parent)
{
    setObjectName(QStringLiteral("frmNonConfermati"));
}

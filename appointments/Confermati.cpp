/*
 * Opens the list window built by AppointmentFlagList over the Effettuata field with false, titled
 * as payments still to be made.
 */
#include "appointments/Confermati.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentListSetup.h"

WindowHandle<TfrmConfermati> frmConfermati;

TfrmConfermati::TfrmConfermati(QWidget *parent)
    : ListWindow(AppointmentFlagList(QStringLiteral(" Riepilogo pagamenti da effettuare"), "Effettuata", false), parent)
{
    setObjectName(QStringLiteral("frmConfermati"));
}

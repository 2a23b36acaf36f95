/*
 * Opens the list window built by AppointmentFlagList over the DaConfermare field with true, titled
 * as appointments waiting for confirmation.
 */
#include "appointments/DaConfermare.h"
#include "common/ui/WindowHandle.h"

#include "appointments/AppointmentListSetup.h"

WindowHandle<TfrmDaConfermare> frmDaConfermare;

TfrmDaConfermare::TfrmDaConfermare(QWidget *parent)
    : ListWindow(AppointmentFlagList(QStringLiteral(" Riepilogo appuntamenti da confermare"), "DaConfermare", true),
                 parent)
{
    setObjectName(QStringLiteral("frmDaConfermare"));
}

/*
 * Defines the global handle and a surgery consent export window built on SurgeryConsentType().
 */
#include "certificates/ExpConsensi_Interventi.h"

#include "certificates/Consenso_Intervento.h"

WindowHandle<TfrmExpConsensi_Interventi> frmExpConsensi_Interventi;

TfrmExpConsensi_Interventi::TfrmExpConsensi_Interventi(QWidget *owner)
    : CertificateExportWindow(SurgeryConsentType(), owner)
{
}

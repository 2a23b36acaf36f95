/*
 * Defines the global handle and a constructor that passes the surgery consent type to the shared
 * search base.
 */
#include "certificates/TrovaConsensi_Interventi.h"

#include "certificates/Consenso_Intervento.h"

WindowHandle<TfrmTrovaConsensi_Interventi> frmTrovaConsensi_Interventi;

TfrmTrovaConsensi_Interventi::TfrmTrovaConsensi_Interventi(QWidget *parent)
    : CertificateSearchWindow(SurgeryConsentType(), parent)
{
}

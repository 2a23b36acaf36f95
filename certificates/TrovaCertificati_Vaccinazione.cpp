/*
 * Defines the global window handle and a constructor that hands the vaccination certificate's type
 * to the shared search window base.
 */
#include "certificates/TrovaCertificati_Vaccinazione.h"

#include "certificates/Certificato_Vaccinazione.h"

WindowHandle<TfrmTrovaCertificati_Vaccinazione> frmTrovaCertificati_Vaccinazione;

TfrmTrovaCertificati_Vaccinazione::TfrmTrovaCertificati_Vaccinazione(QWidget *parent)
    : CertificateSearchWindow(VaccinationCertificateType(), parent)
{
}

/*
 * Defines the global handle and a vaccination certificate export window built on
 * VaccinationCertificateType().
 */
#include "certificates/ExpCertificati_Vaccinazione.h"

#include "certificates/Certificato_Vaccinazione.h"

WindowHandle<TfrmExpCertificati_Vaccinazione> frmExpCertificati_Vaccinazione;

TfrmExpCertificati_Vaccinazione::TfrmExpCertificati_Vaccinazione(QWidget *owner)
    : CertificateExportWindow(VaccinationCertificateType(), owner)
{
}

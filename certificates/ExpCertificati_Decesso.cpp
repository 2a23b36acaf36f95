/*
 * Defines the global handle and a death certificate export window built on DeathCertificateType().
 */
#include "certificates/ExpCertificati_Decesso.h"

#include "certificates/Certificato_Decesso.h"

WindowHandle<TfrmExpCertificati_Decesso> frmExpCertificati_Decesso;

TfrmExpCertificati_Decesso::TfrmExpCertificati_Decesso(QWidget *owner)
    : CertificateExportWindow(DeathCertificateType(), owner)
{
}

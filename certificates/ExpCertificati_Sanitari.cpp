/*
 * Defines the global handle and a health certificate export window built on
 * HealthCertificateType().
 */
#include "certificates/ExpCertificati_Sanitari.h"

#include "certificates/Certificato_Sanitario.h"

WindowHandle<TfrmExpCertificati_Sanitari> frmExpCertificati_Sanitari;

TfrmExpCertificati_Sanitari::TfrmExpCertificati_Sanitari(QWidget *owner)
    : CertificateExportWindow(HealthCertificateType(), owner)
{
}

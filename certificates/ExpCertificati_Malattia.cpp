/*
 * Defines the global handle and a sickness certificate export window built on
 * SicknessCertificateType().
 */
#include "certificates/ExpCertificati_Malattia.h"

#include "certificates/Certificato_Malattia.h"

WindowHandle<TfrmExpCertificati_Malattia> frmExpCertificati_Malattia;

TfrmExpCertificati_Malattia::TfrmExpCertificati_Malattia(QWidget *owner)
    : CertificateExportWindow(SicknessCertificateType(), owner)
{
}

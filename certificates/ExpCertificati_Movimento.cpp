/*
 * Defines the global handle and a movement certificate export window built on
 * MovementCertificateType().
 */
#include "certificates/ExpCertificati_Movimento.h"

#include "certificates/Consenso_Privacy.h"

WindowHandle<TfrmExpCertificati_Movimento> frmExpCertificati_Movimento;

TfrmExpCertificati_Movimento::TfrmExpCertificati_Movimento(QWidget *owner)
    : CertificateExportWindow(MovementCertificateType(), owner)
{
}

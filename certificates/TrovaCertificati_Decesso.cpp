/*
 * Defines the death certificates' search window handle and builds the window by passing
 * DeathCertificateType's description to the shared search window.
 */
#include "certificates/TrovaCertificati_Decesso.h"

#include "certificates/Certificato_Decesso.h"

WindowHandle<TfrmTrovaCertificati_Decesso> frmTrovaCertificati_Decesso;

TfrmTrovaCertificati_Decesso::TfrmTrovaCertificati_Decesso(QWidget *parent)
    : CertificateSearchWindow(DeathCertificateType(), parent)
{
}

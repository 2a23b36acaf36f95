/*
 * Defines the health certificates' search window handle and builds the window by passing
 * HealthCertificateType's description to the shared search window.
 */
#include "certificates/TrovaCertificati_Sanitari.h"

#include "certificates/Certificato_Sanitario.h"

WindowHandle<TfrmTrovaCertificati_Sanitari> frmTrovaCertificati_Sanitari;

TfrmTrovaCertificati_Sanitari::TfrmTrovaCertificati_Sanitari(QWidget *parent)
    : CertificateSearchWindow(HealthCertificateType(), parent)
{
}

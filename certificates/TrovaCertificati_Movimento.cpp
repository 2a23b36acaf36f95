/*
 * Defines the movement certificates' search window handle and builds the window by passing
 * MovementCertificateType's description to the shared search window.
 */
#include "certificates/TrovaCertificati_Movimento.h"

#include "certificates/Consenso_Privacy.h"

WindowHandle<TfrmTrovaCertificati_Movimento> frmTrovaCertificati_Movimento;

TfrmTrovaCertificati_Movimento::TfrmTrovaCertificati_Movimento(QWidget *parent)
    : CertificateSearchWindow(MovementCertificateType(), parent)
{
}

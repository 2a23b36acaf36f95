/*
 * Defines the sickness certificates' search window handle and builds the window by passing
 * SicknessCertificateType's description to the shared search window.
 */
#include "certificates/TrovaCertificati_Malattia.h"

#include "certificates/Certificato_Malattia.h"

WindowHandle<TfrmTrovaCertificati_Malattia> frmTrovaCertificati_Malattia;

TfrmTrovaCertificati_Malattia::TfrmTrovaCertificati_Malattia(QWidget *parent)
    : CertificateSearchWindow(SicknessCertificateType(), parent)
{
}

/*
 * Gives the sickness certificate a card built from SicknessCertificateType(), and registers its
 * targets through a lambda that reads frmCertificato_Malattia when called.
 */
#include "certificates/Certificato_Malattia.h"

WindowHandle<TfrmCertificato_Malattia> frmCertificato_Malattia;

void TfrmCertificato_Malattia::RegisterTargets()
{
    CertificateCard::RegisterTargets(SicknessCertificateType(), [] { return frmCertificato_Malattia.get(); });
}

TfrmCertificato_Malattia::TfrmCertificato_Malattia(QWidget *parent) : CertificateCard(SicknessCertificateType(), parent)
{
}

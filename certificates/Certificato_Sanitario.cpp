/*
 * Gives the health certificate a card built from HealthCertificateType(), and registers its
 * targets through a lambda that reads frmCertificato_Sanitario when called.
 */
#include "certificates/Certificato_Sanitario.h"

WindowHandle<TfrmCertificato_Sanitario> frmCertificato_Sanitario;

void TfrmCertificato_Sanitario::RegisterTargets()
{
    CertificateCard::RegisterTargets(HealthCertificateType(), [] { return frmCertificato_Sanitario.get(); });
}

TfrmCertificato_Sanitario::TfrmCertificato_Sanitario(QWidget *parent) : CertificateCard(HealthCertificateType(), parent)
{
}

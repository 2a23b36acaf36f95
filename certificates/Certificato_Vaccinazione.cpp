/*
 * Gives the rabies vaccination certificate a card built from VaccinationCertificateType();
 * RegisterTargets passes that type and a lambda reading frmCertificato_Vaccinazione whenever it
 * runs.
 */
#include "certificates/Certificato_Vaccinazione.h"

WindowHandle<TfrmCertificato_Vaccinazione> frmCertificato_Vaccinazione;

void TfrmCertificato_Vaccinazione::RegisterTargets()
{
    CertificateCard::RegisterTargets(VaccinationCertificateType(), [] { return frmCertificato_Vaccinazione.get(); });
}

TfrmCertificato_Vaccinazione::TfrmCertificato_Vaccinazione(QWidget *parent)
    : CertificateCard(VaccinationCertificateType(), parent)
{
}

/*
 * Gives the surgery consent a card built from SurgeryConsentType(), registering its targets
 * through a lambda that reads frmConsenso_Intervento.
 */
#include "certificates/Consenso_Intervento.h"

WindowHandle<TfrmConsenso_Intervento> frmConsenso_Intervento;

void TfrmConsenso_Intervento::RegisterTargets()
{
    CertificateCard::RegisterTargets(SurgeryConsentType(), [] { return frmConsenso_Intervento.get(); });
}

TfrmConsenso_Intervento::TfrmConsenso_Intervento(QWidget *parent) : CertificateCard(SurgeryConsentType(), parent) {}

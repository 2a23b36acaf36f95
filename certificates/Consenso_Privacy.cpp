/*
 * Gives the pet movement certificate a card built from MovementCertificateType(); its targets
 * reach the card through a lambda reading frmConsenso_Privacy.
 */
#include "certificates/Consenso_Privacy.h"

WindowHandle<TfrmConsenso_Privacy> frmConsenso_Privacy;

void TfrmConsenso_Privacy::RegisterTargets()
{
    CertificateCard::RegisterTargets(MovementCertificateType(), [] { return frmConsenso_Privacy.get(); });
}

TfrmConsenso_Privacy::TfrmConsenso_Privacy(QWidget *parent) : CertificateCard(MovementCertificateType(), parent) {}

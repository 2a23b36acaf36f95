/*
 * Wires the euthanasia authorisation as a CertificateCard driven by EuthanasiaAuthorizationType,
 * with pickers reaching the card through frmAutorizzazione_Eutanasia.
 */
#include "certificates/Autorizzazione_Eutanasia.h"

WindowHandle<TfrmAutorizzazione_Eutanasia> frmAutorizzazione_Eutanasia;

void TfrmAutorizzazione_Eutanasia::RegisterTargets()
{
    // The lambda reads the global handle each time it is called, not once when registered.
    CertificateCard::RegisterTargets(EuthanasiaAuthorizationType(), [] { return frmAutorizzazione_Eutanasia.get(); });
}

TfrmAutorizzazione_Eutanasia::TfrmAutorizzazione_Eutanasia(QWidget *parent)
    : CertificateCard(EuthanasiaAuthorizationType(), parent)
{
}

/*
 * Defines the global handle for the euthanasia authorisations' search window and builds that
 * window from EuthanasiaAuthorizationType's description.
 */
#include "certificates/TrovaAutorizzazioni_Eutanasia.h"

#include "certificates/Autorizzazione_Eutanasia.h"

WindowHandle<TfrmTrovaAutorizzazioni_Eutanasia> frmTrovaAutorizzazioni_Eutanasia;

TfrmTrovaAutorizzazioni_Eutanasia::TfrmTrovaAutorizzazioni_Eutanasia(QWidget *parent)
    : CertificateSearchWindow(EuthanasiaAuthorizationType(), parent)
{
}

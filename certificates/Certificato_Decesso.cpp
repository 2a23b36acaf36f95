/*
 * Ties the death certificate card to its type declaration, reaches the card through its global
 * handle for the pickers, and looks up the death-or-euthanasia controls that the declaration
 * builds.
 */
#include "certificates/Certificato_Decesso.h"

#include "common/ui/Widgets.h"

#include <QRadioButton>

WindowHandle<TfrmCertificato_Decesso> frmCertificato_Decesso;

void TfrmCertificato_Decesso::RegisterTargets()
{
    // The lambda reads the handle at each call, so the finder yields nullptr while no death card
    // exists.
    CertificateCard::RegisterTargets(DeathCertificateType(), [] { return frmCertificato_Decesso.get(); });
}

// The choice's controls are made by the type's declaration; the card names them.
TfrmCertificato_Decesso::TfrmCertificato_Decesso(QWidget *parent) : CertificateCard(DeathCertificateType(), parent)
{
    // The base constructor has already built the Own band's controls. These lookups depend on
    // that, since radMorte is dereferenced below.
    radMorte = findChild<QRadioButton *>(QStringLiteral("radMorte"));
    radEutanasia = findChild<QRadioButton *>(QStringLiteral("radEutanasia"));
    icoMorte = findChild<ClickLabel *>(QStringLiteral("icoMorte"));
    icoEutanasia = findChild<ClickLabel *>(QStringLiteral("icoEutanasia"));
    // A new card starts with death chosen.
    radMorte->setChecked(true);
}

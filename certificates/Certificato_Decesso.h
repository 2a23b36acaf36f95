#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateCard.h"

class QRadioButton;

// The death certificate: "Certificati_Decesso.pro", tag "certificato_decesso"; the health card's
// fields, the date and cause of death, and the choice between death and euthanasia stored as the
// two flags Morte and Eutanasia.
const CertificateType &DeathCertificateType();

// The death certificate card.
class TfrmCertificato_Decesso : public CertificateCard {
    Q_OBJECT
public:
    explicit TfrmCertificato_Decesso(QWidget *parent = nullptr);
    // Registers the pickers that write into this card, reaching it through its global.
    static void RegisterTargets();

    QRadioButton *radMorte = nullptr;
    QRadioButton *radEutanasia = nullptr;
    ClickLabel *icoMorte = nullptr;
    ClickLabel *icoEutanasia = nullptr;
};

extern WindowHandle<TfrmCertificato_Decesso> frmCertificato_Decesso;

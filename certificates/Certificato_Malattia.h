#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateCard.h"

// The sickness certificate: "Certificati_Malattia.pro", tag "certificato_malattia"; the health
// card's fields and fifteen clinical findings in place of its declaration.
const CertificateType &SicknessCertificateType();

// The sickness certificate card.
class TfrmCertificato_Malattia : public CertificateCard {
    Q_OBJECT
public:
    explicit TfrmCertificato_Malattia(QWidget *parent = nullptr);
    // Registers the pickers that write into this card, reaching it through its global.
    static void RegisterTargets();
};

extern WindowHandle<TfrmCertificato_Malattia> frmCertificato_Malattia;

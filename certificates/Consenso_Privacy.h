#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateCard.h"

// The certificate for the non-commercial movement of pets: "Certificati_Movimento.pro", tag
// "certificato_movimento", menu tag "consenso_privacy".
const CertificateType &MovementCertificateType();

// The card of the certificate for the non-commercial movement of pets into Italy (its class name
// is historical: it holds no privacy consent).
class TfrmConsenso_Privacy : public CertificateCard {
    Q_OBJECT
public:
    explicit TfrmConsenso_Privacy(QWidget *parent = nullptr);
    // Registers the pickers that write into this card, reaching it through its global.
    static void RegisterTargets();
};

extern WindowHandle<TfrmConsenso_Privacy> frmConsenso_Privacy;

#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateCard.h"

// The health certificate: "Certificati_Sanitari.pro", tag "certificato_sanitario".
const CertificateType &HealthCertificateType();

// The health certificate card: the certificate card running the health declaration.
class TfrmCertificato_Sanitario : public CertificateCard {
    Q_OBJECT
public:
    explicit TfrmCertificato_Sanitario(QWidget *parent = nullptr);
    // Registers the pickers that write into this card, reaching it through its global.
    static void RegisterTargets();
};

extern WindowHandle<TfrmCertificato_Sanitario> frmCertificato_Sanitario;

#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateCard.h"

// The rabies vaccination certificate: "Certificati_Vaccinazione.pro", tag "certificato_vaccinazione".
const CertificateType &VaccinationCertificateType();

// The rabies vaccination certificate card: the certificate card with the vaccine's four edits.
class TfrmCertificato_Vaccinazione : public CertificateCard {
    Q_OBJECT
public:
    explicit TfrmCertificato_Vaccinazione(QWidget *parent = nullptr);
    // Registers the pickers that write into this card, reaching it through its global.
    static void RegisterTargets();
};

extern WindowHandle<TfrmCertificato_Vaccinazione> frmCertificato_Vaccinazione;

#pragma once
#include "common/ui/WindowHandle.h"
#include "certificates/CertificateCard.h"

// The consent to anaesthesia and surgery: "Consensi_Interventi.pro", tag "consenso_intervento".
const CertificateType &SurgeryConsentType();

// The consent to anaesthesia and surgery: the certificate card running the consent declaration.
class TfrmConsenso_Intervento : public CertificateCard {
    Q_OBJECT
public:
    explicit TfrmConsenso_Intervento(QWidget *parent = nullptr);
    // Registers the pickers that write into this card, reaching it through its global.
    static void RegisterTargets();
};

extern WindowHandle<TfrmConsenso_Intervento> frmConsenso_Intervento;

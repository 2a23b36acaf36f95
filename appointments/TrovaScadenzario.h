#pragma once
#include "common/ui/WindowHandle.h"
#include "common/ui/SearchWindow.h"

// The search over the year open in the appointment card: the chosen entry goes back into the card
// when the context tag is "Scadenzario" (`AppointmentHandBack`).
class TfrmTrovaScadenzario : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *parent = nullptr);

    // The ten criteria, in the order of the Enter cycle.
    QLineEdit *txtData = nullptr;
    QLineEdit *txtOra = nullptr;
    QLineEdit *txtProprietario = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtNome = nullptr;
    QLineEdit *txtRazza = nullptr;
    QLineEdit *txtMicrochip = nullptr;
    QLineEdit *txtPersona = nullptr;
    QLineEdit *txtDettagli = nullptr;
    QLineEdit *txtNote = nullptr;
};

extern WindowHandle<TfrmTrovaScadenzario> frmTrovaScadenzario;

// How the card opens the search: owned by the card, with its tag, shown modally and destroyed when
// it closes.
void OpenAppointmentSearch(QWidget *card, const QString &tag);

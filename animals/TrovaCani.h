#pragma once
#include "common/ui/WindowHandle.h"
#include "common/ui/SearchWindow.h"

// The animal search over "Anagrafica_Animali.pro": the chosen animal goes to the window that the
// context tag names (`AnimalHandBack`).
class TfrmTrovaCani : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaCani(QWidget *parent = nullptr);

    // The ten criteria, in the order of the Enter cycle.
    QLineEdit *txtNome = nullptr;
    QLineEdit *txtDataNasc = nullptr;
    QLineEdit *txtGruppo = nullptr;
    QLineEdit *txtRazza = nullptr;
    QLineEdit *txtMedico = nullptr;
    QLineEdit *txtMicrochip = nullptr;
    QLineEdit *txtProprietario = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtROI = nullptr;
    QLineEdit *txtNote = nullptr;
    HighlightRect *effCampo01 = nullptr;
    HighlightRect *effCampo02 = nullptr;
    HighlightRect *effCampo09 = nullptr;
    HighlightRect *effCampo10 = nullptr;
    HighlightRect *effCampo05 = nullptr;
    HighlightRect *effCampo06 = nullptr;
    HighlightRect *effCampo07 = nullptr;
    HighlightRect *effCampo08 = nullptr;
    HighlightRect *effCampo03 = nullptr;
    HighlightRect *effCampo04 = nullptr;
};

extern WindowHandle<TfrmTrovaCani> frmTrovaCani;

// How a window opens the animal search: owned by the window, with its tag, shown modally and
// destroyed when it closes.
void OpenAnimalSearch(QWidget *caller, const QString &tag);

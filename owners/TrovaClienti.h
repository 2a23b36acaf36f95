#pragma once
#include "common/ui/WindowHandle.h"
#include "common/ui/SearchWindow.h"

// The owner search over "Proprietari.pro": the chosen owner goes to the window that the context
// tag names (`OwnerHandBack`).
class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);

    // The ten criteria, in the order of the Enter cycle.
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtComuneRes = nullptr;
    QLineEdit *txtPartitaIva = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtDocumento = nullptr;
    QLineEdit *txtOccupazione = nullptr;
    QLineEdit *txtCaniOra = nullptr;
    QLineEdit *txtCaniPrima = nullptr;
    QLineEdit *txtQuestioni = nullptr;
    QLineEdit *txtNote = nullptr;
    HighlightRect *effCliente = nullptr;
    HighlightRect *effComuneRes = nullptr;
    HighlightRect *effPartitaIva = nullptr;
    HighlightRect *effCodFisc = nullptr;
    HighlightRect *effDocumento = nullptr;
    HighlightRect *effOccupazione = nullptr;
    HighlightRect *effCaniOra = nullptr;
    HighlightRect *effCaniPrima = nullptr;
    HighlightRect *effQuestioni = nullptr;
    HighlightRect *effNote = nullptr;
};

extern WindowHandle<TfrmTrovaClienti> frmTrovaClienti;

// How a window opens the owner search: owned by the window, with its tag, shown modally and
// destroyed when it closes.
void OpenOwnerSearch(QWidget *caller, const QString &tag);

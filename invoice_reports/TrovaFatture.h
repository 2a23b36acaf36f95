#pragma once
#include "common/ui/WindowHandle.h"
#include "common/ui/SearchWindow.h"

// The invoice search over the year open on the invoice card; a double-click loads the invoice
// into the card when the context tag is "fatture".
class TfrmTrovaFatture : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *parent = nullptr);

    // The ten criteria, in the order of the Enter cycle.
    QLineEdit *txtNumFatt = nullptr;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtViaCliente = nullptr;
    QLineEdit *txtCittaCliente = nullptr;
    QLineEdit *txtPagamento = nullptr;
    QLineEdit *txtIvaCliente = nullptr;
    QLineEdit *txtCodFiscCliente = nullptr;
    QLineEdit *txtRiferimenti = nullptr;
    QLineEdit *txtNote = nullptr;
    HighlightRect *effNumFatt = nullptr;
    HighlightRect *effData = nullptr;
    HighlightRect *effCliente = nullptr;
    HighlightRect *effViaCliente = nullptr;
    HighlightRect *effCittaCliente = nullptr;
    HighlightRect *effPagamento = nullptr;
    HighlightRect *effIvaCliente = nullptr;
    HighlightRect *effCodFiscCliente = nullptr;
    HighlightRect *effRiferimenti = nullptr;
    HighlightRect *effNote = nullptr;
};

extern WindowHandle<TfrmTrovaFatture> frmTrovaFatture;

// The invoice card's find command: the search owned by the card, tagged "fatture", shown modally
// and destroyed when it closes.
void OpenInvoiceSearch(QWidget *card);

#pragma once
#include "common/ui/WindowHandle.h"
#include "common/ui/SearchWindow.h"

// The price-list search over "Magazzino.pro" and the picker of articles: the chosen article goes
// to the window that the context tag names (`PriceItemHandBack`), the price-list card or a line
// of the invoice card. It reads the archive and never writes it.
class TfrmTrovaServizi : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget *parent = nullptr);

    // The ten criteria, in the order of the Enter cycle.
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtTipologia = nullptr;
    QLineEdit *txtTempi = nullptr;
    QLineEdit *txtSupplementi = nullptr;
    QLineEdit *txtPersonale = nullptr;
    QLineEdit *txtNote = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtCollocazione = nullptr;
    QLineEdit *txtFornitore = nullptr;
    QLineEdit *txtOrdine = nullptr;
    HighlightRect *effDescrizione = nullptr;
    HighlightRect *effTipologia = nullptr;
    HighlightRect *effTempi = nullptr;
    HighlightRect *effSupplementi = nullptr;
    HighlightRect *effPersonale = nullptr;
    HighlightRect *effNote = nullptr;
    HighlightRect *effMarca = nullptr;
    HighlightRect *effCollocazione = nullptr;
    HighlightRect *effFornitore = nullptr;
    HighlightRect *effOrdine = nullptr;
};

extern WindowHandle<TfrmTrovaServizi> frmTrovaServizi;

// How a window opens the price-list search: owned by the window, with its tag ("servizi" from the
// price-list card, "fat_art_01" .. "fat_art_30" from the invoice lines), shown modally and
// destroyed when it closes.
void OpenPriceListSearch(QWidget *caller, const QString &tag);

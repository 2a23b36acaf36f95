#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

#include <array>

class ClickLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordCard;
class RecordNavigator;

// The price-list card: one product or service of "Magazzino.pro" at a time, with its stock.
class TfrmServizi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget *parent = nullptr);
    // Registers the pickers that write into this window, reaching it through its global.
    static void RegisterTargets();

    // Fields of the price-list record, in record order.
    QLineEdit *txtDescrizione = nullptr;
    QLineEdit *txtPrezzo = nullptr;
    QLineEdit *txtTipologia = nullptr;
    QLineEdit *txtTempi = nullptr;
    QLineEdit *txtSupplementi = nullptr;
    QLineEdit *txtPersonale = nullptr;
    QLineEdit *txtNote = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtCollocazione = nullptr;
    QLineEdit *txtGiacenza = nullptr;
    QLineEdit *txtSottoscorta = nullptr;
    QLineEdit *txtCosto = nullptr;
    QLineEdit *txtValore = nullptr;
    QLineEdit *txtFornitore = nullptr;
    QLineEdit *txtOrdine = nullptr;
    // Attachments, written by the attach-files dialog.
    std::array<QLabel *, 3> lblFile{}; // "lblFile01".."lblFile03"
    std::array<QLabel *, 3> lblDesc{}; // "lblDesc01".."lblDesc03"

    // The record number of the card.
    QLabel *lblPosizione = nullptr;

    // Commands.
    ClickLabel *cmdNuovo = nullptr;
    ClickLabel *cmdDuplica = nullptr;
    ClickLabel *cmdSalva = nullptr;
    ClickLabel *cmdTrova = nullptr;
    ClickLabel *cmdFile = nullptr;
    ClickLabel *cmdStampa = nullptr;
    ClickLabel *cmdEsporta = nullptr;
    ClickLabel *cmdSottoscorta = nullptr;
    ClickLabel *cmdGuida = nullptr;
    ClickLabel *cmdEsci = nullptr;
    QPushButton *btnAggiungi = nullptr;
    QPushButton *btnSottrai = nullptr;
    QPushButton *btnValore = nullptr;

    // The record-card mechanics over "Magazzino.pro".
    RecordCard *card = nullptr;

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdSottoscortaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormCreate();
    void buildLayout();
    // Brings the price, cost, stock, minimum stock and value to their saved form, or refuses
    // with a warning naming the field and the focus on it; a refusal changes nothing.
    bool normaliseNumbers();
    void openStockDialog(bool add);

    RecordNavigator *navigator_ = nullptr;
};

extern WindowHandle<TfrmServizi> frmServizi;

/*
 * Declares the owner card window over "Proprietari.pro". Its public widget pointers hold each
 * record field, the attachment labels and the command labels, next to a RecordCard that carries
 * the record mechanics. Other code reaches these widgets directly: OwnerCardLines in OwnerPrint
 * reads the fields by pointer, and OwnerHandBack reaches the window through the global frmClienti
 * to call card->showRecord. Every pointer starts as nullptr, so any code that reads them needs the
 * window already built.
 */
#pragma once
#include "common/ui/WindowHandle.h"
#include <QWidget>

#include <array>

class ClickLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RecordCard;
class RecordNavigator;

// The owner card: one owner of "Proprietari.pro" at a time.
class TfrmClienti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);
    // Registers the pickers that write into this window, reaching it through its global.
    static void RegisterTargets();

    // Fields of the owner record, in record order.
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtDataNasc = nullptr;
    QLineEdit *txtComuneNasc = nullptr;
    // This is a combo box rather than an edit, as is txtProvRes. Readers go through ControlText,
    // which gives the text of either kind.
    QComboBox *txtProvNasc = nullptr;
    QLineEdit *txtSesso = nullptr;
    QLineEdit *txtRecapito = nullptr;
    QLineEdit *txtIndirizzoRes = nullptr;
    QComboBox *txtProvRes = nullptr;
    QLineEdit *txtComuneRes = nullptr;
    QLineEdit *txtCapRes = nullptr;
    QLineEdit *txtEstremi = nullptr;
    QLineEdit *txtTelCasa = nullptr;
    QLineEdit *txtTelUff = nullptr;
    QLineEdit *txtTelCel = nullptr;
    QLineEdit *txtFax = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtCarta = nullptr;
    QLineEdit *txtScadeCarta = nullptr;
    QLineEdit *txtPartitaIva = nullptr;
    QLineEdit *txtIban = nullptr;
    QLineEdit *txtDocumento = nullptr;
    QLineEdit *txtOccupazione = nullptr;
    QLineEdit *txtCivile = nullptr;
    QLineEdit *txtTitoli = nullptr;
    QLineEdit *txtCaniOra = nullptr;
    QLineEdit *txtCaniPrima = nullptr;
    QLineEdit *txtQuestioni = nullptr;
    QLineEdit *txtNote = nullptr;
    // This follows txtNote, just as "Ricontatta" follows "Note" in OwnerRecordLayout. It is the
    // only record field held in a checkbox.
    QCheckBox *chkRicontatta = nullptr;
    // Attachments, written by the attach-files dialog.
    std::array<QLabel *, 3> lblFile{}; // "lblFile01".."lblFile03"
    // Indices 0 to 2 pair each file label with its description. They follow the record's
    // File01..File03 fields and then its Desc01..Desc03 fields.
    std::array<QLabel *, 3> lblDesc{}; // "lblDesc01".."lblDesc03"

    // The record number of the card.
    QLabel *lblPosizione = nullptr;

    // Commands.
    ClickLabel *cmdNuovo = nullptr;
    ClickLabel *cmdDuplica = nullptr;
    ClickLabel *cmdFile = nullptr;
    ClickLabel *cmdSalva = nullptr;
    ClickLabel *cmdTrova = nullptr;
    ClickLabel *cmdAnteprima = nullptr;
    ClickLabel *cmdStampa = nullptr;
    ClickLabel *cmdPDF = nullptr;
    ClickLabel *cmdRicontatta = nullptr;
    ClickLabel *cmdEsporta = nullptr;
    ClickLabel *cmdGuida = nullptr;
    ClickLabel *cmdEsci = nullptr;
    ClickLabel *btnCodFisc = nullptr;
    ClickLabel *btnPartitaIva = nullptr;
    ClickLabel *btnCarta = nullptr;
    ClickLabel *btnIban = nullptr;
    ClickLabel *btnEmail = nullptr;
    ClickLabel *btnPrivacy = nullptr;

    // The record-card mechanics over "Proprietari.pro".
    RecordCard *card = nullptr;

public slots:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    // These four arrow slots have no ClickLabel member in this class, unlike the other commands.
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();
    void btnPrivacyClick();

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose

private:
    void FormCreate();
    void buildLayout();

    // This is private, unlike card. Outside code changes the shown record only through the slots
    // or through card->showRecord.
    RecordNavigator *navigator_ = nullptr;
};

// OwnerHandBack reaches the card through this handle when the tag is "clienti".
extern WindowHandle<TfrmClienti> frmClienti;

#pragma once
#include "common/ui/WindowHandle.h"
#include "invoices/InvoiceRecord.h"

#include <QWidget>

#include <array>
#include <memory>

class ClickLabel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class Record;
class RecordCard;
class RecordNavigator;
class SettingsBinding;
class StatusLine;

// The pro-forma invoice card: one invoice of one year's archive at a time. The archive is the file
// named in `lblFile`, written by the invoices menu before it shows the card. The named controls are
// the interface through which the other invoice windows read and fill the invoice.
class TfrmFatture : public QWidget {
    Q_OBJECT
public:
    template <typename T>
    using Lines = std::array<T *, InvoiceLineCount>; // [0] is line 1, named "...01"

    explicit TfrmFatture(QWidget *parent = nullptr);

    // Registers the pickers that write into this window, reaching it through its global.

    static void RegisterTargets();
    ~TfrmFatture() override;

    // Issuer block.
    QLineEdit *txtDitta = nullptr;
    QLineEdit *txtViaDitta = nullptr;
    QLineEdit *txtCapDitta = nullptr;
    QLineEdit *txtCittaDitta = nullptr;
    QComboBox *txtProvDitta = nullptr;
    QLineEdit *txtIvaDitta = nullptr;
    QLineEdit *txtCodFiscDitta = nullptr;
    QLineEdit *txtLibero01 = nullptr;
    QLineEdit *txtLibero02 = nullptr;
    // Customer block, with the six additional texts kept in hidden labels.
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtViaCliente = nullptr;
    QLineEdit *txtCapCliente = nullptr;
    QLineEdit *txtCittaCliente = nullptr;
    QComboBox *txtProvCliente = nullptr;
    QLineEdit *txtIvaCliente = nullptr;
    QLineEdit *txtCodFiscCliente = nullptr;
    QLineEdit *txtRiferimenti = nullptr;
    QLabel *memVeicolo = nullptr;
    QLabel *memMarca = nullptr;
    QLabel *memColore = nullptr;
    QLabel *memImmatricolazione = nullptr;
    QLabel *memAlimentazione = nullptr;
    QLabel *memTarga = nullptr;
    // Document block.
    QLineEdit *txtNumFatt = nullptr;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtPagamento = nullptr;
    QLineEdit *txtBanca = nullptr;
    QLineEdit *txtIban = nullptr;
    // The thirty article lines, five to a page.
    Lines<QLabel> lblNum{};
    Lines<QLineEdit> txtQuant{};
    Lines<QLineEdit> txtCodice{};
    Lines<QLineEdit> txtDesc{};
    Lines<QLineEdit> txtPrezzo{};
    Lines<QLineEdit> txtPercSconto{};
    Lines<QLabel> txtImporto{};
    Lines<QCheckBox> chkEs{};
    Lines<ClickLabel> impMag{};
    std::array<QFrame *, 6> grpPage{}; // "grpPage01".."grpPage06"
    // Totals and the bottom row.
    QLabel *txtTotImponibile = nullptr;
    QLineEdit *txtPercIva = nullptr;
    QLabel *txtTotImposta = nullptr;
    QLabel *txtTotIva = nullptr;
    QLabel *txtTotEsente = nullptr;
    QLabel *txtTotFattura = nullptr;
    QLineEdit *txtNote = nullptr;
    QCheckBox *chkSaldata = nullptr;
    // State labels.
    QLabel *lblFile = nullptr;      // hidden: the full path of the year's archive
    QLabel *lblAnno = nullptr;      // hidden: the year
    QLabel *lblPosizione = nullptr; // the record number of the invoice on the card; empty for a new one
    QLabel *lblInizio = nullptr;    // hidden: the numbering start as New last read it
    QLabel *lblSolare = nullptr;    // hidden: the year-suffix setting as New last read it
    StatusLine *panInfo = nullptr;

    // Commands.
    ClickLabel *cmdNuovo = nullptr;
    ClickLabel *cmdSalva = nullptr;
    ClickLabel *cmdTrova = nullptr;
    ClickLabel *cmdSospese = nullptr;
    ClickLabel *cmdAnteprima = nullptr;
    ClickLabel *cmdStampa = nullptr;
    ClickLabel *cmdPDF = nullptr;
    ClickLabel *cmdNumerazione = nullptr;
    ClickLabel *cmdEsporta = nullptr;
    ClickLabel *cmdRiepMensile = nullptr;
    ClickLabel *cmdRiepTrimestrale = nullptr;
    ClickLabel *cmdRiepAnnuale = nullptr;
    ClickLabel *cmdGuida = nullptr;
    ClickLabel *cmdEsci = nullptr;
    ClickLabel *btnLogo = nullptr;
    ClickLabel *btnCancDitta = nullptr;
    ClickLabel *btnIvaDitta = nullptr;
    ClickLabel *btnCodFiscDitta = nullptr;
    ClickLabel *impCliente = nullptr;
    ClickLabel *btnIvaCliente = nullptr;
    ClickLabel *btnCodFiscCliente = nullptr;
    ClickLabel *impOggi = nullptr;
    QPushButton *cmdDatiComputer = nullptr;
    QPushButton *cmdCalcola = nullptr;

    // The record-card mechanics over the year's archive.
    RecordCard *card = nullptr;

    // Empties the card for a new invoice, keeping the issuer, payment terms, bank, IBAN and VAT rate;
    // shows the first page of lines and puts the focus on the customer.
    void ClearInvoiceCard();
    // Puts a stored invoice on the card with its record number; the page shown and the focus stay.
    void LoadInvoiceIntoCard(const Record &invoice, int number);
    // Makes page `page` (1 to 6) of the lines the only one visible.
    void showPage(int page);
    // A page arrow: shows page `page` and puts the focus on the quantity of its first line.
    void turnPage(int page);

public slots:
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdCalcolaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCancDittaClick();
    void btnIvaDittaClick();
    void btnCodFiscDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscClienteClick();
    void impClienteClick();
    void impOggiClick();
    void impMagClick(int line);

protected:
    void showEvent(QShowEvent *e) override;   // FormShow
    void closeEvent(QCloseEvent *e) override; // FormClose

private:
    void buildLayout();
    void buildLines(QWidget *area);
    void FormCreate();
    // Save's own checks after the required fields: the date, rewritten dd/mm/yyyy, and the number
    // texts that must fit their fields.
    bool checkBeforeSave();
    // Shows the line page that holds a field a message names.
    void revealField(QWidget *field);
    // When the date's year is not the archive's, asks whether to save all the same; No puts the
    // focus on the date and returns false.
    bool confirmArchiveYear();
    // Works out the line amounts and the totals into the card; on a text that does not convert
    // shows the warning naming it, puts the focus there and returns false.
    bool calculate();
    // What Calcola, Save and the document commands do first: every number edit takes its exit rule
    // (TidyInvoiceNumberEdit), then calculate().
    bool workOutFigures();
    // What any key in a line's number edit does first: the line's amount and the totals empty.
    void clearLineAmount(int line);
    void clearTotals();

    RecordNavigator *navigator_ = nullptr;
    std::unique_ptr<SettingsBinding> issuerSettings_;
};

extern WindowHandle<TfrmFatture> frmFatture;

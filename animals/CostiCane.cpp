/*
 * The cost register of one animal: its cost entries listed from the animal's own cost file with
 * their exact total, and an entry panel laid over the list in the same place where an entry is
 * added or changed. OpenAnimalCosts derives the file name from the card's record number, calls
 * setAnimal and opens the window modally; showEvent then sets the title, resolves the file into
 * lblFile and fills the list. The ListWindow base reaches the file through the setup's archiveFile
 * callback, which reads lblFile, so lblFile must hold the path before any command runs.
 * lblPosizione carries the number of the entry on the panel: empty for a new entry, which Save
 * appends through new_, or set for one being changed, which Save rewrites in place.
 */
#include "animals/CostiCane.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/CardPanel.h"

#include "animals/AnimalRecord.h"

#include "common/Archive.h"
#include "common/ArchiveSearch.h"
#include "common/Dates.h"
#include "common/Errors.h"
#include "common/Guard.h"
#include "common/Messages.h"
#include "common/NumberText.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/EditRules.h"
#include "common/ui/LineList.h"
#include "common/ui/Look.h"
#include "common/ui/StoredTexts.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ListReport.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

WindowHandle<TfrmCostiCane> frmCostiCane;

namespace {

// Field indices in the order of AnimalCostRecordLayout; CostEdits is indexed by the same values,
// so the two must keep this order.
enum CostField { Data, Causale, Pagatore, Beneficiario, Importo };

const QString Euro = QString::fromUtf8("€ ");
// What an untouched amount shows, what text that is no number becomes, and the total before
// anything is summed.
const QString ZeroAmount = QStringLiteral("0,00");

// The edits of the entry panel in field order, with their captions and the warning of an empty one.
struct CostEdit {
    // A member pointer, so the table can fill and read the window's own edit fields through
    // this->*edit.
    QLineEdit *TfrmCostiCane::*edit;
    const char *name;
    const char *caption;
    // Appended to the Save warning when this field is left empty.
    const char *required;
    int width;
};

// Row i must be field i: the loops below index this table with CostField values.
const CostEdit CostEdits[] = {
    {&TfrmCostiCane::txtData, "Data", "Data:", "la data del costo sostenuto.", 140},
    {&TfrmCostiCane::txtCausale, "Causale", "Causale:", "la causale del costo.", 520},
    {&TfrmCostiCane::txtPagatore, "Pagatore", "Pagatore:", "il nome del pagatore.", 360},
    {&TfrmCostiCane::txtBeneficiario, "Beneficiario", "Beneficiario:", "il nome del beneficiario.", 360},
    {&TfrmCostiCane::txtImporto, "Importo", "Importo: \u20ac", "l'importo pagato.", 200},
};

// The window is captured by pointer and lblFile is read only when a command runs; the null check
// gives an empty name while lblFile has not been made yet.
ListWindowSetup costSetup(TfrmCostiCane *window)
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Registro prestazioni veterinarie");
    // The file the window shows in lblFile, read when a command runs.
    s.archiveFile = [window] { return window->lblFile ? TrimText(window->lblFile->text()) : QString(); };
    s.layout = &AnimalCostRecordLayout();
    s.line = CostListLine;
    s.sorted = false;
    s.pickLine.clear();
    return s;
}

// The amount as stored: rounded once to two decimals, at least two shown; what is no number is 0,00.
QString amountForm(const QString &typed) { return AmountFormText(typed, 2).value_or(ZeroAmount); }

// The warning over the first entry whose stored amount could not be summed, named by its date and
// reason as the list shows them (either may be empty): an amount that is no number, or one that
// makes the sum too large to hold.
QString unsummedAmountMessage(const Record &entry, bool tooLarge)
{
    // Trimmed so a blank date or reason counts as empty; a blank date with reason "Visita" is
    // named as: voce senza data con causale "Visita".
    const QString date = TrimText(entry.text(Data));
    const QString reason = TrimText(entry.text(Causale));
    const QString named =
        (date.isEmpty() ? QStringLiteral("voce senza data") : QStringLiteral("voce del %1").arg(date)) +
        (reason.isEmpty() ? QString() : QStringLiteral(" con causale \"%1\"").arg(reason));
    // tooLarge picks the overflow wording or the not-a-number wording; both take the same naming
    // text through %1.
    const QString what = tooLarge ? QString::fromUtf8("l'importo della %1 rende la somma dei costi troppo grande")
                                  : QString::fromUtf8("la %1 non contiene un importo valido");
    return QStringLiteral("Attenzione: ") + what.arg(named) +
           QString::fromUtf8(
               ", perciò il totale dei costi non è stato calcolato.\n\r\n\rPer correggere l'importo è "
               "sufficiente selezionare la voce nell'elenco, premere il pulsante Modifica costo, indicare "
               "l'importo e premere Salva.");
}

// Captions on both panels share this font and colour.
QLabel *panelCaption(QWidget *panel, const QString &name, const QString &text, const QRect &at)
{
    return MakePanelLabel(panel, name, text, at, Look::Verdana(10, true), Look::Navy);
}

} // namespace

// Built once on first use and shared by every caller; its field capacities also set the edits'
// maximum lengths and the amount limit checked on Save.
const RecordLayout &AnimalCostRecordLayout()
{
    static const RecordLayout layout{
        {"Data", 10}, {"Causale", 40}, {"Pagatore", 26}, {"Beneficiario", 26}, {"Importo", 15}};
    return layout;
}

// Modifica finds the entry behind a selected line through this same line form, so changing it
// changes how listed lines are matched.
const ColumnLine CostListLine(AnimalCostRecordLayout(), {{"Data: ", "Data", 10},
                                                         {"   Da: ", "Pagatore", 26},
                                                         {"   A: ", "Beneficiario", 26},
                                                         {"  Causale: ", "Causale", 40},
                                                         {"  Costo: \u20ac ", "Importo", 0}});

// SavedAnimalNumber decides: position "7" with 10 records gives "Costi_Animale_7.pro", while "0",
// "11" or an empty position give nothing.
std::optional<QString> CostFileName(const QString &position, int recordCount)
{
    const std::optional<int> number = SavedAnimalNumber(position, recordCount);
    if (!number)
        return std::nullopt;
    return QStringLiteral("Costi_Animale_") + QString::number(*number) + QStringLiteral(".pro");
}

// Adds the list panel's own pieces to the base's panContainer, then builds the entry panel
// panCosti over the same rectangle; only one of the two is shown at a time.
TfrmCostiCane::TfrmCostiCane(QWidget *parent) : ListWindow(costSetup(this), parent), lblFile(nullptr)
{
    setObjectName(QStringLiteral("frmCostiCane"));

    // The list panel: the title above the instructions, the total below the list.
    lblTitolo = MakePanelLabel(panContainer, QStringLiteral("lblTitolo"), QString(), QRect(16, 6, 801, 32),
                               Look::Verdana(18, true), Look::Navy);
    lblTitolo->setTextFormat(Qt::PlainText);
    lblTitolo->setWordWrap(false);
    lblRigo01->setGeometry(16, 42, 801, 22);
    lblRigo02->setText(QStringLiteral(
        "Per modificare una voce in elenco, selezionarla con un clic e premere il pulsante Modifica costo."));
    lblRigo02->setGeometry(16, 64, 801, 22);
    imgTrova->move(16, 92);
    txtTrova->move(60, 94);
    btnTrova->move(666, 94);
    lstRecords->setGeometry(16, 138, 801, 251);
    panelCaption(panContainer, QStringLiteral("lblRigo04"), QStringLiteral("TOTALE COSTI:"), QRect(16, 404, 200, 28));
    lblTotale = MakePanelLabel(panContainer, QStringLiteral("lblTotale"), QStringLiteral("0,00"),
                               QRect(220, 404, 400, 28), Look::Verdana(14, true), Look::Crimson);
    lblTotale->setTextFormat(Qt::PlainText);
    btnStampa->setText(QStringLiteral("Stampa riepilogo"));
    btnAggiungi = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnAggiungi"), QStringLiteral("Aggiungi costo"));
    btnAggiungi->setGeometry(232, 472, 151, 40);
    btnModifica = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnModifica"), QStringLiteral("Modifica costo"));
    btnModifica->setGeometry(449, 472, 151, 40);
    QWidget::setTabOrder(btnStampa, btnAggiungi);
    QWidget::setTabOrder(btnAggiungi, btnModifica);
    QWidget::setTabOrder(btnModifica, btnChiudi);

    // The entry panel, in the same place, hidden until a cost is added or changed.
    panCosti = MakeNamed<QFrame>(this, QStringLiteral("panCosti"));
    // The same geometry, so the entry panel exactly covers the list panel it replaces.
    panCosti->setGeometry(panContainer->geometry());
    panCosti->setFrameShape(QFrame::StyledPanel);
    SetGradientBackground(panCosti, Qt::white, Look::Pale);
    panCosti->hide();
    MakePanelLabel(panCosti, QStringLiteral("lblRigo05"),
                   QStringLiteral("Immettere i dati nei campi sottostanti e premere Salva."), QRect(16, 14, 801, 24),
                   Look::Verdana(12, true), Look::Navy);
    // The edits in field order, through which Enter moves the focus.
    QList<QWidget *> chain;
    // Rows are 60 pixels apart from 70: Data at 70, Importo at 310.
    int y = 70;
    for (const CostEdit &e : CostEdits) {
        const QString field = QLatin1String(e.name);
        panelCaption(panCosti, QStringLiteral("tit") + field, QString::fromUtf8(e.caption), QRect(16, y + 4, 160, 24));
        QLineEdit *edit = MakeNamed<QLineEdit>(panCosti, QStringLiteral("txt") + field);
        edit->setGeometry(180, y, e.width, 30);
        edit->setFont(Look::Verdana(12));
        AttachBackgroundHighlight(edit, Look::AliceBlue); // as the animal card colours its edits
        // Stores the edit into the member named by the table row; txtData to txtImporto are set
        // here and nowhere else.
        this->*e.edit = edit;
        chain.append(edit);
        y += 60;
    }
    const RecordLayout &layout = AnimalCostRecordLayout();
    // Every field before Importo gets a maximum length equal to its capacity; Importo gets the
    // amount key filter instead.
    for (int i = Data; i < Importo; ++i)
        ApplyEditRules(this->*CostEdits[i].edit, {.maxLength = layout.capacity(i)});
    AmountKeyFilter(txtImporto, layout.capacity(Importo));
    // Starts at 0,00 so an untouched amount is already a number.
    txtImporto->setText(ZeroAmount);
    // The window watches the amount's focus-out in eventFilter to bring it to its amount form.
    txtImporto->installEventFilter(this);
    EnterFocusChain(chain);

    impData = MakeNamed<ClickLabel>(panCosti, QStringLiteral("impData"));
    // Sits just right of the 140-pixel date edit, which starts at x 180, on the Data row.
    impData->setGeometry(332, 68, 34, 34);
    DrawPictureOnFirstShow(impData, [](QSize size) { return CommandPicture(QStringLiteral("Data"), size); });
    impData->setToolTip(QStringLiteral("Data odierna"));

    btnSalva = MakeNamed<QPushButton>(panCosti, QStringLiteral("btnSalva"), QStringLiteral("Salva"));
    btnSalva->setGeometry(16, 472, 151, 40);
    cmdClose = MakeNamed<QPushButton>(panCosti, QStringLiteral("cmdClose"), QStringLiteral("Chiudi"));
    cmdClose->setGeometry(666, 472, 151, 40);
    lblPosizione = MakeNamed<QLabel>(panCosti, QStringLiteral("lblPosizione"));
    // Never shown: lblPosizione holds the number of the entry on the panel and lblFile the path of
    // the cost file, and the code reads them as state.
    lblPosizione->hide();
    lblFile = MakeNamed<QLabel>(panCosti, QStringLiteral("lblFile"));
    lblFile->setTextFormat(Qt::PlainText);
    lblFile->hide();

    MakeEnterButtons({btnTrova, btnStampa, btnAggiungi, btnModifica, btnChiudi, btnSalva, cmdClose});
    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmCostiCane::btnAggiungiClick);
    connect(btnModifica, &QPushButton::clicked, this, &TfrmCostiCane::btnModificaClick);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmCostiCane::btnSalvaClick);
    // The entry panel's Chiudi runs the same base handler as the list panel's close button.
    connect(cmdClose, &QPushButton::clicked, this, &TfrmCostiCane::btnChiudiClick);
    connect(impData, &ClickLabel::clicked, this, &TfrmCostiCane::impDataClick);
}

void TfrmCostiCane::setAnimal(const QString &name, const QString &breed, const QString &costFile)
{
    // Kept trimmed; showEvent puts them in the title and printTitle in the printout.
    name_ = TrimText(name);
    breed_ = TrimText(breed);
    // Kept as a bare name; showEvent resolves it with ProgramFile into lblFile.
    costFile_ = costFile;
}

bool TfrmCostiCane::eventFilter(QObject *watched, QEvent *e)
{
    // Leaving the amount for another control brings it to its amount form; another window or the
    // edit's menu taking the focus leaves it as typed, the caret where it was.
    if (watched == txtImporto && e->type() == QEvent::FocusOut && LeavesWithinWindow(static_cast<QFocusEvent *>(e)))
        txtImporto->setText(amountForm(txtImporto->text()));
    // Every event, the amount's included, still goes on to the base filter.
    return ListWindow::eventFilter(watched, e);
}

void TfrmCostiCane::showEvent(QShowEvent *e)
{
    ListWindow::showEvent(e);
    // Only a show made by the program refreshes the title, file and list; a system show, such as
    // restoring a minimised window, leaves them as they are.
    if (e->spontaneous())
        return;
    lblTitolo->setText(name_ + QStringLiteral("  -  Razza: ") + breed_);
    // An empty cost name leaves lblFile empty, and fillList then reads nothing.
    lblFile->setText(costFile_.isEmpty() ? QString() : ProgramFile(costFile_));
    fillList();
    // The search field gets the focus only while the list panel is the one shown.
    if (panContainer->isVisible())
        txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmCostiCane::fillList()
{
    // The total is the exact sum of every listed amount, rounded once; it is shown only when every
    // amount is a number: the first that is not is named, and the total is left uncomputed.
    // A failure while reading keeps the lines and the sum read so far.
    ExactSum sum;
    std::optional<QString> unsummed; // the warning naming the first amount that is not summed
    // Reset first, so an empty or failed read leaves an empty list and 0,00.
    lstRecords->clear();
    lblTotale->setText(ZeroAmount);
    if (!TrimText(lblFile->text()).isEmpty()) {
        RunGuarded(
            [&] {
                listRecords([&](const Record &entry) {
                    // An entry with a blank amount is neither summed nor named; the callback
                    // returns false for it and true for every other.
                    const QByteArrayView amount = entry.trimmedBytes(Importo);
                    if (amount.isEmpty())
                        return false;
                    // sum.add reports the failure and tooLarge tells overflow from a non-number;
                    // only the first failing entry sets the warning, later failures leave it as it
                    // is.
                    if (!sum.add(amount) && !unsummed)
                        unsummed = unsummedAmountMessage(entry, sum.tooLarge());
                    return true;
                });
            },
            nullptr);
    }
    // Clears the selection, so after every refill Modifica asks for a line to be chosen.
    lstRecords->selectRow(-1);
    // printLines reads this to decide whether to print the figure.
    totalComputed_ = !unsummed;
    if (unsummed) {
        ShowNotice(NoticeKind::Warning, *unsummed);
        // The screen keeps the 0,00 set above.
        return;
    }
    // Amounts 10,50 and 3,25 give "€ 13,75".
    lblTotale->setText(Euro + ShownAmountText(sum.rounded(2)));
}

void TfrmCostiCane::showEntryPanel()
{
    panCosti->show();
    panContainer->hide();
    // Both Aggiungi and Modifica start the entry at the date.
    txtData->setFocus(Qt::OtherFocusReason);
}

void TfrmCostiCane::btnAggiungiClick()
{
    // Empties four fields; the amount is set to 0,00 rather than emptied so it stays a number.
    for (QLineEdit *edit : {txtData, txtCausale, txtPagatore, txtBeneficiario})
        edit->clear();
    txtImporto->setText(ZeroAmount);
    // An empty position tells btnSalvaClick the entry is new and must be appended.
    lblPosizione->clear();
    // Drops any entry appended by an earlier Save of the panel, so this one is appended afresh.
    new_.forget();
    showEntryPanel();
}

void TfrmCostiCane::btnModificaClick()
{
    // An empty list and a missing selection get separate messages.
    if (lstRecords->count() == 0) {
        ShowNotice(NoticeKind::Information,
                   QStringLiteral("Modifica non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    const int row = lstRecords->selectedRow();
    if (row < 0) {
        ShowNotice(NoticeKind::Warning,
                   QString::fromUtf8("Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di "
                                     "modifica."));
        return;
    }
    // The trimmed line text together with its record number identify the entry to load.
    const QString chosen = TrimText(lstRecords->line(row));
    const bool read = RunGuarded(
        [&] {
            // The entry the selected line was made from is the one changed, if it is still as listed.
            ListedRecordLookup(archiveFile(), AnimalCostRecordLayout(), CostListLine, chosen,
                               lstRecords->recordNumber(row), [&](const Record &entry, int number) {
                                   for (int i = Data; i <= Importo; ++i)
                                       (this->*CostEdits[i].edit)->setText(entry.text(i));
                                   lblPosizione->setText(QString::number(number));
                                   // The panel now edits a listed entry, so no earlier new entry
                                   // is carried over.
                                   new_.forget();
                               });
        },
        [this] { close(); });
    // The panel opens only when the read succeeded.
    if (read)
        showEntryPanel();
}

void TfrmCostiCane::btnSalvaClick()
{
    // Checked in table order: the first empty field gets its own warning and the focus, and
    // nothing is saved.
    for (const CostEdit &e : CostEdits) {
        QLineEdit *edit = this->*e.edit;
        if (TrimText(edit->text()).isEmpty()) {
            ShowNotice(NoticeKind::Warning,
                       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") +
                           QString::fromUtf8(e.required));
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QList<QWidget *> edits;
    for (const CostEdit &e : CostEdits)
        edits.append(this->*e.edit);
    if (!TextsStorable(edits))
        return;
    // The amount is stored as shown, or not at all.
    txtImporto->setText(amountForm(txtImporto->text()));
    if (!NumberFitsField(txtImporto, txtImporto->text(), QStringLiteral("\"Importo\""),
                         AnimalCostRecordLayout().capacity(Importo)))
        return;
    int number = 0;
    const bool ok = RunGuarded(
        [&] {
            Record entry(AnimalCostRecordLayout());
            for (int i = Data; i <= Importo; ++i)
                entry.setText(i, (this->*CostEdits[i].edit)->text());
            // The file is created when missing, so an animal's first cost creates its register.
            Archive file = OpenOrCreateArchive(archiveFile(), AnimalCostRecordLayout().recordSize());
            const QString position = TrimText(lblPosizione->text());
            if (position.isEmpty()) {
                // Returns the number of the appended entry; the new entry is written through new_.
                number = new_.save(file, entry.bytes());
            } else {
                // The number must name an existing entry, 1 to the count; any other fails the Save
                // with the access warning instead of writing elsewhere.
                const std::optional<int> shown = ReadRecordNumber(position);
                if (!shown || *shown < 1 || *shown > file.count())
                    throw IoError("cost entry " + position.toStdString() + " is not in the file");
                // Entries are addressed from 0 in the file, so entry n sits at n - 1.
                file.seek(*shown - 1);
                file.write(entry.bytes());
            }
            file.close();
        },
        [] { ShowNotice(NoticeKind::Warning, ArchiveAccessMessage()); });
    // Once the entry is stored nothing tells the Save as failed: its number and notice come after
    // the write's guard.
    if (!ok)
        return;
    // number stays 0 when an existing entry was rewritten.
    if (number != 0) {
        // With its number on the panel, the next Save of this entry takes the rewrite path instead
        // of appending it again.
        lblPosizione->setText(QString::number(number));
        ShowNotice(NoticeKind::Information, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    } else {
        ShowNotice(NoticeKind::Information,
                   QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    }
}

// Replaces the date with today's in the program's date form.
void TfrmCostiCane::impDataClick() { txtData->setText(FormatDate(Today())); }

QString TfrmCostiCane::printTitle() const
{
    return QStringLiteral("Riepilogo costi sostenuti per ") + name_ + QStringLiteral("  -  Razza: ") + breed_;
}

QStringList TfrmCostiCane::printLines() const
{
    // A total that was not computed is left out rather than printed as the window's 0,00.
    QStringList lines = lstRecords->lines();
    // A total of 13,75 prints as "TOTALE COSTI:", six spaces and "€ 13,75"; an uncomputed one
    // prints the caption alone.
    lines << QString(26, u'-')
          << QStringLiteral("TOTALE COSTI:") +
                 (totalComputed_ ? QString(6, u' ') + TrimText(lblTotale->text()) : QString());
    return lines;
}

void TfrmCostiCane::btnStampaClick()
{
    // The lines are handed over as a callback, so the report reads them when it needs them.
    PrintListReport({.title = printTitle(), .lines = [this] { return printLines(); }, .columns = printedColumns()},
                    this);
}

bool OpenAnimalCosts(QWidget *card, const QString &position, int recordCount, const QString &name, const QString &breed)
{
    // position is the card's record number as shown, so an unsaved card yields no file name.
    const std::optional<QString> file = CostFileName(position, recordCount);
    if (!file) {
        ShowNotice(NoticeKind::Warning, QString::fromUtf8("Attenzione: la gestione dei costi può avvenire soltanto "
                                                          "dopo che la scheda dell'animale è stata salvata in "
                                                          "archivio."));
        return false;
    }
    // setAnimal runs in the callback before the window is shown, so showEvent finds the animal and
    // its file.
    OpenModal<TfrmCostiCane>(card, [&](TfrmCostiCane &w) { w.setAnimal(name, breed, *file); });
    return true;
}

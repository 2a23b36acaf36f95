/*
 * Shows one price-list record at a time and edits it. The constructor lays out a command bar,
 * three field sections and a status line, then hands the edits to a RecordCard, which runs New,
 * Duplicate, Save and record navigation over the price-list archive. Before a save the card asks
 * normaliseNumbers, which checks price, cost, stock and minimum stock, works out the value as cost
 * times stock, and writes all five back only once every one fits its record field. An event filter
 * reformats the number edits as the focus leaves them. The stock buttons and the value button feed
 * the same edits, through the stock dialog or the cost-times-stock formula.
 */
#include "pricelist/Servizi.h"
#include "common/ui/WindowHandle.h"

#include "common/Dates.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "common/ui/CardPanel.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/CommandStrip.h"
#include "common/ui/FieldTable.h"
#include "common/ui/Look.h"
#include "common/ui/RecordCard.h"
#include "common/ui/RecordNavigator.h"
#include "common/ui/StatusLine.h"
#include "common/ui/Widgets.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Guida.h"
#include "dialogs/ReturnToLauncher.h"
#include "pricelist/ExpServizi.h"
#include "pricelist/Giacenza.h"
#include "pricelist/PriceItemHandBack.h"
#include "pricelist/PriceListHelp.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Sottoscorta.h"
#include "pricelist/StampaServizi.h"
#include "pricelist/TrovaServizi.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <functional>
#include <optional>

// The global through which the attachment target registered in RegisterTargets finds the card
// window.
WindowHandle<TfrmServizi> frmServizi;

namespace {

// The texts put into empty number edits, into every number edit on New, and in place of a text
// that is not a number.
const QString ZeroAmount = QStringLiteral("0,00");
const QString ZeroQuantity = QStringLiteral("0");

// The card fits the launcher's design area (1016 x 713, a maximised window on a 1024 x 768 screen).
constexpr int PanelWidth = 1008;
constexpr int Margin = 8;
constexpr int BarHeight = 76;
// The shared width of the bar, the sections and the status line: 1008 - 2 * 8 = 992.
constexpr int SectionWidth = PanelWidth - 2 * Margin;
constexpr int SectionGap = 6;
constexpr int L = 72;       // fields start right of the section picture
constexpr int Heading = 26; // the heading line of the store section

// Each field row is 52 pixels tall, with its caption at 2 and its edit at 22. The edit in row r of
// a section therefore starts at 52 * r + 22.
const FieldGrid Grid{
    .rowPitch = 52, .captionTop = 2, .editTop = 22, .editHeight = 28, .editFont = Look::Verdana(12, true)};

// Adds 4 pixels of padding below the rows: 2 rows give 108, 3 rows give 160.
int sectionHeight(int rows) { return rows * Grid.rowPitch + 4; }

const Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment Centred = Qt::AlignCenter;
// The key filters of the amount and quantity edits. The digits filter is why normaliseNumbers
// treats a stock text that is not a number as coming from the archive.
const EditRules AmountKeys{.kind = EditRules::Kind::Amount};
const EditRules QuantityKeys{.kind = EditRules::Kind::Digits};

// A warning that names the field, with the focus put on it.
bool refuse(QLineEdit *field, const QString &text)
{
    // Always returns false, so that a check can `return refuse(...)` as its own refusal.
    ShowNotice(NoticeKind::Warning, text);
    field->setFocus();
    return false;
}

// The warning for an amount edit whose text AmountText cannot read, naming the field by its
// caption.
QString notAnAmount(const char *caption)
{
    return QString::fromUtf8("Attenzione: il campo \"%1\" non contiene un importo valido. Correggere il valore "
                             "prima di salvare la scheda.")
        .arg(QString::fromUtf8(caption));
}

// The value is worked out from the cost and the stock, not typed: one too long for its field names
// what it comes from.
QString valueTooLong(int capacity)
{
    return QString::fromUtf8("Attenzione: il valore ottenuto moltiplicando il \"Costo\" per la \"Giacenza\" supera "
                             "i %1 caratteri che l'archivio può contenere nel campo \"Valore (costo x giacenza)\".\n"
                             "\r\n\rPer poter salvare la scheda è necessario correggere il costo o la giacenza.")
        .arg(capacity);
}

} // namespace

void TfrmServizi::RegisterTargets()
{
    // The callback reads the global each time it runs, so it reaches whichever card window exists
    // at that moment.
    RegisterAttachmentTarget(PriceListCardTag, [] { return AttachmentLabelsOf(frmServizi.get()); });
}

TfrmServizi::TfrmServizi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmServizi"));
    setWindowTitle(QStringLiteral(" Tavoren - Tariffario Prodotti e Servizi"));
    SetGradientBackground(this, Look::WindowTop, Qt::white);
    setMouseTracking(true);
    // buildLayout must come first: FormCreate passes the edits, the attachment labels and
    // navigator_ that it creates to RecordCard and the navigator.
    buildLayout();
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

void TfrmServizi::buildLayout()
{
    const int rows[3] = {2, 2, 3};
    // With rows {2, 2, 3} the heights are 108, 108 and 26 + 160 = 186. Then sectionsTop = 8 + 76 +
    // 8 = 92, footTop = 92 + 402 + 12 + 8 = 514, and the panel is 514 + 34 + 8 = 556 tall.
    const int heights[3] = {sectionHeight(rows[0]), sectionHeight(rows[1]), Heading + sectionHeight(rows[2])};
    const int sectionsTop = Margin + BarHeight + Margin;
    const int footTop = sectionsTop + heights[0] + heights[1] + heights[2] + 2 * SectionGap + Margin;
    const int panelHeight = footTop + 34 + Margin;
    QFrame *panel = PlaceCardPanel(this, QSize(PanelWidth, panelHeight));

    // The command bar along the top.
    QFrame *bar = MakeRoundedPanel(panel, QStringLiteral("shpComandi"), Look::Pale);
    bar->setGeometry(Margin, Margin, SectionWidth, BarHeight);

    // Three sections, one under the other, each with its picture at the left.
    const SectionGlyph glyphs[3] = {SectionGlyph::Payment, SectionGlyph::Person, SectionGlyph::Notes};
    QList<CardSection> sections;
    for (int i = 0; i < 3; ++i)
        sections.append({heights[i], [glyph = glyphs[i]](QSize size) { return SectionPicture(glyph, size); }});
    const QList<QFrame *> s = MakeCardSections(panel, QPoint(Margin, sectionsTop), SectionWidth, SectionGap, sections);
    auto *heading = MakeCaption(s[2], QStringLiteral("lblMagazzino"),
                                QStringLiteral("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"), QRect(L, 6, 600, 18));
    heading->setFont(Look::Verdana(10, true));
    // The store section's fields stand below its heading.
    auto *store = new QWidget(s[2]);
    store->setObjectName(QStringLiteral("panMagazzino"));
    // Shifting this widget down by Heading lets the store rows use the same grid from row 0 as the
    // other sections.
    store->setGeometry(0, Heading, SectionWidth, sectionHeight(rows[2]));

    auto *status = new StatusLine(panel, QStringLiteral("Pronto per salvare una nuova scheda..."));
    status->setGeometry(Margin, footTop, SectionWidth, 34);

    // Each entry places its edit at a column offset and a row of its section. normaliseNumbers
    // finds an edit's record field by dropping the first three characters of the edit's object
    // name, so the names set here must match the record layout.
    MakeFields(
        Grid,
        {
            {s[0],
             {
                 {&txtDescrizione, "Descrizione", "Descrizione prodotto o servizio:", L, 0, 480},
                 {&txtPrezzo, "Prezzo", "Importo:", L + 488, 0, 120, AmountKeys, nullptr, Right},
                 {&txtTipologia, "Tipologia", "Tipologia:", L + 616, 0, 256},
                 {&txtTempi, "Tempi", "Tempi e orari di erogazione:", L, 1, 608},
                 {&txtSupplementi, "Supplementi", "Codice articolo:", L + 616, 1, 256},
             }},
            {s[1],
             {
                 {&txtPersonale, "Personale", "Personale addetto:", L, 0, 872},
                 {&txtNote, "Note", "Note:", L, 1, 872},
             }},
            {store,
             {
                 {&txtMarca, "Marca", "Marca e modello:", L, 0, 432},
                 {&txtCollocazione, "Collocazione", "Collocazione in magazzino:", L + 440, 0, 432},
                 {&txtGiacenza, "Giacenza", "Giacenza:", L, 1, 110, QuantityKeys, nullptr, Centred},
                 {&txtSottoscorta, "Sottoscorta", "Avviso sottoscorta n.", L + 200, 1, 110, QuantityKeys, nullptr,
                  Centred},
                 {&txtCosto, "Costo", "Costo:", L + 430, 1, 130, AmountKeys, nullptr, Right},
                 {&txtValore, "Valore", "Valore (costo x giacenza):", L + 568, 1, 150, AmountKeys, nullptr, Right},
                 {&txtFornitore, "Fornitore", "Fornitore:", L, 2, 432},
                 {&txtOrdine, "Ordine", "Modalità di ordine merce:", L + 440, 2, 432},
             }},
        },
        &PriceListItemRecordLayout());
    // Sits right of the minimum-stock edit, which ends at L + 310, on row 1. It is lowered 6
    // pixels to line up with the edit text.
    MakeCaption(store, QStringLiteral("lblPezzi"), QStringLiteral("pezzi rimasti."),
                QRect(L + 316, Grid.rowPitch + Grid.editTop + 6, 100, 18));

    // The stock buttons beside the stock, the value button beside the value.
    const int buttonTop = Grid.rowPitch + Grid.editTop;
    btnAggiungi = MakeNamed<QPushButton>(store, QStringLiteral("btnAggiungi"), QStringLiteral("+"));
    btnAggiungi->setGeometry(L + 116, buttonTop, 32, 28);
    btnSottrai = MakeNamed<QPushButton>(store, QStringLiteral("btnSottrai"), QStringLiteral("-"));
    btnSottrai->setGeometry(L + 152, buttonTop, 32, 28);
    btnValore = MakeNamed<QPushButton>(store, QStringLiteral("btnValore"), QStringLiteral("Calcola valore"));
    btnValore->setGeometry(L + 726, buttonTop, 146, 28);
    for (QPushButton *b : {btnAggiungi, btnSottrai, btnValore})
        b->setFont(Look::Verdana(10, true));
    status->hint(btnAggiungi, QString::fromUtf8("Aggiorna la giacenza aggiungendo una certa quantità."));
    status->hint(btnSottrai, QString::fromUtf8("Aggiorna la giacenza sottraendo una certa quantità."));
    status->hint(btnValore, QString::fromUtf8("Calcola il valore totale della merce in magazzino moltiplicando il "
                                              "costo per la giacenza."));
    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmServizi::btnAggiungiClick);
    connect(btnSottrai, &QPushButton::clicked, this, &TfrmServizi::btnSottraiClick);
    connect(btnValore, &QPushButton::clicked, this, &TfrmServizi::btnValoreClick);

    // Attachments: values without an edit of their own.
    MakeAttachmentLabels(panel, lblFile, lblDesc);

    // The bar: New, Duplicate, Save, Find, attach, print; the arrows; export, low stock, help, exit.
    const auto run = [this](void (TfrmServizi::*handler)()) { return std::bind_front(handler, this); };
    const QSize tile(64, 64);
    const int pitch = 68;
    // (76 - 64) / 2 = 6, which centres the 64-pixel tiles vertically in the bar.
    const int tileTop = (BarHeight - tile.height()) / 2;
    MakeCommandStrip(
        bar, {.orientation = Qt::Horizontal, .origin = QPoint(8, tileTop), .tile = tile, .pitch = pitch},
        {
            {&cmdNuovo, "cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.",
             run(&TfrmServizi::cmdNuovoClick)},
            {&cmdDuplica, "cmdDuplica", "Duplica",
             "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
             run(&TfrmServizi::cmdDuplicaClick)},
            {&cmdSalva, "cmdSalva", "Salva", "Salva la scheda corrente in archivio.", run(&TfrmServizi::cmdSalvaClick)},
            {&cmdTrova, "cmdTrova", "Trova", "Trova una scheda in archivio.", run(&TfrmServizi::cmdTrovaClick)},
            {&cmdFile, "cmdFile", "Allega file", "Allega file alla scheda corrente.", run(&TfrmServizi::cmdFileClick)},
            {&cmdStampa, "cmdStampa", "Stampa", "Stampa la scheda corrente.", run(&TfrmServizi::cmdStampaClick)},
        },
        status);
    // 8 + 6 * 68 + 8 = 424, just past the six tiles of the first strip.
    const int navigatorLeft = 8 + 6 * pitch + 8;
    navigator_ = new RecordNavigator(bar, QPoint(navigatorLeft, (BarHeight - RecordNavigator::Arrow) / 2), status);
    lblPosizione = navigator_->position();
    // The second strip starts 12 pixels after the navigator's width.
    const int restLeft = navigatorLeft + RecordNavigator::Width + 12;
    MakeCommandStrip(
        bar, {.orientation = Qt::Horizontal, .origin = QPoint(restLeft, tileTop), .tile = tile, .pitch = pitch},
        {
            {&cmdEsporta, "cmdEsporta", "Esporta archivio",
             "Esporta le schede in archivio in un file di Microsoft Excel.", run(&TfrmServizi::cmdEsportaClick)},
            {&cmdSottoscorta, "cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei prodotti in esaurimento.",
             run(&TfrmServizi::cmdSottoscortaClick)},
            {&cmdGuida, "cmdGuida", "Guida", "Visualizza la guida in linea.", run(&TfrmServizi::cmdGuidaClick)},
            {&cmdEsci, "cmdEsci", "Esci", "Esci da questa schermata di lavoro.", run(&TfrmServizi::cmdEsciClick)},
        },
        status);

    // Leaving a number edit brings it to its form.
    for (QLineEdit *e : {txtPrezzo, txtCosto, txtValore, txtGiacenza, txtSottoscorta})
        e->installEventFilter(this);

    status->clearOverBackground(this);
}

void TfrmServizi::FormCreate()
{
    ApplyFormatSettings();

    card = new RecordCard(
        this, {
                  .archiveFile = [] { return PriceListArchiveName; },
                  .layout = &PriceListItemRecordLayout(),
                  .required = {{txtDescrizione, QString::fromUtf8("una descrizione del prodotto o servizio.")},
                               {txtPrezzo, QString::fromUtf8("l'importo del prodotto o servizio.")}},
                  .resetOnDuplicate = {lblFile[0], lblFile[1], lblFile[2], lblDesc[0], lblDesc[1], lblDesc[2]},
                  .duplicateOpensArchive = true,
                  .firstField = txtDescrizione,
                  .failures = {.save = NoticeKind::Warning},
                  .afterNew =
                      [this] {
                          // A new card starts with zero amounts and quantities, so the required
                          // price and the derived value always hold a number.
                          for (QLineEdit *e : {txtPrezzo, txtCosto, txtValore})
                              e->setText(ZeroAmount);
                          for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
                              e->setText(ZeroQuantity);
                      },
                  .beforeSave = [this] { return normaliseNumbers(); },
              });

    navigator_->attach(this);
}

bool TfrmServizi::normaliseNumbers()
{
    // Everything is checked before anything is written back, so a refusal leaves the card as it was.
    const std::optional<QString> price = AmountText(txtPrezzo->text());
    if (!price)
        return refuse(txtPrezzo, notAnAmount("Importo"));
    const std::optional<QString> cost = AmountText(txtCosto->text());
    if (!cost)
        return refuse(txtCosto, notAnAmount("Costo"));
    const std::optional<QString> stock = WholeQuantityText(txtGiacenza->text());
    const std::optional<QString> minimum = WholeQuantityText(txtSottoscorta->text());
    if (!stock || !minimum) {
        // Only a record read from the archive can bring such a text: the digit filter lets none be typed.
        ShowNotice(NoticeKind::Warning, ArchiveAccessMessage());
        return false;
    }
    // The value is computed from the normalised cost and stock, not from the Valore edit, so
    // whatever was typed there is replaced.
    const std::optional<QString> value = StockValueText(*cost, *stock);
    // The entries hold references to the optionals above, which outlive both loops below.
    const struct {
        QLineEdit *edit;
        const std::optional<QString> &text;
        const char *caption;
    } numbers[] = {
        {txtPrezzo, price, "Importo"},
        {txtGiacenza, stock, "Giacenza"},
        {txtSottoscorta, minimum, "Avviso sottoscorta"},
        {txtCosto, cost, "Costo"},
    };
    const RecordLayout &layout = PriceListItemRecordLayout();
    const auto capacity = [&layout](const QLineEdit *edit) {
        // For example, "txtCosto" becomes "Costo", whose index in the layout gives its field
        // length.
        return layout.capacity(layout.indexOf(edit->objectName().mid(3)));
    };
    // The first number that is too long ends the check before any edit has been written.
    for (const auto &n : numbers)
        if (!NumberFitsField(n.edit, *n.text, QStringLiteral("\"%1\"").arg(QString::fromUtf8(n.caption)),
                             capacity(n.edit)))
            return false;
    // A value too large to be worked out is a number longer than its field as well.
    if (!value || TrimText(*value).size() > capacity(txtValore))
        return refuse(txtCosto, valueTooLong(capacity(txtValore)));
    // Reached only when every check has passed, so the card changes either all at once or not at
    // all.
    for (const auto &n : numbers)
        n.edit->setText(*n.text);
    txtValore->setText(*value);
    return true;
}

void TfrmServizi::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The card always opens empty; restoring a minimised window is not a new showing.
    if (!e->spontaneous())
        cmdNuovoClick();
}

void TfrmServizi::closeEvent(QCloseEvent *e)
{
    // The close is always accepted; control then goes back to the launcher.
    e->accept();
    ReturnToLauncher(this);
}

bool TfrmServizi::eventFilter(QObject *watched, QEvent *e)
{
    // Only focus losses that LeavesWithinWindow accepts reformat the edit. The base call below
    // still runs, so the edit receives the event as usual.
    if (e->type() == QEvent::FocusOut && LeavesWithinWindow(static_cast<QFocusEvent *>(e))) {
        // Leaving an amount leaves two to four decimals, leaving a quantity a whole number; a text
        // that is not a number becomes zero.
        if (watched == txtPrezzo || watched == txtCosto || watched == txtValore) {
            auto *edit = static_cast<QLineEdit *>(watched);
            edit->setText(AmountText(edit->text()).value_or(ZeroAmount));
        } else if (watched == txtGiacenza || watched == txtSottoscorta) {
            auto *edit = static_cast<QLineEdit *>(watched);
            edit->setText(WholeQuantityText(edit->text()).value_or(ZeroQuantity));
        }
    }
    return QWidget::eventFilter(watched, e);
}

// The record commands only forward to the RecordCard, which holds the archive position and the
// save rules.
void TfrmServizi::cmdNuovoClick() { card->New(); }
void TfrmServizi::cmdDuplicaClick() { card->Duplicate(); }
void TfrmServizi::cmdSalvaClick() { card->Save(); }
void TfrmServizi::cmdPrimoClick() { card->First(); }
void TfrmServizi::cmdIndietroClick() { card->Previous(); }
void TfrmServizi::cmdAvantiClick() { card->Next(); }
void TfrmServizi::cmdUltimoClick() { card->Last(); }

// The tag tells the search which card type its chosen record goes back to; the low-stock list uses
// the same tag.
void TfrmServizi::cmdTrovaClick() { OpenPriceListSearch(this, PriceListCardTag); }
void TfrmServizi::cmdSottoscortaClick() { OpenLowStockList(this); }
void TfrmServizi::cmdEsportaClick() { OpenPriceListExport(this); }

void TfrmServizi::cmdFileClick() { OpenAttachFiles(this, PriceListCardTag, AttachmentLabelsOf(this)); }

void TfrmServizi::cmdStampaClick()
{
    // The card pointer is set before the dialog is used. btnStampaClick does nothing without it.
    OpenModal<TfrmStampaServizi>(this, [this](TfrmStampaServizi &dialog) { dialog.card = this; });
}

void TfrmServizi::cmdGuidaClick()
{
    // The help paragraphs are joined with a blank line between them.
    ShowHelp(this, PriceListHelpTitle(), PriceListHelpParagraphs().join(QStringLiteral("\r\n\r\n")));
}

void TfrmServizi::cmdEsciClick() { close(); }

void TfrmServizi::btnAggiungiClick() { openStockDialog(true); }
void TfrmServizi::btnSottraiClick() { openStockDialog(false); }

// The add flag only chooses the dialog's caption. The dialog starts with the current stock as both
// start and total and an amount of zero, and is given txtGiacenza as the edit it writes back to.
void TfrmServizi::openStockDialog(bool add)
{
    // An empty stock becomes "0" first, so the dialog always starts from a number.
    if (TrimText(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(ZeroQuantity);
    OpenModal<TfrmGiacenza>(this, [this, add](TfrmGiacenza &dialog) {
        dialog.lblAggiunta->setText(add ? TfrmGiacenza::AddCaption() : TfrmGiacenza::SubtractCaption());
        const QString stock = TrimText(txtGiacenza->text());
        dialog.txtGiacenza->setText(stock);
        dialog.txtTotale->setText(stock);
        dialog.txtAggiunta->setText(ZeroQuantity);
        dialog.target = txtGiacenza;
    });
}

// Empty edits are filled first, then a cost or stock that cannot be read is zeroed. Readable texts
// keep their form, and a product that StockValueText cannot give shows as zero.
void TfrmServizi::btnValoreClick()
{
    for (QLineEdit *e : {txtCosto, txtValore})
        if (TrimText(e->text()).isEmpty())
            e->setText(ZeroAmount);
    if (TrimText(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(ZeroQuantity);
    // A cost or stock that is not a number counts as zero and is shown so; the other keeps its text.
    if (!AmountText(txtCosto->text()))
        txtCosto->setText(ZeroAmount);
    if (!WholeQuantityText(txtGiacenza->text()))
        txtGiacenza->setText(ZeroQuantity);
    txtValore->setText(StockValueText(txtCosto->text(), txtGiacenza->text()).value_or(ZeroAmount));
}

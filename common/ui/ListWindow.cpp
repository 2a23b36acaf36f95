/*
 * Builds the list window's panel, draws its pictures with QPainter and runs its list: setVisible
 * fills the list from the archive through listRecords while the window appears, showEvent then
 * resets the find text and the selection, find-next and the printout read the lines the list
 * holds, and done empties it again. The panel's rows come from one of two fixed sets, chosen by
 * whether the setup has a banner. The window's own state is its copy of the setup and the text
 * find-next remembers between clicks.
 */
#include "common/ui/ListWindow.h"
#include "common/ui/WindowHandle.h"
#include "common/ui/CardPanel.h"

#include "common/Archive.h"
#include "common/BusyWork.h"
#include "common/Dates.h"
#include "common/FitSize.h"
#include "common/Guard.h"
#include "common/ui/LineList.h"
#include "common/ui/Look.h"
#include "common/Platform.h"
#include "common/WiringFault.h"
#include "common/ui/Widgets.h"
#include "common/ui/report/ListReport.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

namespace {

// The list windows' own shades, which the suite's palette does not hold.
const QColor WebCrimson(0xdc, 0x14, 0x3c); // the line under the list, the hand's cuff
// The fill of the hand in HandPicture.
const QColor Skin(0xff, 0xe0, 0xbd);

// Made once, on the first call, and shared by every label line of every list window.
const QFont &lineFont()
{
    static const QFont font = Look::Verdana(10);
    return font;
}

// The tops of the rows of the list panel; a banner above them moves them down and closes them up
// so that the list keeps its height.
struct PanelRows {
    // Tops, in panel pixels, of the panel's rows: the two label lines, the find row, the list, the
    // pick line, the line below it and the buttons.
    int rigo01, rigo02, find, list, pick, below, buttons;
};
// Without a banner the list spans 116 to 389 (ListHeight 273), the pick line sits at 398 and the
// 40-high buttons end at 512, inside the 529-high panel.
constexpr PanelRows PlainRows{10, 34, 70, 116, 398, 430, 472};
// With a banner (ending at 8 + 34 = 42) the first label moves to 46 and the list to 138, ending at
// 411; the pick line (418) and buttons (476, ending at 516) close up so the list keeps its 273
// height.
constexpr PanelRows BannerRows{46, 68, 98, 138, 418, 446, 476};
// 801 wide from x 16, like the labels and the list, so all end at x 817, the right edge of
// btnTrova and btnChiudi (666 + 151).
constexpr QRect BannerPlace(16, 8, 801, 34);
constexpr int ListHeight = 273;

// An empty banner selects the plain rows.
const PanelRows &rowsOf(const ListWindowSetup &setup) { return setup.banner.isEmpty() ? PlainRows : BannerRows; }

} // namespace

QLabel *MakePanelLabel(QWidget *panel, const QString &name, const QString &text, const QRect &at, const QFont &font,
                       const QColor &colour)
{
    auto *label = MakeNamed<QLabel>(panel, name, text);
    label->setGeometry(at);
    label->setFont(font);
    label->setWordWrap(true);
    SetPaletteColour(label, QPalette::WindowText, colour);
    return label;
}

// Drawn in a square of side s, the smaller side: for the 36x36 imgTrova, s is 36, the lens is
// about 21 across from (2.9, 2.9) and the handle runs from 22.3 to 32.4. The glint's arc angles
// are in sixteenths of a degree: 100 to 160 degrees, the upper left of the lens.
QPixmap MagnifierPicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    const QRectF lens(s * 0.08, s * 0.08, s * 0.58, s * 0.58);
    // The handle, then the rim over it, then the glass with a glint.
    p.setPen(QPen(Look::Navy, s * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.9, s * 0.9));
    QRadialGradient glass(lens.center(), lens.width() / 2);
    glass.setColorAt(0, Qt::white);
    glass.setColorAt(1, Look::Sky);
    p.setPen(QPen(Look::Navy, s * 0.08));
    p.setBrush(glass);
    p.drawEllipse(lens);
    p.setPen(QPen(Qt::white, s * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(lens.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1), 100 * 16, 60 * 16);
    return pm;
}

// The path is drawn in a 32x32 grid scaled to the size, so the 28x28 imgRigo03 draws it at 0.875;
// the two short lines mark the folded fingers and the crimson strip at x 0 to 4 is the cuff.
QPixmap HandPicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 32.0, size.height() / 32.0);
    // A hand pointing right: the palm with the thumb, the stretched index finger, folded fingers.
    QPainterPath hand;
    hand.moveTo(4, 12);
    hand.lineTo(14, 12);
    hand.quadTo(16, 8, 19, 9);
    hand.lineTo(28, 9);
    hand.quadTo(31, 10.5, 28, 12);
    hand.lineTo(18, 12);
    hand.lineTo(18, 24);
    hand.quadTo(18, 26, 16, 26);
    hand.lineTo(8, 26);
    hand.quadTo(4, 26, 4, 22);
    hand.closeSubpath();
    p.setPen(QPen(Look::Navy, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Skin);
    p.drawPath(hand);
    for (qreal y : {16.0, 20.0})
        p.drawLine(QPointF(11, y), QPointF(18, y));
    p.fillRect(QRectF(0, 11, 4, 16), WebCrimson);
    return pm;
}

// The band is inset by half a pixel so its 1-pixel outline falls on whole pixels. For BannerPlace
// (801x34) the band is 33 high, each glass 23.1 and each margin 4.95.
QPixmap BannerPicture(const QString &lettering, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF band = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(band.topLeft(), band.topRight());
    fill.setColorAt(0, Look::Navy);
    fill.setColorAt(0.5, Look::Blue);
    fill.setColorAt(1, Look::Navy);
    p.setPen(QPen(Look::Navy, 1));
    p.setBrush(fill);
    const qreal radius = band.height() / 3;
    p.drawRoundedRect(band, radius, radius);

    // A white magnifying glass at either end, the lettering between them as large as the band allows.
    const qreal glass = band.height() * 0.7;
    const qreal margin = (band.height() - glass) / 2;
    p.setBrush(Qt::NoBrush);
    // The left glass starts margin + 6 from the band's left edge, and the right glass ends margin
    // + 6 from its right edge.
    for (const qreal left : {band.left() + margin + 6, band.right() - margin - 6 - glass}) {
        const QRectF lens(left, band.top() + margin, glass * 0.66, glass * 0.66);
        p.setPen(QPen(Qt::white, glass * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(lens);
        p.drawLine(lens.center() + QPointF(lens.width() * 0.36, lens.height() * 0.36),
                   QPointF(left + glass, band.top() + margin + glass));
    }
    // Each side is cut by glass + 2 margins + 12 (45 pixels for the 33-high band), which leaves a
    // gap of margin + 6 between the lettering and either glass: 710 of the band's 800 pixels.
    const QRectF text = band.adjusted(glass + 2 * margin + 12, 0, -(glass + 2 * margin + 12), 0);
    QFont f = Look::Verdana(-1, true);
    f.setItalic(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // Sizes between 8 and 55% of the band's height (18 pixels for the banner) are tried against
    // the text width; the size used is never below 8, so lettering too long for the band is still
    // drawn, wider than its room.
    const int largest = LargestFittingSize(8, qRound(band.height() * 0.55), [&](int px) {
        f.setPixelSize(px);
        return QFontMetricsF(f).horizontalAdvance(lettering) <= text.width();
    });
    f.setPixelSize(qMax(8, largest));
    p.setFont(f);
    // A translucent black copy 1.5 pixels down and right, then the white lettering over it, gives
    // a drop shadow.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(text.translated(1.5, 1.5), Qt::AlignCenter, lettering);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignCenter, lettering);
    return pm;
}

ListWindow::ListWindow(const ListWindowSetup &setup, QWidget *parent) : QDialog(parent), setup_(setup)
{
    // Its printout is measured with its lines' columns: a list that names none is told as it is made.
    if (printedColumns().empty())
        ReportWiringFault(QStringLiteral("list \"%1\": its lines name no columns to measure").arg(setup_.printTitle));

    // FormCreate.
    ApplyFormatSettings();
    setWindowTitle(setup_.caption);
    MakeFixedWindow(this, Width, Height);
    SetGradientBackground(this, Look::Pale, Qt::white);

    panContainer = MakeNamed<QFrame>(this, QStringLiteral("panContainer"));
    // Centres the panel: (862 - 833) / 2 = 14 across and (560 - 529) / 2 = 15 down, by integer
    // division.
    panContainer->setGeometry((Width - PanelWidth) / 2, (Height - PanelHeight) / 2, PanelWidth, PanelHeight);
    panContainer->setFrameShape(QFrame::StyledPanel);
    SetGradientBackground(panContainer, Qt::white, Look::Pale);

    const PanelRows &rows = rowsOf(setup_);
    imgTitolo = nullptr;
    if (!setup_.banner.isEmpty()) {
        // The lettering is captured by value, so the drawing function needs nothing from the setup
        // once the constructor returns.
        imgTitolo =
            MakeDrawnPicture(panContainer, QStringLiteral("imgTitolo"), BannerPlace,
                             [lettering = setup_.banner](QSize size) { return BannerPicture(lettering, size); });
        imgTitolo->setAccessibleName(setup_.banner); // the picture's words
    }
    lblRigo01 = MakePanelLabel(panContainer, QStringLiteral("lblRigo01"),
                               QString::fromUtf8("Immettere una o più parole consecutive presenti nella scheda in "
                                                 "elenco da cercare e premere il pulsante Trova."),
                               QRect(16, rows.rigo01, 801, 22), lineFont());
    lblRigo02 = MakePanelLabel(panContainer, QStringLiteral("lblRigo02"),
                               QString::fromUtf8("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                                 "ricerca, fare di nuovo clic su Trova."),
                               QRect(16, rows.rigo02, 801, 22), lineFont());

    imgTrova = MakeNamed<QLabel>(panContainer, QStringLiteral("imgTrova"));
    imgTrova->setGeometry(16, rows.find - 2, 36, 36);
    DrawPictureOnFirstShow(imgTrova, MagnifierPicture);
    txtTrova = MakeNamed<QLineEdit>(panContainer, QStringLiteral("txtTrova"));
    txtTrova->setGeometry(60, rows.find, 590, 32);
    txtTrova->setFont(Look::Verdana(12, true));
    btnTrova = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setGeometry(666, rows.find, 151, 32);

    lstRecords = MakeNamed<LineListView>(panContainer, QStringLiteral("lstRecords"));
    lstRecords->setGeometry(16, rows.list, 801, ListHeight);
    lstRecords->setItemWidth(setup_.itemWidth);

    imgRigo03 = nullptr;
    lblRigo03 = nullptr;
    if (!setup_.pickLine.isEmpty()) {
        imgRigo03 = MakeNamed<QLabel>(panContainer, QStringLiteral("imgRigo03"));
        imgRigo03->setGeometry(16, rows.pick - 2, 28, 28);
        // Drawn at once at the label's own 28x28 size.
        imgRigo03->setPixmap(HandPicture(imgRigo03->size()));
        lblRigo03 = MakePanelLabel(panContainer, QStringLiteral("lblRigo03"), setup_.pickLine,
                                   QRect(52, rows.pick, 765, 24), lineFont(), WebCrimson);
    }

    btnStampa = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setGeometry(16, rows.buttons, 151, 40);
    btnChiudi = MakeNamed<QPushButton>(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnChiudi->setGeometry(666, rows.buttons, 151, 40);

    MakeEnterButtons({btnTrova, btnStampa, btnChiudi});
    EnterMovesTo(txtTrova, btnTrova);
    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    connect(lstRecords, &LineListView::listDoubleClicked, this, &ListWindow::lstRecordsDblClick);
    CenterWindow(this);
}

// As wide as the list (833 - 32 = 801), on the row below the pick line: 430 without a banner, 446
// with one.
QRect ListWindow::lineBelowList() const { return QRect(16, rowsOf(setup_).below, PanelWidth - 32, 24); }

void ListWindow::listRecords(const std::function<bool(const Record &)> &take, const std::function<void()> &meanwhile)
{
    const BusyWork busy;
    ListLines lines;
    // Emptied before reading, so a window shown while the scan runs paints an empty list rather
    // than the old lines.
    lstRecords->clear();
    std::exception_ptr failure;
    // The failure is held rather than let through, so the lines gathered before it are still
    // sorted and shown; it is thrown again only after they are.
    try {
        ScanInBackground(
            archiveFile(), *setup_.layout,
            [&](const Record &record, int number) {
                if (take(record))
                    AppendListLine(lines, setup_.line, record, number);
            },
            meanwhile);
    } catch (...) {
        failure = std::current_exception();
    }
    if (setup_.sorted)
        lines.sort();
    lstRecords->setLines(std::move(lines));
    if (failure)
        std::rethrow_exception(failure);
}

// Hiding, showing a window already visible, or a window with no `listed` filter goes straight to
// the dialog. `meanwhile` calls QDialog::setVisible directly, so this override does not run again
// for that show.
void ListWindow::setVisible(bool visible)
{
    if (!visible || isVisible() || !setup_.listed) {
        QDialog::setVisible(visible);
        return;
    }
    // The list is read while the window is made visible and painted, its list still empty, so that
    // the user waits for the reading alone. A failure shows nothing: the lines read before it stay.
    RunGuarded([this] { listRecords(setup_.listed, [this] { QDialog::setVisible(true); }); }, nullptr);
    // After the fill, no line is selected.
    lstRecords->selectRow(-1);
}

void ListWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A show from the window system (a restore, for one) keeps the find text and the selection;
    // only a show by the program resets them.
    if (e->spontaneous())
        return;
    // Nothing FindNextLine remembered from an earlier showing carries into this one.
    rememberedFind_.clear();
    txtTrova->clear();
    lstRecords->selectRow(-1);
    if (panContainer->isVisible())
        txtTrova->setFocus(Qt::OtherFocusReason);
}

void ListWindow::done(int result)
{
    lstRecords->clear();
    QDialog::done(result);
}

void ListWindow::reportEmptyList() { ShowPlainBox(EmptyListFindMessage); }

void ListWindow::btnTrovaClick() { FindNextInList(); }

// The selected row (-1 when none) is where FindNextLine starts; whatever row it returns goes to
// selectRow, where any row outside the list clears the selection.
void FindNextInList(LineListView *list, const QString &findText, QString &remembered,
                    const std::function<void()> &reportEmpty)
{
    if (list->count() == 0) {
        reportEmpty();
        return;
    }
    RunGuarded([&] { list->selectRow(FindNextLine(list->listLines(), list->selectedRow(), findText, remembered)); },
               nullptr);
}

void ListWindow::FindNextInList()
{
    ::FindNextInList(lstRecords, txtTrova->text(), rememberedFind_, [this] { reportEmptyList(); });
}

void ListWindow::btnStampaClick()
{
    // The lines are passed as a function, so the report reads them from the list when it calls it
    // rather than at the click.
    PrintListReport(
        {.title = setup_.printTitle, .lines = [this] { return lstRecords->lines(); }, .columns = printedColumns()},
        this);
}

// A recipe that gives its own columns wins; the setup's lineColumns are used only when it gives
// none, and the constructor reports a window left with neither.
LineColumns ListWindow::printedColumns() const
{
    LineColumns own = ListLineColumns(setup_.line);
    return own.empty() ? setup_.lineColumns : own;
}

void ListWindow::lstRecordsDblClick()
{
    // With no hand-back the double-click leaves the window open.
    if (!setup_.handBack)
        return;
    const int row = lstRecords->selectedRow();
    if (row >= 0) {
        const QString chosen = lstRecords->line(row);
        const int number = lstRecords->recordNumber(row);
        // A failure shows nothing and hands nothing back.
        RunGuarded(
            [&] { ListedRecordLookup(archiveFile(), *setup_.layout, setup_.line, chosen, number, setup_.handBack); },
            nullptr);
    }
    // With a hand-back the window closes even when no line is selected or the lookup fails.
    close();
}

void ListWindow::btnChiudiClick() { close(); }

#include "common/ui/Look.h"
#include "common/ui/PlacedLabel.h"
#include "common/ui/Widgets.h"
#include "tests/support/WholeTexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QString Caption = QString::fromUtf8("Quantità da aggiungere:");
// Made once the application exists, as a font resolves against it.
QFont CaptionFont() { return Look::Verdana(10, true); }

// A place 30 pixels narrower than the caption needs in the font the machine draws it with.
int ShortWidth() { return QFontMetrics(CaptionFont()).horizontalAdvance(Caption) - 30; }

bool Overlaps(const QWidget *a, const QWidget *b) { return a->geometry().intersects(b->geometry()); }

// The columns between two controls side by side.
int GapBetween(const QWidget *left, const QWidget *right) { return right->x() - (left->x() + left->width()); }

} // namespace

// A caption placed narrower than its text grows to show it whole, from the side its text is
// aligned to, into the room its row leaves: around the controls beside it and inside the shape
// it stands on, keeping its gap to them.
TEST(PlacedLabels, GrowAwayFromTheirAlignedSideIntoTheRoomOfTheirRow)
{
    const int w = ShortWidth();
    enum Kept { Left, Right, Middle, Neither };
    struct Case {
        const char *name;
        Qt::Alignment alignment;
        QRect place;
        std::optional<QRect> leftEdit;  // a control at its left
        std::optional<QRect> rightEdit; // a control at its right
        std::optional<QRect> shape;     // a shape it stands on
        Kept kept;                      // the edge of the place it keeps, where it keeps one
        bool whole;
    } cases[] = {
        {"left-aligned, room at its right", Qt::AlignLeft, QRect(20, 10, w, 30), {}, {}, {}, Left, true},
        {"right-aligned, room at its left", Qt::AlignRight, QRect(200, 10, w, 30), {}, {}, {}, Right, true},
        {"centred", Qt::AlignHCenter, QRect(120, 10, w, 30), {}, {}, {}, Middle, true},
        {"left-aligned, an edit close at its right",
         Qt::AlignLeft,
         QRect(60, 10, w, 30),
         {},
         QRect(64 + w, 10, 100, 30),
         {},
         Right,
         true},
        {"right-aligned, an edit close at its left",
         Qt::AlignRight,
         QRect(114, 10, w, 30),
         QRect(10, 10, 100, 30),
         {},
         {},
         Left,
         true},
        {"an edit below its row is no obstacle",
         Qt::AlignLeft,
         QRect(20, 10, w, 30),
         {},
         QRect(24 + w, 44, 100, 30),
         {},
         Left,
         true},
        {"on a shape with room", Qt::AlignLeft, QRect(30, 10, w, 30), {}, {}, QRect(20, 4, w + 100, 42), Left, true},
        // No room for the whole text: all the room there is, over nothing.
        {"between two edits",
         Qt::AlignLeft,
         QRect(110, 10, w, 30),
         QRect(6, 10, 100, 30),
         QRect(114 + w + 10, 10, 100, 30),
         {},
         Left,
         false},
        {"on a shape too narrow",
         Qt::AlignRight,
         QRect(30, 10, w, 30),
         {},
         {},
         QRect(20, 4, w + 20, 42),
         Neither,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setFixedSize(400, 80);
        QWidget *shape = nullptr;
        if (c.shape) {
            shape = new QWidget(&window);
            shape->setGeometry(*c.shape);
        }
        auto *label = new QLabel(Caption, &window);
        label->setAlignment(c.alignment | Qt::AlignVCenter);
        PlaceLabel(label, c.place);
        label->setFont(CaptionFont());
        QList<QLineEdit *> edits;
        for (const std::optional<QRect> &place : {c.leftEdit, c.rightEdit}) {
            if (place) {
                edits << new QLineEdit(&window);
                edits.back()->setGeometry(*place);
            }
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        EXPECT_EQ(LabelShowsWhole(label), c.whole);
        EXPECT_GE(label->width(), c.place.width());
        EXPECT_EQ(label->y(), c.place.y());
        EXPECT_EQ(label->height(), c.place.height());
        switch (c.kept) {
        case Left:
            EXPECT_EQ(label->x(), c.place.x());
            break;
        case Right:
            EXPECT_EQ(label->geometry().right(), c.place.right());
            break;
        case Middle:
            EXPECT_LE(std::abs(label->geometry().center().x() - c.place.center().x()), 1);
            break;
        case Neither:
            break;
        }
        EXPECT_TRUE(window.rect().contains(label->geometry()));
        if (shape) {
            EXPECT_TRUE(shape->geometry().adjusted(LabelGap, 0, -LabelGap, 0).contains(label->geometry()));
        }
        if (c.leftEdit) {
            EXPECT_FALSE(Overlaps(label, edits.front()));
            EXPECT_GE(GapBetween(edits.front(), label), LabelGap);
        }
        if (c.rightEdit && c.rightEdit->y() == c.place.y()) {
            EXPECT_FALSE(Overlaps(label, edits.back()));
            EXPECT_GE(GapBetween(label, edits.back()), LabelGap);
        }
    }
}

// The label follows what the window does with it: a text set while it is shown, its font, a
// move; a text that fits gives it back its place, a word-wrapped label wraps in its place. A
// window kept hidden measures nothing.
TEST(PlacedLabels, FollowTheirTextFontAndPlaceWhileShown)
{
    QWidget window;
    window.setFixedSize(600, 120);
    auto *label = new QLabel(QStringLiteral("Giacenza:"), &window);
    const QRect place(20, 10, ShortWidth(), 30);
    PlaceLabel(label, place);
    label->setFont(CaptionFont());
    auto *wrapped = new QLabel(Caption + u' ' + Caption, &window);
    wrapped->setWordWrap(true);
    PlaceLabel(wrapped, QRect(20, 50, ShortWidth(), 60));
    EXPECT_FALSE(label->testAttribute(Qt::WA_WState_Polished)) << "measured while hidden";
    EXPECT_EQ(label->geometry(), place);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(label->geometry(), place) << "a text that fits keeps the place";
    EXPECT_EQ(wrapped->geometry(), QRect(20, 50, ShortWidth(), 60));

    label->setText(Caption);
    QCoreApplication::processEvents();
    EXPECT_TRUE(LabelShowsWhole(label));
    EXPECT_EQ(label->x(), place.x());

    label->setText(QStringLiteral("Giacenza:"));
    QCoreApplication::processEvents();
    EXPECT_EQ(label->geometry(), place) << "back to its place";

    label->setText(Caption);
    label->setFont(Look::Verdana(13, true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(LabelShowsWhole(label));

    // Moved by its window: the new place is kept as the window's.
    const QRect moved(60, 10, 50, 30);
    label->setGeometry(moved);
    label->setText(QStringLiteral("Totale:"));
    QCoreApplication::processEvents();
    EXPECT_EQ(label->x(), moved.x());
    EXPECT_TRUE(LabelShowsWhole(label));
}

// The shell's judge of a cut label, on labels left at their place: plain and rich text measured as
// QLabel lays them out, a word-wrapped one by the height of its lines and its longest word.
TEST(PlacedLabels, TheJudgeOfACutLabelMeasuresAsTheLabelLaysOut)
{
    const int w = QFontMetrics(CaptionFont()).horizontalAdvance(Caption);
    struct Case {
        const char *name;
        QString text;
        Qt::TextFormat format;
        bool wrap;
        QSize size;
        bool whole;
    } cases[] = {
        {"plain, room to spare", Caption, Qt::PlainText, false, QSize(w + 10, 30), true},
        {"plain, one letter short", Caption, Qt::PlainText, false, QSize(w - 8, 30), false},
        {"plain, too low for its line", Caption, Qt::PlainText, false, QSize(w + 10, 8), false},
        {"rich, its tags not counted", QStringLiteral("<b>Giacenza</b>"), Qt::RichText, false, QSize(w, 30), true},
        {"rich, a bold word wider than the label", QStringLiteral("<b>") + Caption + QStringLiteral("</b>"),
         Qt::RichText, false, QSize(w - 30, 30), false},
        {"wrapped in two lines", Caption, Qt::PlainText, true, QSize(w / 2 + 20, 60), true},
        {"wrapped, too low for its lines", Caption, Qt::PlainText, true, QSize(w / 2 + 20, 20), false},
        {"wrapped, a word wider than the label", QStringLiteral("Sottoscorta"), Qt::PlainText, true, QSize(30, 200),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setFixedSize(500, 240);
        auto *label = new QLabel(c.text, &window);
        label->setTextFormat(c.format);
        label->setWordWrap(c.wrap);
        label->setFont(CaptionFont());
        label->setGeometry(QRect(QPoint(10, 10), c.size));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(LabelShowsWhole(label), c.whole);
        EXPECT_EQ(CutLabels(&window).isEmpty(), c.whole);
    }
}

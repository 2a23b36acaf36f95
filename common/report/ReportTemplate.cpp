#include "common/report/ReportTemplate.h"

#include "common/BusyWork.h"
#include "common/WiringFault.h"
#include "common/report/PageCheck.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double Epsilon = 1e-6;

QSizeF a4(QPageLayout::Orientation orientation)
{
    return orientation == QPageLayout::Landscape ? QSizeF(297, 210) : QSizeF(210, 297);
}

// Appends the draw items of one object placed at `origin` (millimetres from the paper's corner).
void appendItems(const ReportObject &object, const QPointF &origin, std::vector<PreparedItem> &out)
{
    const QRectF rect = object.geometry.translated(origin);
    if (auto *text = dynamic_cast<const ReportText *>(&object)) {
        out.push_back(PreparedText{text->name(), rect, text->text(), text->style});
    } else if (auto *block = dynamic_cast<const ReportTextBlock *>(&object)) {
        if (block->linePitch <= 0)
            return;
        const qsizetype fitting = qsizetype(rect.height() / block->linePitch + Epsilon);
        const qsizetype count = std::min(fitting, block->lines().size());
        out.reserve(out.size() + size_t(count));
        for (qsizetype i = 0; i < count; ++i) {
            const QRectF line(rect.left(), rect.top() + double(i) * block->linePitch, rect.width(), block->linePitch);
            out.push_back(PreparedText{block->name(), line, block->lines()[i], block->style});
            KeepPainting();
        }
    } else if (auto *box = dynamic_cast<const ReportRectangle *>(&object)) {
        out.push_back(PreparedRectangle{rect, box->fill, box->frame});
    } else if (dynamic_cast<const ReportLine *>(&object)) {
        out.push_back(PreparedLine{rect.topLeft(), rect.bottomRight()});
    } else if (auto *picture = dynamic_cast<const ReportPicture *>(&object)) {
        out.push_back(PreparedPicture{picture->name(), rect, picture->picture, picture->centred});
    } else if (auto *painting = dynamic_cast<const ReportPainting *>(&object)) {
        out.push_back(PreparedPainting{painting->name(), rect, painting->paint});
    }
}

QRectF bounds(const PreparedItem &item)
{
    if (auto *line = std::get_if<PreparedLine>(&item))
        return QRectF(line->from, line->to).normalized();
    return std::visit(
        [](const auto &i) -> QRectF {
            if constexpr (requires { i.rect; })
                return i.rect;
            else
                return QRectF();
        },
        item);
}

void move(PreparedItem &item, const QPointF &delta)
{
    if (auto *line = std::get_if<PreparedLine>(&item)) {
        line->from += delta;
        line->to += delta;
        return;
    }
    std::visit(
        [&delta](auto &i) {
            if constexpr (requires { i.rect; })
                i.rect.translate(delta);
        },
        item);
}

// The items of a band, indexed once so that laying it out over pages costs each page only its own
// items: their tops in order, the lowest bottom of the items above each top, and every top and
// bottom in order, the places where the band may be cut. An item whose top is no number is never
// placed, and one whose top or bottom is none cuts through no place.
class BandItems {
public:
    explicit BandItems(std::vector<PreparedItem> items) : items_(std::move(items))
    {
        for (size_t i = 0; i < items_.size(); ++i) {
            const QRectF b = bounds(items_[i]);
            if (!std::isnan(b.top()))
                byTop_.push_back({b.top(), b.bottom(), i});
            for (double y : {b.top(), b.bottom()})
                if (!std::isnan(y))
                    edges_.push_back(y);
        }
        // Stable: items of one top keep the band's order. The lines of a text block come in order
        // already, and a list's band is little else.
        const auto higher = [](const Entry &a, const Entry &b) { return a.top < b.top; };
        if (!std::is_sorted(byTop_.begin(), byTop_.end(), higher))
            std::stable_sort(byTop_.begin(), byTop_.end(), higher);
        if (!std::is_sorted(edges_.begin(), edges_.end()))
            std::sort(edges_.begin(), edges_.end());
        lowestBottom_.reserve(byTop_.size() + 1);
        double lowest = -std::numeric_limits<double>::infinity();
        lowestBottom_.push_back(lowest);
        for (const Entry &e : byTop_) {
            if (e.bottom > lowest)
                lowest = e.bottom;
            lowestBottom_.push_back(lowest);
        }
    }

    // The lowest place at or above `limit` (and below `from`) where the band can be cut without
    // cutting through an item; `from` when there is none.
    double bestCut(double from, double limit) const
    {
        if (!crossed(limit))
            return limit;
        for (auto edge = std::lower_bound(edges_.begin(), edges_.end(), limit); edge != edges_.begin();) {
            const double y = *--edge;
            if (y <= from + Epsilon)
                break;
            if (!crossed(y))
                return y;
        }
        return from;
    }

    // Moves the items whose top lies in [from, to) onto `page` in the band's order, moved by `delta`.
    // Each item is placed once at most: the spans of one band never overlap.
    void place(double from, double to, const QPointF &delta, std::vector<PreparedItem> &page)
    {
        std::vector<size_t> chosen;
        for (auto e = firstAtOrBelow(from); e != byTop_.end() && e->top < to - Epsilon; ++e)
            chosen.push_back(e->index);
        std::sort(chosen.begin(), chosen.end());
        for (size_t i : chosen) {
            move(items_[i], delta);
            page.push_back(std::move(items_[i]));
        }
    }

    // Whether an item's top lies at or below `cut`.
    bool anyAtOrBelow(double cut) const { return firstAtOrBelow(cut) != byTop_.end(); }

private:
    struct Entry {
        double top;
        double bottom;
        size_t index;
    };

    std::vector<Entry>::const_iterator firstAtOrBelow(double y) const
    {
        return std::lower_bound(byTop_.begin(), byTop_.end(), y - Epsilon,
                                [](const Entry &e, double at) { return e.top < at; });
    }

    // Whether an item lies across `cut`: its top above and its bottom below.
    bool crossed(double cut) const
    {
        const auto above = firstAtOrBelow(cut) - byTop_.begin();
        return lowestBottom_[size_t(above)] > cut + Epsilon;
    }

    std::vector<PreparedItem> items_;
    std::vector<Entry> byTop_;
    std::vector<double> lowestBottom_; // [k]: the lowest bottom of the first k items of byTop_
    std::vector<double> edges_;
};

// Reports each name that two objects of the template share, bands and their objects included: the
// page would hold both, while a lookup by name, a filled value or a test reaches only one.
void reportRepeatedNames(const QString &report, const std::vector<std::unique_ptr<ReportObject>> &objects,
                         const std::vector<std::unique_ptr<ReportBand>> &bands)
{
    QSet<QString> seen;
    QSet<QString> reported;
    auto claim = [&](const ReportObject &object) {
        const QString &name = object.name();
        if (name.isEmpty())
            return;
        if (!seen.contains(name)) {
            seen.insert(name);
        } else if (!reported.contains(name)) {
            reported.insert(name);
            ReportWiringFault(QStringLiteral("report \"%1\": two objects named %2").arg(report, name));
        }
    };
    for (const auto &object : objects)
        claim(*object);
    for (const auto &band : bands) {
        claim(*band);
        for (const auto &object : band->objects())
            claim(*object);
    }
}

} // namespace

ReportTemplate::ReportTemplate(const QString &name) : name_(name) {}

ReportTemplate::~ReportTemplate() = default;

QSizeF ReportTemplate::paperSize() const { return a4(orientation); }

ReportBand &ReportTemplate::addBand(const QString &name, double height, bool canSplit)
{
    bands_.push_back(std::make_unique<ReportBand>(name, height, canSplit));
    return *bands_.back();
}

ReportObject *ReportTemplate::findObject(const QString &name) const
{
    for (const auto &object : objects_)
        if (object->name() == name)
            return object.get();
    for (const auto &band : bands_) {
        if (band->name() == name)
            return band.get();
        for (const auto &object : band->objects())
            if (object->name() == name)
                return object.get();
    }
    return nullptr;
}

void ReportTemplate::missingObject(const QString &name)
{
    FailOnWiringFault(QStringLiteral("report object not found: ") + name);
}

PreparedReport ReportTemplate::prepare() const
{
    reportRepeatedNames(name_, objects_, bands_);
    CheckFixedWords(name_, objects_, bands_);
    CheckTextOverlaps(name_, objects_, bands_);
    PreparedReport report;
    report.name = name_;
    report.orientation = orientation;
    report.pdfInfo = pdfInfo;

    const QPointF origin(margins.left(), margins.top());
    const double top = margins.top();
    const double bottom = paperSize().height() - margins.bottom();

    PreparedPage pageObjects;
    for (const auto &object : objects_)
        appendItems(*object, origin, pageObjects.items);
    auto newPage = [&] {
        report.pages.push_back(pageObjects);
        // A long printout is long work: the windows repaint meanwhile.
        KeepPainting();
    };
    // Moves the band's items whose top lies in [from, to) onto the current page, `from` at `y`.
    auto place = [&](BandItems &items, double from, double to, double y) {
        items.place(from, to, QPointF(margins.left(), y - from), report.pages.back().items);
    };

    newPage();
    double y = top;
    constexpr double End = std::numeric_limits<double>::infinity();
    for (const auto &band : bands_) {
        std::vector<PreparedItem> bandItems;
        for (const auto &object : band->objects())
            appendItems(*object, QPointF(0, 0), bandItems);
        PaintBeforeLongStep(); // the items indexed at once
        BandItems items(std::move(bandItems));
        const double height = band->height();
        double offset = 0; // how much of the band is already on earlier pages
        while (true) {
            const double room = bottom - y;
            const double rest = height - offset;
            if (rest <= room + Epsilon) {
                place(items, offset, End, y);
                y += rest;
                break;
            }
            if (!band->canSplit) {
                if (y > top + Epsilon) {
                    newPage();
                    y = top;
                    continue;
                }
                // Taller than a whole page: printed as it is and cut by the paper.
                place(items, offset, End, y);
                y += rest;
                break;
            }
            double cut = items.bestCut(offset, offset + room);
            if (cut <= offset + Epsilon) {
                if (y > top + Epsilon) {
                    newPage();
                    y = top;
                    continue;
                }
                cut = offset + room; // not even one item fits an empty page: cut through it
            }
            place(items, offset, cut, y);
            if (!items.anyAtOrBelow(cut)) {
                // Only empty space of the band is left: it ends with the page.
                y = bottom;
                break;
            }
            newPage();
            y = top;
            offset = cut;
        }
    }
    CheckPageTextsOverBands(name_, report.pages, pageObjects.items.size(),
                            [this](const QString &name) { return findObject(name); });
    return report;
}

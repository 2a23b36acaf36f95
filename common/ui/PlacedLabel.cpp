#include "common/ui/PlacedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace {

class LabelPlacer : public QObject {
public:
    LabelPlacer(QLabel *label, const QRect &place) : QObject(label), label_(label), place_(place), fitted_(place)
    {
        label->setGeometry(place);
        label->installEventFilter(this);
        // A text set while the label is shown asks its parent for a new layout.
        if (QWidget *parent = label->parentWidget())
            parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if (watched == label_ ? type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange
                              : type == QEvent::LayoutRequest)
            fit();
        return false;
    }

private:
    // Measured only while shown: a label's size hint polishes it, which a window created hidden
    // must not pay for.
    void fit()
    {
        if (!label_->isVisible())
            return;
        if (label_->geometry() != fitted_)
            place_ = label_->geometry(); // its window has moved it since
        QRect r = place_;
        if (!label_->wordWrap() && !label_->text().isEmpty()) {
            const int need = label_->sizeHint().width();
            if (need > place_.width())
                r = widened(need);
        }
        fitted_ = r;
        if (label_->geometry() != r)
            label_->setGeometry(r);
    }

    QRect widened(int need) const
    {
        const QWidget *parent = label_->parentWidget();
        if (!parent)
            return QRect(place_.topLeft(), QSize(need, place_.height()));
        // The columns the label may take, [lo, hi]: never fewer than its place.
        int lo = std::min(place_.left(), LabelGap);
        int hi = std::max(place_.right(), parent->width() - 1 - LabelGap);
        const auto limitLeft = [&](int edge) { lo = std::max(lo, std::min(place_.left(), edge + 1 + LabelGap)); };
        const auto limitRight = [&](int edge) { hi = std::min(hi, std::max(place_.right(), edge - 1 - LabelGap)); };
        for (const QObject *child : parent->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(child);
            if (!sibling || sibling == label_ || sibling->isHidden() || sibling->isWindow())
                continue;
            const QRect s = sibling->geometry();
            if (s.top() > place_.bottom() || s.bottom() < place_.top())
                continue; // not on the label's row
            if (s.left() <= place_.left() && s.right() >= place_.right()) {
                // A shape the label stands on: the label stays inside it.
                limitLeft(s.left() - 1);
                limitRight(s.right() + 1);
            } else if (s.left() >= place_.left() && s.right() <= place_.right()) {
                continue; // put over the label by its window
            } else if (s.left() > place_.left()) {
                limitRight(s.left());
            } else {
                limitLeft(s.right());
            }
        }
        const int width = std::min(need, hi - lo + 1);
        const Qt::Alignment side =
            QStyle::visualAlignment(label_->layoutDirection(), label_->alignment()) & Qt::AlignHorizontal_Mask;
        int x = place_.left(); // a left-aligned text keeps its start
        if (side & Qt::AlignRight)
            x = place_.right() + 1 - width; // a right-aligned one its end
        else if (side & Qt::AlignHCenter)
            x = place_.left() - (width - place_.width()) / 2; // a centred one its middle
        x = std::clamp(x, lo, hi + 1 - width);
        return QRect(x, place_.top(), width, place_.height());
    }

    QLabel *label_;
    QRect place_;
    QRect fitted_;
};

} // namespace

void PlaceLabel(QLabel *label, const QRect &place) { new LabelPlacer(label, place); }

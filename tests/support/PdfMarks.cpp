/*
 * Walks each page's content stream with qpdf's parser. MarkReader receives operands and operators
 * one at a time and keeps the transformation and the clip on a q/Q stack. It gathers path points
 * into a Box, and at each painting operator records that Box, cut to the clip, into the
 * PdfPageMarks it was given. ReadPdfMarks builds one reader per page with the page's XObject
 * dictionary, so forms and pictures are placed by their boxes without being read inside.
 */
#include "tests/support/PdfMarks.h"

#include <QTransform>

#include <algorithm>
#include <limits>
#include <string>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace {

// A box by its edges, which may be empty (no point yet) or have no width (a glyph's upright).
struct Box {
    // Starts with crossed edges, so the first add sets all four and an untouched Box is empty.
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    bool empty() const { return left > right || bottom > top; }
    void add(QPointF p)
    {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    void add(const QRectF &r, const QTransform &m)
    {
        for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            add(m.map(corner));
    }
    // The intersection, each edge taken inward; boxes that do not meet come out with crossed
    // edges, which empty() reports.
    Box cutTo(const Box &clip) const
    {
        return {std::max(left, clip.left), std::max(bottom, clip.bottom), std::min(right, clip.right),
                std::min(top, clip.top)};
    }
    // Keeps PDF's upward y: the rectangle's top() is the box's bottom edge. mediaBox is built the
    // same way, so offThePaper's comparisons agree.
    QRectF rect() const { return QRectF(QPointF(left, bottom), QPointF(right, top)); }
};

Box everywhere()
{
    // Finite, not infinite, so an "sh" with no clip in force still yields a finite, if huge,
    // rectangle.
    const double far = std::numeric_limits<double>::max();
    return {-far, -far, far, far};
}

// Follows the graphics state through a page's content (transformations, clips, text positions)
// and notes where each painting operator puts ink.
class MarkReader : public QPDFObjectHandle::ParserCallbacks {
public:
    MarkReader(QPDFObjectHandle xobjects, PdfPageMarks &page) : xobjects_(xobjects), page_(page) {}

    // Operands come before their operator in the stream; they pile up until it arrives, run reads
    // them, and then they are dropped.
    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        run(object.getOperatorValue());
        operands_.clear();
    }
    void handleEOF() override {}

private:
    struct State {
        QTransform ctm;
        Box clip = everywhere();
    };

    // qpdf's handles are not const-correct: the operands are read through copies.
    double number(size_t i) const
    {
        // A missing operand reads as null, and anything not a number reads as 0, so a short
        // operand list is never indexed past its end.
        QPDFObjectHandle operand = i < operands_.size() ? operands_[i] : QPDFObjectHandle::newNull();
        return operand.isNumber() ? operand.getNumericValue() : 0;
    }
    QTransform matrix() const { return QTransform(number(0), number(1), number(2), number(3), number(4), number(5)); }
    void point(double x, double y) { path_.add(state_.ctm.map(QPointF(x, y))); }

    void mark(const Box &box, bool glyph = false)
    {
        const Box seen = box.cutTo(state_.clip);
        // A mark clipped to nothing is left out entirely, and a glyph clipped away is not counted
        // either.
        if (box.empty() || seen.empty())
            return;
        page_.marks.push_back(seen.rect());
        if (glyph)
            ++page_.glyphs;
    }

    // Ends the path: painted or not, it clips when a clip was asked for.
    void endPath(bool painted)
    {
        if (painted)
            mark(path_);
        // A clip asked for with W narrows to the box of the path that ends here, not its exact
        // shape; an empty path leaves the clip as it was.
        if (clipping_ && !path_.empty())
            state_.clip = state_.clip.cutTo(path_);
        clipping_ = false;
        path_ = Box();
    }

    void glyphs(int count)
    {
        for (int i = 0; i < count; ++i) {
            Box box;
            // A square half the font size wide at the text position, mapped through the text
            // matrix and then the CTM. textMatrix_ is not advanced, so every glyph of one string
            // gets the same box.
            box.add(QRectF(0, 0, fontSize_ / 2, fontSize_ / 2), textMatrix_ * state_.ctm);
            mark(box, true);
        }
    }

    // The glyphs a text operand shows: two bytes each in the composite fonts Qt writes.
    static int glyphCount(QPDFObjectHandle text)
    {
        if (text.isString())
            return std::max(1, int(text.getStringValue().size() / 2));
        int count = 0;
        if (text.isArray())
            for (QPDFObjectHandle item : text.getArrayAsVector())
                if (item.isString())
                    count += glyphCount(item);
        return count;
    }

    void nextLine(double x, double y)
    {
        // The translation goes before the line matrix: after Tm 1 0 0 1 72 700, Td 0 -12 moves the
        // text to (72, 688).
        lineMatrix_ = QTransform::fromTranslate(x, y) * lineMatrix_;
        textMatrix_ = lineMatrix_;
    }

    void run(const std::string &op)
    {
        if (op == "q") {
            // Only the CTM and clip are saved; the text matrices, font size and leading live
            // outside State and outlast a Q.
            saved_.push_back(state_);
        } else if (op == "Q") {
            if (!saved_.empty()) {
                state_ = saved_.back();
                saved_.pop_back();
            }
        } else if (op == "cm") {
            // The new matrix is applied before the current one: under a shift of 10, cm 2 0 0 2 0
            // 0 doubles sizes first and then shifts.
            state_.ctm = matrix() * state_.ctm;
        } else if (op == "m" || op == "l") {
            point(number(0), number(1));
        } else if (op == "c") {
            // Curves add their control points as well as their ends, so the box may reach beyond
            // the ink.
            for (size_t i = 0; i < 6; i += 2)
                point(number(i), number(i + 1));
        } else if (op == "v" || op == "y") {
            for (size_t i = 0; i < 4; i += 2)
                point(number(i), number(i + 1));
        } else if (op == "re") {
            path_.add(QRectF(number(0), number(1), number(2), number(3)), state_.ctm);
        } else if (op == "W" || op == "W*") {
            clipping_ = true;
        } else if (op == "n") {
            endPath(false);
        } else if (op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" || op == "B*" ||
                   op == "b" || op == "b*") {
            endPath(true);
        } else if (op == "sh") {
            // A shading fills the whole clip in force, so its mark is the clip itself.
            mark(state_.clip);
        } else if (op == "Do") {
            paintObject();
        } else if (op == "BT") {
            textMatrix_ = lineMatrix_ = QTransform();
        } else if (op == "Tf") {
            fontSize_ = number(1);
        } else if (op == "TL") {
            leading_ = number(0);
        } else if (op == "Tm") {
            textMatrix_ = lineMatrix_ = matrix();
        } else if (op == "Td") {
            nextLine(number(0), number(1));
        } else if (op == "TD") {
            leading_ = -number(1);
            nextLine(number(0), number(1));
        } else if (op == "T*") {
            nextLine(0, -leading_);
        } else if (op == "Tj" || op == "TJ") {
            glyphs(operands_.empty() ? 0 : glyphCount(operands_.back()));
        } else if (op == "'" || op == "\"") {
            // Both move to the next line before showing. The " operator also carries spacing
            // operands, but only the last operand, the string, is read.
            nextLine(0, -leading_);
            glyphs(operands_.empty() ? 0 : glyphCount(operands_.back()));
        }
    }

    // A picture fills the unit square; a form its box, through its own matrix.
    void paintObject()
    {
        if (operands_.empty() || !operands_.back().isName() || !xobjects_.isDictionary())
            return;
        QPDFObjectHandle object = xobjects_.getKey(operands_.back().getName());
        QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
        QRectF area(0, 0, 1, 1);
        QTransform own;
        // Anything that is not a form, a picture among them, keeps the unit square, which the CTM
        // stretches to the size drawn.
        if (dict.isDictionary() && dict.getKey("/Subtype").isName() && dict.getKey("/Subtype").getName() == "/Form") {
            QPDFObjectHandle box = dict.getKey("/BBox");
            if (box.isArray() && box.getArrayNItems() == 4)
                area = QRectF(QPointF(box.getArrayItem(0).getNumericValue(), box.getArrayItem(1).getNumericValue()),
                              QPointF(box.getArrayItem(2).getNumericValue(), box.getArrayItem(3).getNumericValue()));
            QPDFObjectHandle m = dict.getKey("/Matrix");
            if (m.isArray() && m.getArrayNItems() == 6)
                own = QTransform(m.getArrayItem(0).getNumericValue(), m.getArrayItem(1).getNumericValue(),
                                 m.getArrayItem(2).getNumericValue(), m.getArrayItem(3).getNumericValue(),
                                 m.getArrayItem(4).getNumericValue(), m.getArrayItem(5).getNumericValue());
        }
        Box box;
        box.add(area, own * state_.ctm);
        mark(box);
    }

    QPDFObjectHandle xobjects_;
    PdfPageMarks &page_;
    std::vector<QPDFObjectHandle> operands_;
    State state_;
    std::vector<State> saved_;
    Box path_;
    bool clipping_ = false;
    QTransform textMatrix_, lineMatrix_;
    double fontSize_ = 0, leading_ = 0;
};

} // namespace

QRectF PdfPageMarks::bounds() const
{
    Box box;
    for (const QRectF &m : marks)
        box.add(m, QTransform());
    // With no marks the Box stays crossed, and an empty QRectF is returned instead of one with
    // infinite edges.
    return box.empty() ? QRectF() : box.rect();
}

std::vector<QRectF> PdfPageMarks::offThePaper(double slack) const
{
    // With the default slack, a mark reaching x = 595.7 on an A4 page 595.28 points wide still
    // counts as on the paper.
    const QRectF paper = mediaBox.adjusted(-slack, -slack, slack, slack);
    std::vector<QRectF> off;
    for (const QRectF &m : marks)
        if (m.left() < paper.left() || m.right() > paper.right() || m.top() < paper.top() ||
            m.bottom() > paper.bottom())
            off.push_back(m);
    return off;
}

std::vector<PdfPageMarks> ReadPdfMarks(const QByteArray &document)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document.pdf", document.constData(), size_t(document.size()));
    std::vector<PdfPageMarks> pages;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        PdfPageMarks read;
        QPDFObjectHandle box = page.getKey("/MediaBox");
        read.mediaBox = QRectF(QPointF(box.getArrayItem(0).getNumericValue(), box.getArrayItem(1).getNumericValue()),
                               QPointF(box.getArrayItem(2).getNumericValue(), box.getArrayItem(3).getNumericValue()));
        QPDFObjectHandle resources = page.getKey("/Resources");
        MarkReader reader(resources.isDictionary() ? resources.getKey("/XObject") : QPDFObjectHandle::newNull(), read);
        QPDFPageObjectHelper(page).parseContents(&reader);
        pages.push_back(read);
    }
    return pages;
}

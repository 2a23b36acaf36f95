/*
 * Walks a search window's criteria in the order of its Enter cycle. For each one it finds the edit
 * and highlight by name and compares them with the window's criterion and highlight at that place,
 * and with any public members the table read. It then finds the caption by geometry. Every
 * mismatch is a non-fatal gtest failure naming the window, the criterion number and the field, so
 * one run reports them all. CriterionEdit and SetCriterion find an edit by name in the same way
 * for tests that type into it.
 */
#include "tests/support/SearchCriteria.h"

#include "common/ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The label right above `edit` in its panel, over the edit's left edge: the criterion's caption.
const QLabel *captionAbove(const QLineEdit *edit)
{
    const QLabel *nearest = nullptr;
    // Only direct children of the edit's own parent are searched, so label and edit geometries
    // share one coordinate system.
    for (const QLabel *label : edit->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = label->geometry();
        // Counts the empty pixel rows between the label's bottom and the edit's top: a label
        // ending on the row just above the edit gives 0, and an overlapping one goes negative.
        // Only gaps of 0 to 12 rows, with the label spanning the edit's left x, qualify.
        const int gap = edit->geometry().top() - r.bottom() - 1;
        if (gap < 0 || gap > 12 || r.left() > edit->x() || r.right() < edit->x())
            continue;
        // Of the qualifying labels, the one whose bottom sits lowest, nearest the edit, wins.
        if (!nearest || r.bottom() > nearest->geometry().bottom())
            nearest = label;
    }
    return nearest;
}

// Lets failure messages print "nothing" for a null control instead of dereferencing it.
QString nameOf(const QObject *o) { return o ? o->objectName() : QStringLiteral("nothing"); }

} // namespace

void ExpectSearchCriteria(const SearchWindow &window, const std::vector<ExpectedCriterion> &criteria)
{
    // A table of the wrong length is reported, but the loop still checks the rows both sides have.
    if (criteria.size() != size_t(SearchWindow::CriterionCount))
        ADD_FAILURE() << window.objectName().toStdString() << ": the table has " << criteria.size()
                      << " criteria, a search window ten";
    for (int i = 0; i < int(criteria.size()) && i < SearchWindow::CriterionCount; ++i) {
        const ExpectedCriterion &c = criteria[size_t(i)];
        const QString editName = QStringLiteral("txt") + c.field;
        const std::string where = QStringLiteral("%1, criterion %2 (field %3): ")
                                      .arg(window.objectName())
                                      .arg(i + 1)
                                      .arg(c.field)
                                      .toStdString();
        auto *edit = window.findChild<QLineEdit *>(editName);
        if (!edit) {
            // Without the edit the rest of the row cannot be checked, so the loop moves to the
            // next criterion.
            ADD_FAILURE() << where << "no edit named " << editName.toStdString() << " (the Enter cycle has "
                          << nameOf(window.criterion(i)).toStdString() << " there)";
            continue;
        }
        EXPECT_EQ(window.criterion(i), edit)
            << where << "the Enter cycle has " << nameOf(window.criterion(i)).toStdString() << " in place of "
            << editName.toStdString();
        // An empty optional means the window has no such member and skips the check; a null member
        // still fails.
        if (c.editMember && *c.editMember != edit)
            ADD_FAILURE() << where << "the member " << editName.toStdString() << " points at "
                          << nameOf(*c.editMember).toStdString();

        auto *highlight = window.findChild<HighlightRect *>(c.highlightName);
        if (!highlight) {
            ADD_FAILURE() << where << "no highlight named " << c.highlightName.toStdString();
        } else {
            EXPECT_EQ(window.highlight(i), highlight)
                << where << "the criterion is highlighted by " << nameOf(window.highlight(i)).toStdString()
                << " in place of " << c.highlightName.toStdString();
            if (c.highlightMember && *c.highlightMember != highlight)
                ADD_FAILURE() << where << "the member " << c.highlightName.toStdString() << " points at "
                              << nameOf(*c.highlightMember).toStdString();
        }

        const QLabel *caption = captionAbove(edit);
        if (!caption)
            ADD_FAILURE() << where << "no caption above " << editName.toStdString();
        else
            EXPECT_EQ(caption->text(), c.caption) << where << "the caption " << caption->objectName().toStdString()
                                                  << " above " << editName.toStdString();
    }
}

QLineEdit *CriterionEdit(const QWidget &window, const QString &edit)
{
    auto *found = window.findChild<QLineEdit *>(edit);
    if (!found)
        ADD_FAILURE() << window.objectName().toStdString() << ": no criterion edit named " << edit.toStdString();
    return found;
}

bool SetCriterion(const QWidget &window, const QString &edit, const QString &text)
{
    QLineEdit *found = CriterionEdit(window, edit);
    if (found)
        found->setText(text);
    // The pointer converts to false when no edit was found.
    return found;
}

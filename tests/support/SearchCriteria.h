#pragma once
// A search window's ten criteria checked against a test's table, each by the record field it
// searches: its edit (txt + field), its place in the Enter cycle, its highlight, the public members
// that point at them and the caption above the edit. A missing control fails the test naming it,
// and the check goes on with the next criterion.
#include "common/ui/SearchWindow.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

class QLineEdit;

// One criterion as a test expects it. The members are named through CRITERION_MEMBERS or
// CRITERION_EDIT, which make them from the field's name, so that a member left under another
// field's name does not compile or fails the check.
template <typename Window>
struct CriterionRow {
    const char *field;
    QLineEdit *Window::*edit = nullptr;          // its edit's public member, where the window has one
    HighlightRect *Window::*highlight = nullptr; // its highlight's public member, where the window has one
    const char *caption = nullptr;               // the caption over its edit, as the window shows it (UTF-8)
    const char *highlightName = nullptr;         // its highlight's name, where it is not eff + field
};

// The field with its members txt + field and eff + field.
#define CRITERION_MEMBERS(Window, field) #field, &Window::txt##field, &Window::eff##field
// The field with its member txt + field, for a window whose highlights have no member of that name.
#define CRITERION_EDIT(Window, field) #field, &Window::txt##field

// A criterion with what its members point at, as the check reads it.
struct ExpectedCriterion {
    QString field;
    QString caption;
    QString highlightName;
    std::optional<QLineEdit *> editMember;
    std::optional<HighlightRect *> highlightMember;
};

// Checks `window`'s criteria, in the order of its Enter cycle, against `criteria`.
void ExpectSearchCriteria(const SearchWindow &window, const std::vector<ExpectedCriterion> &criteria);

template <typename Window, std::size_t N>
void ExpectSearchCriteria(const std::type_identity_t<Window> &window, const CriterionRow<Window> (&table)[N])
{
    std::vector<ExpectedCriterion> criteria;
    for (const CriterionRow<Window> &c : table) {
        ExpectedCriterion e{QString::fromLatin1(c.field), QString::fromUtf8(c.caption),
                            c.highlightName ? QString::fromLatin1(c.highlightName)
                                            : QStringLiteral("eff") + QLatin1String(c.field),
                            std::nullopt, std::nullopt};
        if (c.edit)
            e.editMember = window.*c.edit;
        if (c.highlight)
            e.highlightMember = window.*c.highlight;
        criteria.push_back(e);
    }
    ExpectSearchCriteria(window, criteria);
}

// The criterion edit of `window` named `edit` (txt + field), or nullptr after a failure naming it.
QLineEdit *CriterionEdit(const QWidget &window, const QString &edit);

// Types `text` into the criterion edit named `edit`; false, after a failure naming it, where the
// window has no such edit.
bool SetCriterion(const QWidget &window, const QString &edit, const QString &text);

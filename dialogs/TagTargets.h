#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The windows that a dialog's context tag names, each with a function that finds what the dialog
// writes into (the window may not exist yet when the tag is registered), or what else a tag selects
// (a settings section, the controls a hand-back fills). Tags are kept in the order they were first
// registered; registering a tag again replaces its finder.
template <typename Target>
class TagTargets {
public:
    using Finder = std::function<Target()>;

    void add(const QString &tag, Finder find)
    {
        for (auto &row : rows_)
            if (row.first == tag) {
                row.second = std::move(find);
                return;
            }
        rows_.emplace_back(tag, std::move(find));
    }

    // A tag whose finder always gives `value` (what a tag selects rather than a window).
    void set(const QString &tag, Target value)
    {
        add(tag, [value = std::move(value)] { return value; });
    }

    // What the first row with exactly this tag finds; a default Target when none matches.
    Target find(const QString &tag) const
    {
        for (const auto &row : rows_)
            if (row.first == tag)
                return row.second ? row.second() : Target();
        return Target();
    }

    // The tags registered, in the order first registered.
    QStringList tags() const
    {
        QStringList tags;
        for (const auto &row : rows_)
            tags.append(row.first);
        return tags;
    }

private:
    std::vector<std::pair<QString, Finder>> rows_;
};

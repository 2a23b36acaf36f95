#pragma once
#include "common/Text.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>

// The sorted order of list lines written plainly on the texts, which the tests and benchmarks hold
// ListLines' keyed sort to: character codes with a-z compared as A-Z; a line that begins another
// comes first. Equal lines keep their order.
inline bool ListLineLess(QStringView a, QStringView b) { return CompareTextFolded(a, b) < 0; }
inline bool ListLineLess(const QString &a, const QString &b) { return ListLineLess(QStringView(a), QStringView(b)); }
inline void SortListLines(QStringList &lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) { return ListLineLess(a, b); });
}

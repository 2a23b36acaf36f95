#pragma once
#include <QString>

#include <vector>

// A column of a list line as its printout lays it out, for the page check of that printout: the
// fixed text before it, its heading ("  Tel. ", "  Animali: "), the name of the field it shows, its
// width in characters (0: the last column, which shows the trimmed field whole) and the field's
// capacity.
struct LineColumn {
    QString heading;
    QString field;
    int width = 0;
    int capacity = 0;
};

using LineColumns = std::vector<LineColumn>;

#pragma once
#include <QString>
#include <ostream>

// GoogleTest shows a QString in a failure message as its UTF-8 text in quotes. The build includes
// this header in every test file (CMakeLists.txt), as one file without it would print texts as bytes.
void PrintTo(const QString &s, std::ostream *os);

#pragma once
#include <QByteArray>
#include <QString>
#include <ostream>

// GoogleTest shows a QString in a failure message as its UTF-8 text in quotes. The build includes
// this header in every test file (CMakeLists.txt), as one file without it would print texts as bytes.
void PrintTo(const QString &s, std::ostream *os);

// And a QByteArray as one quoted string, whole, with its size: printable ASCII as it is, every
// other byte escaped ("\r", "\xe0"), so that two files or records that differ show where, in place
// of the first 32 bytes listed one by one.
void PrintTo(const QByteArray &bytes, std::ostream *os);

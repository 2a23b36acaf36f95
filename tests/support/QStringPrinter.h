#pragma once
#include <QByteArray>
#include <QString>

#include <gtest/gtest-printers.h>

#include <ostream>
#include <string>

// GoogleTest shows a QString in a failure message as its UTF-8 text in quotes. The build includes
// this header in every test file of every test program (CMakeLists.txt), as one file without it would
// print texts as bytes.
void PrintTo(const QString &s, std::ostream *os);

// And a QByteArray as one quoted string, whole, with its size: printable ASCII as it is, every
// other byte escaped ("\r", "\xe0"), so that two files or records that differ show where, in place
// of the first 32 bytes listed one by one.
void PrintTo(const QByteArray &bytes, std::ostream *os);

// A C string compared with a QString or a QByteArray is a text too: GoogleTest prints it as text only
// beside a std::string, and as its address ("Which is: 0x5604a0bbffdc") beside anything else.
namespace testing::internal {
template <typename CString>
struct CStringAsText {
    static std::string Format(CString value) { return ::testing::PrintToString(value); }
};
template <>
class FormatForComparison<const char *, QString> : public CStringAsText<const char *> {
};
template <>
class FormatForComparison<char *, QString> : public CStringAsText<char *> {
};
template <>
class FormatForComparison<const char16_t *, QString> : public CStringAsText<const char16_t *> {
};
template <>
class FormatForComparison<const char *, QByteArray> : public CStringAsText<const char *> {
};
template <>
class FormatForComparison<char *, QByteArray> : public CStringAsText<char *> {
};
} // namespace testing::internal

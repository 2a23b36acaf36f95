#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The suite's own text rules: trimming removes characters of code 32 or less at both ends;
// case changes and case-blind comparisons touch only the letters A-Z and a-z.
QString TrimText(const QString &s);
// The same trimming without a copy: of a view, or of Windows-1252 bytes (a byte of 32 or less is
// the character of that code, every other byte a character above 32).
QStringView TrimmedView(QStringView s);
QByteArrayView TrimmedView(QByteArrayView bytes);
// A blank: a character of code 32 or less (what trimming removes), the no-break space, or any other
// Unicode space (thin, figure and ideographic spaces, the line and paragraph separators) that a text
// copied from a document or a web page brings along. Trimming removes only the first kind, as the
// suite's stored texts always have; a number, a code, the ends of a paste and a required field count
// them all: a field of blanks only says nothing.
bool IsBlank(QChar c);
// The same for a Windows-1252 byte: a blank of code 32 or less, or the no-break space 0xA0, the one
// other blank the code page holds.
bool IsBlankByte(char byte);
// Whether a text is empty or made of blanks only.
bool IsBlankText(QStringView s);
QString UpperText(const QString &s);
QString LowerText(const QString &s);
bool SameText(const QString &a, const QString &b);
// Order by character code with a-z compared as A-Z: negative, zero or positive.
int CompareTextFolded(QStringView a, QStringView b);

bool IsDigitsOnly(const QString &s);
QString LeftChars(const QString &s, int n);
QString MidChars(const QString &s, int from, int count);
// The trimmed text padded with blanks on the right or cut to exactly n characters.
QString PadCut(const QString &s, int n);

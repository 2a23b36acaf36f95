#pragma once
// Documents compared line by line, so that a failure names the first line that differs and shows
// both texts.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Compares `written` with `expected` line by line: the first line that differs fails with its
// number and both texts, or, where the rest then agrees, as the few lines added or left out there;
// `what` names the document.
void ExpectSameLines(const QStringList &written, const QStringList &expected, const QString &what);

// An RTF document's lines: its text decoded from Windows-1252 and cut after each paragraph mark
// ("\par"), so that a one-line document compares paragraph by paragraph.
QStringList RtfLines(const QByteArray &rtf);

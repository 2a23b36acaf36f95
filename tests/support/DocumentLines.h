#pragma once
// Documents compared line by line, and texts paragraph by paragraph, so that a failure names the
// line or paragraph that differs and shows both texts.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Compares `written` with `expected` line by line: a few lines added or left out, after which the
// rest agrees, fail as such, with their number and text; otherwise each line that differs, where
// both have as many lines, or else the first, fails with its number, both texts and where they
// part. `what` names the document.
void ExpectSameLines(const QStringList &written, const QStringList &expected, const QString &what);

// The same for a text's paragraphs (a help as its window shows it): the paragraph that differs is
// named by its number, from 1. `what` names the text.
void ExpectSameParagraphs(const QStringList &shown, const QStringList &expected, const QString &what);

// An RTF document's lines: its text decoded from Windows-1252 and cut after each paragraph mark
// ("\par"), so that a one-line document compares paragraph by paragraph.
QStringList RtfLines(const QByteArray &rtf);

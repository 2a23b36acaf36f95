#pragma once
// A printout printed on the papers a user may choose in the print dialog's properties.
#include "tests/support/ScriptedPlatform.h"

#include <QPageLayout>
#include <QPageSize>
#include <functional>

// Prints through `print` (one job, the print dialog answered through `sp`) first as the printout is
// designed, on A4 in its own orientation `own`, then on A4 in the other orientation, on A5 and on
// Letter, smaller, and on A3 and Legal, larger. Every page of every job must come out whole: each
// glyph, path and picture of the page on the paper, none lost, the page in its own orientation on
// the paper chosen, and the whole page scaled down, its proportions kept, only as far as that paper
// needs (never enlarged), and centred on it.
void ExpectWholeOnEveryPaper(ScriptedPlatform &sp, QPageLayout::Orientation own, const std::function<void()> &print);

#pragma once
#include <QRect>

class QLabel;

// Places a label of a fixed window at the place the window gives it, and keeps its whole text in
// view: the font a window names may be missing on the machine and be drawn in a wider fallback, so
// the label is widened to the width its text takes in the font it really draws with whenever it is
// shown, its font or style changes, or its text changes while it is shown.
//
// It keeps the side its text is aligned to and grows away from it (a left-aligned label to the
// right, a right-aligned one to the left, a centred one on both sides). It stays inside its parent
// and inside any sibling it stands on (a shape behind it), and clear of the controls beside it on
// its row, keeping the gap the window left to each, up to `LabelGap` pixels: where one side has no
// room it grows the other way, and where neither has enough it takes all the room there is. It is
// never narrower than `place`; a word-wrapped label keeps `place` and wraps in it.
void PlaceLabel(QLabel *label, const QRect &place);

inline constexpr int LabelGap = 4;

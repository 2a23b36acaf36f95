// A lower library's object with a call up into the library above it, as a card kit calling a shared
// dialog would make: every program links both, so no link fails; the check of layers names it.
int ShowDatePicker(int day);

int CardKitField(int width) { return width + 1; }

int CardKitPickDay(int day) { return ShowDatePicker(day); }

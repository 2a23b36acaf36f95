// The library above: it may use what the lower one defines.
int CardKitField(int width);

int ShowDatePicker(int day) { return CardKitField(day) * 2; }

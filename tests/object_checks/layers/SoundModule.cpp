// A module beside the program, built on none of its libraries: what it needs of them is not there
// when the program loads it.
int CardKitField(int width);

int SoundModuleVolume(int level) { return CardKitField(level) - 1; }

// Reads no clock itself: what it includes does (Inline.inl).
#include "Inline.inl"

long long TicksOfTheInclude() { return TicksNow(); }

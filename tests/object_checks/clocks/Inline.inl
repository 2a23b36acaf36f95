// A clock read in a file that sources include: it is built into each object that uses it.
#include <chrono>

inline long long TicksNow() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

// One half of a loop made on purpose: this object needs the other, which needs this one. The check
// of loops among a library's objects must find it and name both objects and both functions.
int PongCount(int n);

int PingCount(int n) { return n <= 0 ? 0 : PongCount(n - 1) + 1; }

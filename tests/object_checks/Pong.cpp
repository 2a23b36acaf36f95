// The other half of the loop in Ping.cpp.
int PingCount(int n);

int PongCount(int n) { return n <= 0 ? 0 : PingCount(n - 1) + 1; }

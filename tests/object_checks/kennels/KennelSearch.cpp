// The other half of the loop within the kennels' folder (Kennel.cpp).
int KennelCardShow(int n);

int KennelSearchPick(int n) { return n <= 0 ? 0 : KennelCardShow(n - 1) + 1; }

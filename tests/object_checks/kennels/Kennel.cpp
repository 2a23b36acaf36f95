// A loop within one folder, as an application's windows make one: the kennel card opens its search,
// whose choice goes back into the card. Where a library's loops may lie within a folder, it passes.
int KennelSearchPick(int n);

int KennelCardShow(int n) { return n <= 0 ? 0 : KennelSearchPick(n - 1) + 1; }

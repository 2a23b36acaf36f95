// The other half of the loop between two folders (kennels/KennelPrint.cpp).
int KennelPrintPages(int n);

int StableCardShow(int n) { return n <= 0 ? 0 : KennelPrintPages(n - 1) + 1; }

// A loop between two applications' folders: the kennel printout needs the stable card, which needs
// the printout back. The check must name it where loops within a folder pass.
int StableCardShow(int n);

int KennelPrintPages(int n) { return n <= 0 ? 0 : StableCardShow(n - 1) + 1; }

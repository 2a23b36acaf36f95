#include "tests/support/ArchiveReads.h"

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<qint64> bytesRead{0};

} // namespace

// Every pread of the program comes here: the system's, counted.
extern "C" ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    using Read = ssize_t (*)(int, void *, size_t, off_t);
    static const auto system = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "pread"));
    const ssize_t n = system(fd, buffer, count, offset);
    if (n > 0)
        bytesRead += n;
    return n;
}

qint64 ArchiveBytesRead() { return bytesRead.load(); }

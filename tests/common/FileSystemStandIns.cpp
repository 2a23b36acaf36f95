#include "tests/common/FileSystemStandIns.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

std::function<int(int)> syncStandIn;
std::atomic<int> syncs = 0;
std::function<void()> renameStandIn;
std::function<ssize_t(const PositionedWrite &, int, const void *, size_t, off_t)> pwriteStandIn;
std::function<void(int)> fileMadeSeen;
std::function<void(const char *)> nameRemovedSeen;
std::atomic<int> unnamedFilesRefused = 0;
std::atomic<int> permissionBitsRefused = 0;
std::atomic<int> linksRefused = 0;
std::atomic<int> noReplaceRefused = 0;

namespace {

template <typename Call>
Call systemCall(const char *name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

int countedSync(int fd, const char *name)
{
    ++syncs;
    if (syncStandIn)
        return syncStandIn(fd);
    return systemCall<int (*)(int)>(name)(fd);
}

int refused(int error)
{
    errno = error;
    return -1;
}

// Opens `path` with the system's call `name`: open or open64 where `folder` is nil, otherwise openat
// or openat64 in the folder `*folder`. Refuses an unnamed file where a test says so, and tells
// fileMadeSeen of a file it made.
int openOrRefuse(const char *name, const int *folder, const char *path, int flags, va_list rest)
{
    // The mode comes only with a file that the open may create.
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(rest, int)) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && unnamedFilesRefused != 0)
        return refused(unnamedFilesRefused);
    struct stat st;
    const bool makes = (flags & O_CREAT) && fileMadeSeen &&
                       ((flags & O_EXCL) || ::fstatat(folder ? *folder : AT_FDCWD, path, &st, 0) != 0);
    const int fd = folder ? systemCall<int (*)(int, const char *, int, ...)>(name)(*folder, path, flags, mode)
                          : systemCall<int (*)(const char *, int, ...)>(name)(path, flags, mode);
    if (fd >= 0 && makes)
        fileMadeSeen(fd);
    return fd;
}

} // namespace

// Every sync of this program, its own and any library's, comes here.
extern "C" int fdatasync(int fd) { return countedSync(fd, "fdatasync"); }
extern "C" int fsync(int fd) { return countedSync(fd, "fsync"); }

// Every open of this program comes here.
extern "C" int open(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrRefuse("open", nullptr, path, flags, rest);
    va_end(rest);
    return fd;
}
extern "C" int open64(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrRefuse("open64", nullptr, path, flags, rest);
    va_end(rest);
    return fd;
}
extern "C" int openat(int folder, const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrRefuse("openat", &folder, path, flags, rest);
    va_end(rest);
    return fd;
}
extern "C" int openat64(int folder, const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrRefuse("openat64", &folder, path, flags, rest);
    va_end(rest);
    return fd;
}

extern "C" int unlink(const char *path)
{
    const int done = systemCall<int (*)(const char *)>("unlink")(path);
    if (done == 0 && nameRemovedSeen)
        nameRemovedSeen(path);
    return done;
}

extern "C" ssize_t pwrite(int fd, const void *bytes, size_t count, off_t at)
{
    using Write = ssize_t (*)(int, const void *, size_t, off_t);
    static const auto system = systemCall<Write>("pwrite");
    if (pwriteStandIn)
        return pwriteStandIn(system, fd, bytes, count, at);
    return system(fd, bytes, count, at);
}

extern "C" int rename(const char *from, const char *to)
{
    if (renameStandIn && std::strstr(from, ".tavoren-"))
        renameStandIn();
    return systemCall<int (*)(const char *, const char *)>("rename")(from, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    if ((flags & RENAME_NOREPLACE) && noReplaceRefused != 0)
        return refused(noReplaceRefused);
    return systemCall<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(fromFolder, from,
                                                                                                toFolder, to, flags);
}

extern "C" int fchmod(int fd, mode_t mode)
{
    if (permissionBitsRefused != 0)
        return refused(permissionBitsRefused);
    return systemCall<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

extern "C" int link(const char *from, const char *to)
{
    if (linksRefused != 0)
        return refused(linksRefused);
    return systemCall<int (*)(const char *, const char *)>("link")(from, to);
}

extern "C" int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    if (linksRefused != 0)
        return refused(linksRefused);
    return systemCall<int (*)(int, const char *, int, const char *, int)>("linkat")(fromFolder, from, toFolder, to,
                                                                                    flags);
}

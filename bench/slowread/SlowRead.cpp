// A file read as slowly as from a network folder on a 100 Mbit/s link, for the benchmarks. Loaded
// with LD_PRELOAD, it makes each read() and pread() of a file whose path ends with
// TAVOREN_SLOW_READ_FILE (a name, or a path) take, past its own time, a round trip of
// TAVOREN_SLOW_READ_RTT_US microseconds (500 unless set) and TAVOREN_SLOW_READ_NS_PER_BYTE
// nanoseconds a byte read (80 unless set): a 1 MB read takes about 84 ms. The bytes of every
// thread go over one link, one transfer after the other, while the round trips of calls made at the
// same time overlap, as on a real share. Every other file reads at its own pace.
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

struct Link {
    std::chrono::nanoseconds roundTrip{500000};
    std::chrono::nanoseconds perByte{80};
    std::string name; // the end of the slow file's path
    std::mutex mutex;
    Clock::time_point free{};                          // when the link has carried what it was given
    std::map<std::pair<dev_t, ino_t>, bool> slowFiles; // the files met so far
};

long number(const char *name, long otherwise)
{
    const char *text = std::getenv(name);
    return text && *text ? std::atol(text) : otherwise;
}

// The one link.
Link &theLink()
{
    static Link *l = [] {
        auto *made = new Link;
        made->roundTrip = std::chrono::microseconds(number("TAVOREN_SLOW_READ_RTT_US", 500));
        made->perByte = std::chrono::nanoseconds(number("TAVOREN_SLOW_READ_NS_PER_BYTE", 80));
        if (const char *name = std::getenv("TAVOREN_SLOW_READ_FILE"))
            made->name = name;
        return made;
    }();
    return *l;
}

// Whether `fd` is a file whose path ends with the slow file's name.
bool isSlowFile(int fd)
{
    Link &l = theLink();
    struct stat info {};
    if (l.name.empty() || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const std::lock_guard lock(l.mutex);
    const auto [known, added] = l.slowFiles.try_emplace({info.st_dev, info.st_ino}, false);
    if (added) {
        char path[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
        const std::string_view resolved(path, size_t(std::max<ssize_t>(n, 0)));
        known->second = resolved.size() >= l.name.size() && resolved.substr(resolved.size() - l.name.size()) == l.name;
    }
    return known->second;
}

// Holds the caller up for the link's share of a call that read `bytes`.
void delay(ssize_t bytes)
{
    Link &l = theLink();
    Clock::time_point done;
    {
        const std::lock_guard lock(l.mutex);
        const Clock::time_point start = std::max(Clock::now(), l.free);
        l.free = start + l.perByte * std::max<ssize_t>(bytes, 0);
        done = l.free + l.roundTrip;
    }
    std::this_thread::sleep_until(done);
}

template <typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// A read by `next`, the system's own, held up for the link when it read the slow file.
template <typename... Offset>
ssize_t slowed(ssize_t (*next)(int, void *, size_t, Offset...), int fd, void *buffer, size_t count, Offset... at)
{
    const ssize_t n = next(fd, buffer, count, at...);
    if (isSlowFile(fd))
        delay(n);
    return n;
}

} // namespace

extern "C" {

ssize_t read(int fd, void *buffer, size_t count)
{
    static const auto next = real<ssize_t (*)(int, void *, size_t)>("read");
    return slowed(next, fd, buffer, count);
}

ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, void *, size_t, off_t)>("pread");
    return slowed(next, fd, buffer, count, offset);
}

ssize_t pread64(int fd, void *buffer, size_t count, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, void *, size_t, off64_t)>("pread64");
    return slowed(next, fd, buffer, count, offset);
}
}

// Checks the program's built objects from their symbols, as `nm` lists them:
// - No loop among the objects of a library: an object that needs a symbol another object of the same
//   library defines depends on it, and objects that depend on each other, directly or around a
//   circle, form a loop. Each loop is printed with its objects and, for every dependency inside it,
//   the symbols that make it. A library given after --loops-within-a-folder may hold loops among the
//   objects of one folder; a loop that takes in objects of two folders fails there too, printed with
//   the dependencies between its folders.
// - No object reads a clock (the symbols isClockRead names: today's date, the time, the time now
//   of any clock) unless a row of the table given with --allowed-clock-reads allows it, with its
//   reason; a row that no object needs any more fails as well, so that the table stays short.
//   Without a table no object may read a clock.
// - No object needs a symbol that only libraries above its own define: a library is built on those
//   given after --built-on before its objects (the libraries it links, directly or through others),
//   and an object may need what its own library, those it is built on, or no library of the run
//   defines (Qt, the system). Each object at fault is printed with the library that defines what it
//   needs and the symbols.
//
//   object_checks NM [--allowed-clock-reads TABLE] [[--loops-within-a-folder] [--built-on LIBRARY,...] OBJECTS]...
//
// Each OBJECTS is the objects of one library as CMake's $<TARGET_OBJECTS:...> gives them, joined by
// ';': ".../CMakeFiles/LIBRARY.dir/FOLDER/SOURCE.o", from which the library's name and each object's
// name (FOLDER/SOURCE.o, the source's path) are taken; a library's options stand before its objects.
// A line of the table is an object's name, the symbol it needs as the check prints it and the
// reason, separated by " | "; '#' starts a comment.
//
// Exits with 1 when a check fails, 2 when the objects or the table cannot be read, 0 otherwise.
//
// The code that moc writes for a library's classes is compiled into one object of its own
// ("mocs_compilation.cpp.o"), which would tie every class with signals or slots into one loop with
// it. What that object defines for a class (its meta-object, its signals, its vtable) is counted as
// the class's own, in the object that defines the class's other members; what it needs is left out,
// since it needs only the members of the classes it serves and of their bases, which those classes'
// own objects need as well.
#include <cxxabi.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace {

// One symbol of one object, as nm lists it.
struct Symbol {
    std::string object;
    std::string name;
    char type;
};

// The objects of one library: their paths, and for each path the object's name.
struct Library {
    std::string name;
    std::map<std::string, std::string> objects;
    bool loopsWithinAFolder = false;
    std::set<std::string> builtOn;
};

std::vector<std::string> split(const std::string &text, const std::string &separator)
{
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + separator.size();
    }
}

// The library of `objects` (";"-joined paths of CMake's objects of one target); false when one is
// not an object of a CMake target, or of another target than the first.
bool libraryOf(const std::string &objects, Library &library)
{
    static const std::string Targets = "/CMakeFiles/", Dir = ".dir/";
    for (const std::string &path : split(objects, ";")) {
        const size_t targets = path.find(Targets);
        const size_t dir = targets == std::string::npos ? targets : path.find(Dir, targets);
        if (dir == std::string::npos)
            return false;
        const std::string target = path.substr(targets + Targets.size(), dir - targets - Targets.size());
        if (library.name.empty())
            library.name = target;
        if (target != library.name || target.find('/') != std::string::npos)
            return false;
        library.objects[path] = path.substr(dir + Dir.size());
    }
    return true;
}

// The symbols that `nm` lists for the external names of every object of `library`; false when nm
// cannot be run or fails.
bool listSymbols(const std::string &nm, const Library &library, std::vector<Symbol> &symbols)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{nm, "--print-file-name", "--portability", "--extern-only"};
    for (const auto &[path, name] : library.objects)
        words.push_back(path);
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, nm.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    std::string text;
    char block[65536];
    for (ssize_t n; (n = ::read(out[0], block, sizeof block)) != 0;) {
        if (n > 0)
            text.append(block, size_t(n));
        else if (errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;

    // "path/of/object.o: name type value size"
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos)
            continue;
        const auto object = library.objects.find(line.substr(0, colon));
        if (object == library.objects.end())
            return false;
        std::istringstream fields(line.substr(colon + 2));
        std::string name, type;
        if (fields >> name >> type && type.size() == 1)
            symbols.push_back({object->second, name, type[0]});
    }
    return true;
}

std::string demangled(const std::string &name)
{
    int status = 0;
    char *text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !text)
        return name;
    std::string readable(text);
    std::free(text);
    return readable;
}

// The class a demangled symbol belongs to: the scope of a member, the class of a vtable or a type's
// information; empty for a free function or variable.
std::string classOf(std::string symbol)
{
    for (const char *prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for "})
        if (symbol.rfind(prefix, 0) == 0)
            return symbol.substr(std::string(prefix).size());
    for (const char *prefix : {"non-virtual thunk to ", "virtual thunk to "})
        if (symbol.rfind(prefix, 0) == 0)
            symbol = symbol.substr(std::string(prefix).size());
    // The qualified name ends at its parameters, or at an operator's name.
    size_t end = symbol.size();
    int depth = 0;
    for (size_t i = 0; i < symbol.size(); ++i) {
        if (symbol.compare(i, 10, "::operator") == 0) {
            end = i + 2;
            break;
        }
        if (symbol[i] == '<')
            ++depth;
        else if (symbol[i] == '>')
            --depth;
        else if (symbol[i] == '(' && depth == 0) {
            end = i;
            break;
        }
    }
    size_t scope = std::string::npos;
    depth = 0;
    for (size_t i = 0; i + 1 < end; ++i) {
        if (symbol[i] == '<')
            ++depth;
        else if (symbol[i] == '>')
            --depth;
        else if (depth == 0 && symbol.compare(i, 2, "::") == 0)
            scope = i;
    }
    return scope == std::string::npos || scope == 0 ? std::string() : symbol.substr(0, scope);
}

std::string fileName(const std::string &path) { return path.substr(path.rfind('/') + 1); }

std::string folderOf(const std::string &object)
{
    const size_t slash = object.rfind('/');
    return slash == std::string::npos ? std::string() : object.substr(0, slash);
}

bool isMocObject(const std::string &object)
{
    const std::string file = fileName(object);
    return file.rfind("mocs_compilation", 0) == 0 || file.rfind("moc_", 0) == 0;
}

bool isUndefined(char type) { return type == 'U'; }
bool isWeakUndefined(char type) { return type == 'w' || type == 'v'; }
bool isStrong(char type) { return type == 'T' || type == 'D' || type == 'B' || type == 'R'; }

// Whether a symbol an object needs (demangled) reads a clock: asks for today's date, the time or the
// time now, starts or reads a timer from now, tells what is left of a timer, or waits at most a time
// from now (the deadline made in the library). A timer's members that only hand on or compare what
// it holds read nothing, nor does a wait without a time.
bool isClockRead(const std::string &symbol)
{
    static const char *const QtReads[] = {
        "QDate::currentDate(",
        "QTime::currentTime(",
        "QDateTime::current",
        "QElapsedTimer::start(",
        "QElapsedTimer::restart(",
        "QElapsedTimer::elapsed(",
        "QElapsedTimer::nsecsElapsed(",
        "QElapsedTimer::hasExpired(",
        "QDeadlineTimer::QDeadlineTimer(long long",
        "QDeadlineTimer::current(",
        "QDeadlineTimer::hasExpired(",
        "QDeadlineTimer::remainingTime",
        "QDeadlineTimer::rawRemainingTimeNSecs(",
        "QDeadlineTimer::setRemainingTime(",
        "QDeadlineTimer::setPreciseRemainingTime(",
        "QTimer::remainingTime(",
        "QAbstractEventDispatcher::remainingTime(",
        // Waits of at most a number of milliseconds.
        "QWaitCondition::wait(QMutex*, unsigned long)",
        "QWaitCondition::wait(QReadWriteLock*, unsigned long)",
        "QSemaphore::tryAcquire(int, int)",
        "QBasicMutex::lockInternal(int)",
        "QRecursiveMutex::tryLock(int)",
        "QReadWriteLock::tryLockForRead(int)",
        "QReadWriteLock::tryLockForWrite(int)",
        "QLockFile::tryLock(int)",
        "QThreadPool::waitForDone(int)",
        "QProcess::waitFor",
        "QIODevice::waitFor",
        "QCoreApplication::processEvents(QFlags<QEventLoop::ProcessEventsFlag>, int)",
        "QEventLoop::processEvents(QFlags<QEventLoop::ProcessEventsFlag>, int)",
    };
    // The C library's time, its process and processor times, and what is left of its timers.
    static const std::set<std::string> CReads = {
        "time",      "clock",         "gettimeofday",    "clock_gettime", "timespec_get", "ftime",        "times",
        "getrusage", "timer_gettime", "timerfd_gettime", "getitimer",     "ntp_gettime",  "ntp_gettimex", "adjtimex"};
    for (const char *prefix : QtReads)
        if (symbol.rfind(prefix, 0) == 0)
            return true;
    // Every clock of the standard library (std::chrono's, the file system's).
    static const std::string Std = "std::", Now = "_clock::now()";
    if (symbol.rfind(Std, 0) == 0 && symbol.size() > Now.size() &&
        symbol.compare(symbol.size() - Now.size(), Now.size(), Now) == 0)
        return true;
    return CReads.count(symbol) > 0;
}

// A row of the table of clock reads allowed.
struct AllowedRead {
    std::string object, symbol, why;
    int line = 0;
    bool used = false;
};

// The rows of `path`; false, naming the line, when a row lacks its object, symbol or reason.
bool readAllowedReads(const std::string &path, std::vector<AllowedRead> &rows)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "object_checks: %s cannot be read\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = split(line, " | ");
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
            std::fprintf(stderr, "object_checks: %s:%d: not \"object | symbol | reason\"\n", path.c_str(), number);
            return false;
        }
        rows.push_back({fields[0], fields[1], fields[2], number});
    }
    return true;
}

// Prints each clock read of `listed` that no row allows, and marks the rows used; the count printed.
size_t checkClockReads(const std::string &library, const std::vector<Symbol> &listed, std::vector<AllowedRead> &rows)
{
    std::set<std::pair<std::string, std::string>> reads;
    for (const Symbol &s : listed)
        if (isUndefined(s.type) || isWeakUndefined(s.type))
            if (const std::string symbol = demangled(s.name); isClockRead(symbol))
                reads.emplace(s.object, symbol);
    size_t named = 0;
    for (const auto &read : reads) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const AllowedRead &r) {
            return r.object == read.first && r.symbol == read.second;
        });
        if (row != rows.end()) {
            row->used = true;
            continue;
        }
        std::printf("%s: %s reads the clock: %s\n", library.c_str(), read.first.c_str(), read.second.c_str());
        ++named;
    }
    return named;
}

using Dependencies = std::map<std::string, std::map<std::string, std::set<std::string>>>;

// Who needs whom among the objects of one library, and for which symbols (demangled).
Dependencies dependenciesOf(const std::vector<Symbol> &listed, std::set<std::string> &objects)
{
    std::map<std::string, std::string> readable;
    for (const Symbol &s : listed)
        readable.emplace(s.name, std::string());
    for (auto &[name, text] : readable)
        text = demangled(name);

    // The object that defines most of a class's members, moc code aside, is the class's own.
    std::map<std::string, std::map<std::string, int>> members;
    for (const Symbol &s : listed)
        if (!isMocObject(s.object) && isStrong(s.type))
            if (const std::string owner = classOf(readable[s.name]); !owner.empty())
                ++members[owner][s.object];
    std::map<std::string, std::string> classObject;
    for (const auto &[owner, counts] : members)
        classObject[owner] = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                                 return a.second < b.second;
                             })->first;

    std::map<std::string, std::set<std::string>> strong, weak, needs;
    for (Symbol s : listed) {
        if (isWeakUndefined(s.type))
            continue;
        if (isMocObject(s.object)) {
            const auto owner = classObject.find(classOf(readable[s.name]));
            if (owner != classObject.end())
                s.object = owner->second;
            else if (isUndefined(s.type))
                continue;
        }
        objects.insert(s.object);
        if (isUndefined(s.type))
            needs[s.object].insert(s.name);
        else
            (isStrong(s.type) ? strong : weak)[s.name].insert(s.object);
    }
    Dependencies dependencies;
    for (const auto &[object, names] : needs)
        for (const std::string &name : names) {
            // A strong definition is the one the linker takes; a weak one only where it is the only one.
            const auto s = strong.find(name);
            const auto w = weak.find(name);
            const std::set<std::string> *definers = s != strong.end()                          ? &s->second
                                                    : w != weak.end() && w->second.size() == 1 ? &w->second
                                                                                               : nullptr;
            if (definers)
                for (const std::string &definer : *definers)
                    if (definer != object)
                        dependencies[object][definer].insert(readable[name]);
        }
    return dependencies;
}

// The loops: the strongly connected components of more than one object (Tarjan).
std::vector<std::vector<std::string>> loopsOf(const std::set<std::string> &objects, const Dependencies &dependencies)
{
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> loops;
    int next = 0;
    std::function<void(const std::string &)> visit = [&](const std::string &object) {
        index[object] = low[object] = next++;
        stack.push_back(object);
        onStack.insert(object);
        if (const auto out = dependencies.find(object); out != dependencies.end())
            for (const auto &[needed, symbols] : out->second) {
                if (!index.count(needed)) {
                    visit(needed);
                    low[object] = std::min(low[object], low[needed]);
                } else if (onStack.count(needed)) {
                    low[object] = std::min(low[object], index[needed]);
                }
            }
        if (low[object] != index[object])
            return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != object);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            loops.push_back(component);
        }
    };
    for (const std::string &object : objects)
        if (!index.count(object))
            visit(object);
    std::sort(loops.begin(), loops.end());
    return loops;
}

std::set<std::string> foldersOf(const std::vector<std::string> &loop)
{
    std::set<std::string> folders;
    for (const std::string &object : loop)
        folders.insert(folderOf(object));
    return folders;
}

// The first few of `symbols`, and how many more.
std::string namedSymbols(const std::set<std::string> &symbols)
{
    constexpr size_t Shown = 3;
    std::string named;
    size_t shown = 0;
    for (const std::string &symbol : symbols) {
        if (shown++ == Shown)
            break;
        named += (named.empty() ? "" : "; ") + symbol;
    }
    if (symbols.size() > Shown)
        named += "; and " + std::to_string(symbols.size() - Shown) + " more";
    return named;
}

// Prints a loop with the dependencies inside it; with `betweenFolders`, only those from one folder
// to another, which are what a library whose loops may lie within a folder has to lose.
void printLoop(const Library &library, const std::vector<std::string> &loop, const Dependencies &dependencies,
               bool betweenFolders)
{
    std::string members;
    for (const std::string &object : loop)
        members += (members.empty() ? "" : ", ") + object;
    std::printf("%s: a loop among %zu objects%s: %s\n", library.name.c_str(), loop.size(),
                betweenFolders ? (" of " + std::to_string(foldersOf(loop).size()) + " folders").c_str() : "",
                members.c_str());
    const std::set<std::string> inLoop(loop.begin(), loop.end());
    for (const std::string &object : loop) {
        const auto out = dependencies.find(object);
        if (out == dependencies.end())
            continue;
        for (const auto &[needed, symbols] : out->second) {
            if (!inLoop.count(needed) || (betweenFolders && folderOf(needed) == folderOf(object)))
                continue;
            std::printf("  %s needs %s for %s\n", object.c_str(), needed.c_str(), namedSymbols(symbols).c_str());
        }
    }
}

// Prints the loops of `library` that it may not hold; their count.
size_t checkLoops(const Library &library, const std::vector<Symbol> &listed)
{
    std::set<std::string> objects;
    const Dependencies dependencies = dependenciesOf(listed, objects);
    size_t found = 0;
    for (const std::vector<std::string> &loop : loopsOf(objects, dependencies)) {
        if (library.loopsWithinAFolder && foldersOf(loop).size() == 1)
            continue;
        printLoop(library, loop, dependencies, library.loopsWithinAFolder);
        ++found;
    }
    if (!found)
        std::printf("%s: no loop %samong its %zu objects\n", library.name.c_str(),
                    library.loopsWithinAFolder ? "between two folders " : "", objects.size());
    return found;
}

// Prints each object of `libraries` (whose symbols are `listed`, library by library) that needs a
// symbol only libraries it is not built on define, with those libraries and the symbols; the count
// printed. What moc code needs, the objects of the classes it serves need as well.
size_t checkLayers(const std::vector<Library> &libraries, const std::vector<std::vector<Symbol>> &listed)
{
    std::map<std::string, std::set<std::string>> definers;
    for (size_t i = 0; i < libraries.size(); ++i)
        for (const Symbol &s : listed[i])
            if (!isUndefined(s.type) && !isWeakUndefined(s.type))
                definers[s.name].insert(libraries[i].name);
    std::map<std::string, const Library *> byName;
    for (const Library &library : libraries)
        byName[library.name] = &library;
    size_t named = 0;
    for (size_t i = 0; i < libraries.size(); ++i) {
        const Library &library = libraries[i];
        const auto mayUse = [&](const std::string &other) {
            return other == library.name || library.builtOn.count(other) > 0;
        };
        // object -> defining library -> symbols
        std::map<std::string, std::map<std::string, std::set<std::string>>> faults;
        for (const Symbol &s : listed[i]) {
            if (!isUndefined(s.type) || isMocObject(s.object))
                continue;
            const auto d = definers.find(s.name);
            if (d == definers.end() || std::any_of(d->second.begin(), d->second.end(), mayUse))
                continue;
            for (const std::string &other : d->second)
                faults[s.object][other].insert(demangled(s.name));
        }
        for (const auto &[object, byLibrary] : faults)
            for (const auto &[other, symbols] : byLibrary) {
                const bool above = byName.at(other)->builtOn.count(library.name) > 0;
                std::printf(
                    "%s: %s needs what only %s defines, %s: %s\n", library.name.c_str(), object.c_str(), other.c_str(),
                    (above ? "a library above " + library.name : "which " + library.name + " is not built on").c_str(),
                    namedSymbols(symbols).c_str());
                ++named;
            }
    }
    if (named == 0)
        std::printf("no object needs what only a library above its own defines\n");
    else
        std::printf("A library needs only what it and the libraries below it define: move what both need down, "
                    "or have the library above hand it in (a registry, as the shared dialogs' targets are).\n");
    return named;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string Usage = "usage: object_checks NM [--allowed-clock-reads TABLE] "
                              "[[--loops-within-a-folder] [--built-on LIBRARY,...] OBJECTS]...\n";
    if (argc < 3) {
        std::fputs(Usage.c_str(), stderr);
        return 2;
    }
    const std::string nm = argv[1];
    std::string table;
    std::vector<AllowedRead> allowed;
    std::vector<Library> libraries;
    Library next;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--allowed-clock-reads" && i + 1 < argc && table.empty()) {
            table = argv[++i];
            if (!readAllowedReads(table, allowed))
                return 2;
        } else if (word == "--loops-within-a-folder") {
            next.loopsWithinAFolder = true;
        } else if (word == "--built-on" && i + 1 < argc) {
            for (const std::string &below : split(argv[++i], ","))
                if (!below.empty())
                    next.builtOn.insert(below);
        } else if (word.rfind("--", 0) == 0) {
            std::fputs(Usage.c_str(), stderr);
            return 2;
        } else {
            Library library = std::exchange(next, Library());
            if (!libraryOf(word, library)) {
                std::fprintf(stderr, "object_checks: not the objects of one CMake target: %s\n", word.c_str());
                return 2;
            }
            libraries.push_back(library);
        }
    }
    for (const Library &library : libraries)
        for (const std::string &below : library.builtOn)
            if (std::none_of(libraries.begin(), libraries.end(), [&](const Library &l) { return l.name == below; })) {
                std::fprintf(stderr, "object_checks: %s is built on %s, whose objects are not given\n",
                             library.name.c_str(), below.c_str());
                return 2;
            }

    std::vector<std::vector<Symbol>> listed(libraries.size());
    for (size_t i = 0; i < libraries.size(); ++i)
        if (!listSymbols(nm, libraries[i], listed[i])) {
            std::fprintf(stderr, "object_checks: %s cannot list the symbols of %s\n", nm.c_str(),
                         libraries[i].name.c_str());
            return 2;
        }
    size_t loops = 0, reads = 0;
    for (size_t i = 0; i < libraries.size(); ++i) {
        loops += checkLoops(libraries[i], listed[i]);
        reads += checkClockReads(libraries[i].name, listed[i], allowed);
    }
    const size_t layers = checkLayers(libraries, listed);
    if (reads == 0)
        std::printf("no object reads a clock%s\n", table.empty() ? "" : (" but as " + table + " allows").c_str());
    else
        std::printf("Read the clock through the platform (Today(), TimeOfDay() or clockMs() of common/Platform.h), "
                    "which the tests script; a place that must read a clock of its own is a row of %s, with its "
                    "reason.\n",
                    table.empty() ? "the table of clock reads allowed" : table.c_str());
    for (const AllowedRead &row : allowed)
        if (!row.used) {
            std::printf("%s:%d: %s no longer reads %s (%s): its row goes\n", table.c_str(), row.line,
                        row.object.c_str(), row.symbol.c_str(), row.why.c_str());
            ++reads;
        }
    return loops + reads + layers > 0 ? 1 : 0;
}

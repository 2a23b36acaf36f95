// The program reads the clock only through its platform (common/Platform.h: Today(), TimeOfDay(),
// clockMs()), which the tests script: a window that asked the system for the date would pass or fail
// by the day its tests run. This program reads the program's sources as text and names each line
// that reads a clock anywhere else; tests and benchmarks may read clocks, and are not read.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The folders of the program's code, each read with its subfolders.
const char *const ProgramFolders[] = {"common",       "dialogs",   "owners",   "animals",         "appointments",
                                      "certificates", "pricelist", "invoices", "invoice_reports", "shell"};

// The places that read a clock of their own, each with its reason.
struct AllowedRead {
    const char *file;
    const char *clock;
    const char *why;
};
const AllowedRead Allowed[] = {
    {"common/ui/QtPlatform.cpp", "QDate::currentDate", "the platform's today()"},
    {"common/ui/QtPlatform.cpp", "QTime::currentTime", "the platform's timeOfDay()"},
    {"common/ui/QtPlatform.cpp", "std::chrono::steady_clock", "the platform's clockMs()"},
    {"common/ReadAheadScan.cpp", "std::chrono::steady_clock",
     "times its reads on the scanning threads, which call no platform, to pace a wait of microseconds"},
};

// What reads a clock, and how a failure names it (a \1 in the name stands for the first group matched).
struct ClockPattern {
    QRegularExpression pattern;
    QString name;
};

const std::vector<ClockPattern> &clockPatterns()
{
    // Before a C function's name: no member access and no qualifier but the global one or std's.
    const QString free = QStringLiteral(R"((?:(?<![\w.>:])|(?<![\w:])::\s*|\bstd\s*::\s*))");
    static const std::vector<ClockPattern> patterns = {
        {QRegularExpression(QStringLiteral(R"(\bQDate\s*::\s*currentDate\b)")), QStringLiteral("QDate::currentDate")},
        {QRegularExpression(QStringLiteral(R"(\bQDateTime\s*::\s*(current\w*))")), QStringLiteral("QDateTime::\\1")},
        {QRegularExpression(QStringLiteral(R"(\bQTime\s*::\s*currentTime\b)")), QStringLiteral("QTime::currentTime")},
        {QRegularExpression(QStringLiteral(R"(\bQElapsedTimer\b)")), QStringLiteral("QElapsedTimer")},
        {QRegularExpression(QStringLiteral(R"(\bQDeadlineTimer\s*::\s*current\b)")),
         QStringLiteral("QDeadlineTimer::current")},
        {QRegularExpression(QStringLiteral(R"(\b((?:steady|system|high_resolution|utc|tai|gps|file)_clock)\b)")),
         QStringLiteral("std::chrono::\\1")},
        {QRegularExpression(free + QStringLiteral(R"(time\s*\(\s*(?:nullptr|NULL|0|&))")), QStringLiteral("time()")},
        {QRegularExpression(free + QStringLiteral(R"(clock\s*\(\s*\))")), QStringLiteral("clock()")},
        {QRegularExpression(QStringLiteral(R"(\b(gettimeofday|clock_gettime|timespec_get|ftime)\s*\()")),
         QStringLiteral("\\1()")},
    };
    return patterns;
}

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Whether the quote at `i` opens a raw literal: R"(...)", with its encoding prefix if any (u8R"(...)").
bool opensRawLiteral(const QString &source, qsizetype i)
{
    if (i < 1 || source[i - 1] != u'R')
        return false;
    if (i < 2 || !isIdentifierChar(source[i - 2]))
        return true;
    return QStringLiteral("8uUL").contains(source[i - 2]);
}

// The source's lines with its comments and the contents of its string and character literals
// blanked out, so that what a comment or a message says of a clock is not taken for code.
QStringList codeLines(const QString &source)
{
    enum class In { Code, LineComment, BlockComment, Literal, RawLiteral };
    In in = In::Code;
    QChar quote;    // the quote that ends a literal
    QString rawEnd; // what ends a raw literal: ")delimiter\""
    QString code = source;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = source[i];
        const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
        if (c == u'\n') {
            if (in == In::LineComment || in == In::Literal)
                in = In::Code; // a literal does not run past its line; a broken one stops here
            continue;
        }
        switch (in) {
        case In::Code:
            if (c == u'/' && next == u'/') {
                in = In::LineComment;
            } else if (c == u'/' && next == u'*') {
                in = In::BlockComment;
                code[i] = u' ';
                code[i + 1] = u' ';
                ++i;
                continue;
            } else if (c == u'"' && opensRawLiteral(source, i)) {
                const qsizetype open = source.indexOf(u'(', i + 1);
                if (open < 0)
                    break;
                rawEnd = QStringLiteral(")") + source.mid(i + 1, open - i - 1) + u'"';
                in = In::RawLiteral;
                continue;
            } else if (c == u'"' || (c == u'\'' && !(i > 0 && source[i - 1].isDigit()))) {
                // A quote after a digit separates the digits of a number (1'000).
                quote = c;
                in = In::Literal;
                continue;
            } else {
                continue;
            }
            break;
        case In::LineComment:
            break;
        case In::BlockComment:
            if (c == u'*' && next == u'/') {
                in = In::Code;
                code[i] = u' ';
                code[i + 1] = u' ';
                ++i;
                continue;
            }
            break;
        case In::Literal:
            if (c == u'\\') {
                // An escaped character, or a line continued; the escape is blanked with it.
                code[i] = u' ';
                if (next != u'\n' && i + 1 < code.size())
                    code[i + 1] = u' ';
                ++i;
                continue;
            }
            if (c == quote) {
                in = In::Code;
                continue;
            }
            break;
        case In::RawLiteral:
            if (QStringView(source).mid(i).startsWith(rawEnd)) {
                i += rawEnd.size() - 1;
                in = In::Code;
                continue;
            }
            break;
        }
        code[i] = u' ';
    }
    return code.split(u'\n');
}

// A clock read: the line (from 1) and the clock, as a failure names it.
using ClockRead = std::pair<int, std::string>;

// The clocks that the code of `source` reads, in the order of its lines.
std::vector<ClockRead> clockReads(const QString &source)
{
    std::vector<ClockRead> reads;
    const QStringList lines = codeLines(source);
    for (int i = 0; i < lines.size(); ++i)
        for (const ClockPattern &p : clockPatterns()) {
            QRegularExpressionMatchIterator it = p.pattern.globalMatch(lines[i]);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                reads.emplace_back(i + 1, QString(p.name).replace(QStringLiteral("\\1"), m.captured(1)).toStdString());
            }
        }
    return reads;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::string quoted(const QString &s) { return '"' + s.toStdString() + '"'; }

TEST(ClockReads, AreFoundInCodeAndNotInCommentsOrTexts)
{
    const struct {
        const char *code;
        std::vector<ClockRead> reads;
    } cases[] = {
        {"const QDate d = QDate::currentDate();", {{1, "QDate::currentDate"}}},
        {"if (QDate :: currentDate() > last)", {{1, "QDate::currentDate"}}},
        {"auto now = QDateTime::currentDateTime();\nauto ms = QDateTime::currentMSecsSinceEpoch();",
         {{1, "QDateTime::currentDateTime"}, {2, "QDateTime::currentMSecsSinceEpoch"}}},
        {"x = QTime::currentTime().hour();", {{1, "QTime::currentTime"}}},
        {"QElapsedTimer timer;", {{1, "QElapsedTimer"}}},
        {"const auto end = QDeadlineTimer::current();", {{1, "QDeadlineTimer::current"}}},
        {"const auto t = std::chrono::steady_clock::now();", {{1, "std::chrono::steady_clock"}}},
        {"using Clock = std::chrono::system_clock;", {{1, "std::chrono::system_clock"}}},
        {"auto t = high_resolution_clock::now();", {{1, "std::chrono::high_resolution_clock"}}},
        {"const time_t t = ::time(nullptr);", {{1, "time()"}}},
        {"const time_t t = std::time(0);", {{1, "time()"}}},
        {"time(&stamp);", {{1, "time()"}}},
        {"const clock_t c = clock();", {{1, "clock()"}}},
        {"::gettimeofday(&tv, nullptr);", {{1, "gettimeofday()"}}},
        {"clock_gettime(CLOCK_MONOTONIC, &ts);", {{1, "clock_gettime()"}}},
        // Every read of a line, each line of a file.
        {"a = QDate::currentDate(); b = QTime::currentTime();\n\nc = QDate::currentDate();",
         {{1, "QDate::currentDate"}, {1, "QTime::currentTime"}, {3, "QDate::currentDate"}}},
        // Code after a comment or a text on its line, and a block comment's end.
        {"/* today */ d = QDate::currentDate();", {{1, "QDate::currentDate"}}},
        {"s = \"a \\\" quote\"; d = QDate::currentDate();", {{1, "QDate::currentDate"}}},
        {"/* one\n   two */ d = QDate::currentDate();", {{2, "QDate::currentDate"}}},
        {"n = 1'000; d = QDate::currentDate();", {{1, "QDate::currentDate"}}},
        {"s = R\"x(a \" b)x\"; d = QDate::currentDate();", {{1, "QDate::currentDate"}}},
        // Not a read: comments, texts, other names that only look alike.
        {"// QDate::currentDate() would make the tests depend on the day", {}},
        {"/* std::chrono::steady_clock\n   QTime::currentTime() */", {}},
        {"msg = \"QDate::currentDate()\";", {}},
        {"msg = QStringLiteral(R\"(QDate::currentDate() \"quoted\")\");", {}},
        {"c = '\"'; /* QDate::currentDate() */", {}},
        {"d = Today(); t = TimeOfDay(); ms = CurrentPlatform().clockMs();", {}},
        {"const qint64 ms = clockMs();", {}},
        {"QTime t = entry.time(); d = stamp->time();", {}},
        {"timer.it_value.tv_sec = time_t(ns / 1000000000);", {}},
        {"::timerfd_settime(fd, 0, &when, nullptr);", {}},
        {"QTime time() const;", {}},
        {"QDate::currentDateOf(x); MyQDate::currentDate();", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(clockReads(QString::fromUtf8(c.code)), c.reads);
    }
}

TEST(ClockReads, OnlyThePlatformAndThePlacesAllowedReadAClock)
{
    const QDir root(QStringLiteral(TAVOREN_SOURCE_DIR));
    std::set<std::pair<std::string, std::string>> allowedUsed;
    int files = 0;
    for (const char *folder : ProgramFolders) {
        ASSERT_TRUE(root.exists(QString::fromUtf8(folder))) << folder;
        QDirIterator it(root.filePath(QString::fromUtf8(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext())
            paths << root.relativeFilePath(it.next());
        paths.sort();
        for (const QString &path : paths) {
            ++files;
            for (const auto &[line, what] : clockReads(readText(root.filePath(path)))) {
                const auto allowed = std::find_if(std::begin(Allowed), std::end(Allowed), [&](const AllowedRead &a) {
                    return path == QLatin1String(a.file) && what == a.clock;
                });
                if (allowed != std::end(Allowed))
                    allowedUsed.emplace(allowed->file, allowed->clock);
                else
                    ADD_FAILURE() << path.toStdString() << ":" << line << ": reads the clock (" << what
                                  << "); use Today(), TimeOfDay() or clockMs() of the platform (common/Platform.h)";
            }
        }
    }
    EXPECT_GT(files, 100) << "the program's sources are read from " << quoted(root.path());
    // A place allowed that reads no clock any more loses its row, so that the list stays short.
    for (const AllowedRead &a : Allowed)
        EXPECT_TRUE(allowedUsed.count({a.file, a.clock}))
            << a.file << " no longer reads " << a.clock << " (" << a.why << "): its row in Allowed goes";
}

} // namespace

/*
 * Searches and lists archives of fixed-size records. It provides case-folded substring tests on
 * text and on Windows-1252 bytes, a matcher that requires each non-blank criterion to appear in
 * its field, and column lines built straight from stored bytes. It also provides scans in the
 * caller's thread or beside other work, a lookup that checks a listed line against its record, and
 * a wrapping find-next over list lines. Every scan goes through scanBlocks, which reads records in
 * blocks from a given index and hands each to a visitor with its 1-based number.
 */
#include "common/ArchiveSearch.h"

#include "common/Archive.h"
#include "common/BusyWork.h"
#include "common/Cp1252.h"
#include "common/Errors.h"
#include "common/WiringFault.h"
#include "common/ReadAheadScan.h"
#include "common/Text.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace {

// Folds only ASCII A-Z, so accented capitals stay apart from their small letters.
char16_t foldLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// The character of every Windows-1252 byte.
const QString &cp1252Characters()
{
    // Built once on first use from the bytes 0 to 255 in order; appendTo indexes it by byte value.
    static const QString characters = [] {
        char bytes[256];
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        return FromCp1252(bytes, 256);
    }();
    return characters;
}

} // namespace

QString SearchCountText(const QString &opening, int count)
{
    return opening + QString::number(count) + QStringLiteral(" schede.");
}

bool ContainsFolded(QStringView text, QStringView part)
{
    // An empty part or one longer than the text is never found.
    const qsizetype m = part.size();
    if (m == 0 || m > text.size())
        return false;
    const char16_t *t = text.utf16();
    const char16_t *p = part.utf16();
    const char16_t first = foldLower(p[0]);
    const qsizetype last = text.size() - m;
    // Only the part's first character is folded once; later ones are folded per comparison. For
    // example, text "Rossi" and part "oss" match at i = 1.
    for (qsizetype i = 0; i <= last; ++i) {
        if (foldLower(t[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && foldLower(t[i + j]) == foldLower(p[j]))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

namespace {

// A field's bytes as stored: those its length byte counts, clamped to the capacity, not trimmed.
QByteArrayView storedFieldBytes(const Record &record, int field)
{
    const RecordLayout &layout = record.layout();
    if (field < 0 || field >= layout.fieldCount())
        FailOnWiringFault(QStringLiteral("field index %1 out of range").arg(field));
    const char *bytes = record.bytes().constData() + layout.offset(field);
    // The length byte is clamped to the capacity, so a length byte of 40 on a field of capacity 30
    // yields 30 bytes.
    const int length = qMin(int(static_cast<unsigned char>(bytes[0])), layout.field(field).capacity);
    return QByteArrayView(bytes + 1, length);
}

unsigned char foldLowerByte(unsigned char b) { return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b; }

// ContainsFolded on Windows-1252 bytes: the code page maps each byte to a character of its own and
// folding touches only A-Z and a-z, so comparing folded bytes compares folded characters.
bool containsFoldedBytes(QByteArrayView text, const QByteArray &foldedPart)
{
    // `foldedPart` must already be folded, as CriteriaMatcher stores it; only the text's bytes are
    // folded here.
    const qsizetype m = foldedPart.size();
    if (m == 0 || m > text.size())
        return false;
    const auto *t = reinterpret_cast<const unsigned char *>(text.data());
    const auto *p = reinterpret_cast<const unsigned char *>(foldedPart.constData());
    for (qsizetype i = 0; i <= text.size() - m; ++i) {
        qsizetype j = 0;
        while (j < m && foldLowerByte(t[i + j]) == p[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

} // namespace

CriteriaMatcher::CriteriaMatcher(const QList<SearchCriterion> &criteria)
{
    for (const SearchCriterion &c : criteria) {
        // Criteria that are blank after trimming take no part, so an all-blank list matches every
        // record.
        if (TrimText(c.text).isEmpty())
            continue;
        active_.append(c);
        // folded_ keeps one entry per active criterion, index for index; a text with any character
        // outside Windows-1252 gets an empty one.
        if (!std::all_of(c.text.begin(), c.text.end(), IsCp1252Char)) {
            folded_.emplace_back();
            continue;
        }
        QByteArray bytes = ToCp1252(c.text);
        for (char &b : bytes)
            b = char(foldLowerByte(static_cast<unsigned char>(b)));
        folded_.emplace_back(std::move(bytes));
    }
}

bool CriteriaMatcher::matches(const Record &record) const
{
    for (qsizetype k = 0; k < active_.size(); ++k) {
        const QByteArrayView stored = storedFieldBytes(record, active_[k].field);
        const std::optional<QByteArray> &part = folded_[size_t(k)];
        // All criteria must be found. An empty entry fails every record, since such a text cannot
        // occur in Windows-1252 bytes.
        if (!part || !containsFoldedBytes(stored, *part))
            return false;
    }
    return true;
}

ColumnLine::ColumnLine(const RecordLayout &layout, std::initializer_list<ListColumn> columns)
{
    for (const ListColumn &c : columns) {
        const int field = layout.indexOf(QLatin1String(c.field));
        if (field < 0)
            FailOnWiringFault(QStringLiteral("no field named ") + QLatin1String(c.field));
        const QString separator = QString::fromUtf8(c.separator);
        if (!std::all_of(separator.begin(), separator.end(), IsCp1252Char))
            FailOnWiringFault(QStringLiteral("list separator outside Windows-1252: ") + separator);
        // A negative width is stored as 0, which means the field is neither cut nor padded.
        columns_.push_back(
            {ToCp1252(separator), field, qMax(c.width, 0), QLatin1String(c.field), layout.capacity(field)});
        // This is the bound on what write() produces, used to size the buffers in appendTo: each
        // separator plus the larger of width and capacity. For example, a separator of one byte
        // with width 10 and capacity 30 adds 31.
        maxLength_ += int(columns_.back().separator.size()) + qMax(c.width, layout.capacity(field));
    }
}

QString ColumnLine::operator()(const Record &record) const
{
    QString line;
    appendTo(line, record);
    return line;
}

char *ColumnLine::write(char *out, const Record &record) const
{
    // Straight from the stored bytes, as PadCut of the loaded text would give it: lists of a hundred
    // thousand lines fill at the pace of the disk.
    for (const Column &c : columns_) {
        std::memcpy(out, c.separator.constData(), size_t(c.separator.size()));
        out += c.separator.size();
        const QByteArrayView field = record.trimmedBytes(c.field);
        // With width 5, "Bianchi" becomes "Bianc" and "Re" becomes "Re" plus three spaces.
        const qsizetype taken = c.width > 0 ? qMin(field.size(), qsizetype(c.width)) : field.size();
        if (taken > 0)
            std::memcpy(out, field.data(), size_t(taken));
        out += taken;
        if (c.width > taken) {
            std::memset(out, ' ', size_t(c.width - taken));
            out += c.width - taken;
        }
    }
    return out;
}

void ColumnLine::appendTo(QString &out, const Record &record) const
{
    // The bytes first, then their characters: one allocation, of the exact size.
    QVarLengthArray<char, 1024> bytes(maxLength_);
    const qsizetype length = write(bytes.data(), record) - bytes.data();
    const qsizetype at = out.size();
    // Reserving before the resize keeps the growth to one allocation.
    if (out.capacity() < at + length)
        out.reserve(at + length);
    out.resize(at + length);
    const QChar *characters = cp1252Characters().constData();
    QChar *o = out.data() + at;
    for (qsizetype i = 0; i < length; ++i)
        o[i] = characters[static_cast<unsigned char>(bytes[i])];
}

void ColumnLine::appendTo(ListLines &lines, const Record &record, int number) const
{
    QVarLengthArray<char, 1024> bytes(maxLength_);
    lines.appendCp1252Keyed(QByteArrayView(bytes.data(), write(bytes.data(), record) - bytes.data()), number);
}

LineColumns ColumnLine::columns() const
{
    LineColumns out;
    for (const Column &c : columns_)
        out.push_back({FromCp1252(c.separator), c.name, c.width, c.capacity});
    return out;
}

LineColumns ListLineColumns(const ListLineRecipe &line)
{
    // Only a recipe holding a ColumnLine has columns to report; any other yields none.
    const ColumnLine *columns = line.target<ColumnLine>();
    return columns ? columns->columns() : LineColumns();
}

void AppendListLine(ListLines &lines, const ListLineRecipe &line, const Record &record, int number)
{
    // A ColumnLine goes through the byte path; any other recipe builds its QString and appends
    // that.
    if (const ColumnLine *columns = line.target<ColumnLine>())
        columns->appendTo(lines, record, number);
    else
        lines.append(line(record), number);
}

namespace {

// The reading of every scan: the records from number `first` + 1 to the last present now, in
// blocks, each handed to `visit`.
void scanBlocks(Archive &archive, const RecordLayout &layout, const std::function<void(const Record &, int)> &visit,
                int blockBytes, int first)
{
    const int size = layout.recordSize();
    archive.seek(first);
    // The count is taken once, after the seek, so records appended during the scan are not
    // visited.
    const int count = archive.count();
    // At least one record per block, even when a record is larger than `blockBytes`. For example,
    // 65536 bytes with records of 200 gives 327 per block.
    const int perBlock = qMax(1, blockBytes / size);
    // The buffer is no larger than what is read: a short list costs no megabyte.
    QByteArray block(qsizetype(qMin(perBlock, qMax(count - first, 1))) * size, Qt::Uninitialized);
    int number = first;
    while (number < count) {
        const int wanted = qMin(perBlock, count - number);
        // A short read means the file shrank after it was counted, and this fails the whole scan.
        if (archive.readRecords(block.data(), wanted) != wanted)
            throw IoError("read past the end of " + archive.path().toStdString());
        for (int i = 0; i < wanted; ++i) {
            // A view of the block, not a copy.
            const Record record(layout, QByteArray::fromRawData(block.constData() + qsizetype(i) * size, size));
            // Numbers are 1-based: the record at index `first` is visited as `first` + 1.
            // KeepPainting runs between records.
            visit(record, ++number);
            KeepPainting();
        }
    }
}

} // namespace

void ScanArchive(const QString &file, const RecordLayout &layout, const std::function<void(const Record &, int)> &visit,
                 int blockBytes)
{
    const BusyWork busy;
    Archive archive = OpenOrCreateArchive(file, layout.recordSize());
    scanBlocks(archive, layout, visit, blockBytes, 0);
    archive.close();
}

void ScanRecords(Archive &archive, const RecordLayout &layout, const std::function<void(const Record &, int)> &visit,
                 int blockBytes, int first)
{
    const BusyWork busy;
    scanBlocks(archive, layout, visit, blockBytes, first);
}

void ScanInBackground(const QString &file, const RecordLayout &layout,
                      const std::function<void(const Record &, int)> &visit, const std::function<void()> &meanwhile)
{
    const BusyWork busy;
    // Only the first exception is kept, whether from opening, from `meanwhile` or from the scan;
    // later ones are dropped.
    std::exception_ptr failure;
    const auto keepFirst = [&failure] {
        if (!failure)
            failure = std::current_exception();
    };
    HeldWiringFaults faults;
    std::optional<Archive> archive;
    // Declared after what the scanning thread uses: an unfinished scan is waited for before that goes.
    // Where no thread is to be had, the scan runs in its wait, once `meanwhile` is done.
    std::optional<BackgroundWork> scan;
    try {
        archive.emplace(OpenOrCreateArchive(file, layout.recordSize()));
        scan.emplace([&] {
            faults.hold([&] {
                // Archives of at least ReadAheadFromBytes are read through ScanReadingAhead;
                // smaller ones are read in plain blocks.
                if (qint64(archive->count()) * layout.recordSize() >= ReadAheadFromBytes)
                    ScanReadingAhead(*archive, layout, visit);
                else
                    scanBlocks(*archive, layout, visit, ScanBlockBytes, 0);
            });
        });
    } catch (...) {
        keepFirst();
    }
    // `meanwhile` runs even when opening failed, and its failure does not stop the wait for the
    // scan.
    if (meanwhile) {
        try {
            meanwhile();
        } catch (...) {
            keepFirst();
        }
    }
    if (scan) {
        try {
            scan->wait();
        } catch (...) {
            keepFirst();
        }
    }
    // Wiring faults held from the scan thread are reported before any kept exception is rethrown.
    // The archive is closed only when nothing failed.
    faults.report();
    if (failure)
        std::rethrow_exception(failure);
    archive->close();
}

bool ListedRecordLookup(const QString &file, const RecordLayout &layout, const ListLineRecipe &line,
                        const QString &chosen, int number, const ListHandBack &handBack)
{
    Archive archive = OpenOrCreateArchive(file, layout.recordSize());
    // A number outside the archive as it stands now, such as one listed from a longer file, is
    // refused.
    if (number < 1 || number > archive.count()) {
        archive.close();
        return false;
    }
    archive.seek(number - 1);
    const Record record(layout, archive.read());
    archive.close();
    // The line is rebuilt from the record read now and compared after trimming; a record changed
    // since it was listed is refused. The archive is already closed when handBack runs.
    if (TrimText(line(record)) != TrimText(chosen))
        return false;
    handBack(record, number);
    return true;
}

namespace {

// The walk of find-next over `count` lines, `hit` telling whether a line holds the text.
template <typename Hit>
int findNext(int count, int selected, bool newText, const Hit &hit)
{
    const int n = count;
    if (selected < 0 || selected >= n)
        selected = 0;
    const int start = newText ? 0 : selected;
    if (newText && hit(start))
        return start;
    for (int i = (start + 1) % n;; i = (i + 1) % n) {
        if (hit(i))
            return i;
        if (i == start)
            break;
    }
    // When no line holds the text, the selection stays where it was.
    return selected;
}

// The text of a walk, lower-cased, and whether it differs from the previous one (`remembered`,
// updated).
QString walkText(const QString &findText, QString &remembered, bool &newText)
{
    // `remembered` holds the lowered text, so a change of case alone still counts as the same
    // text.
    QString s = LowerText(findText);
    newText = s != remembered;
    remembered = s;
    return s;
}

} // namespace

int FindNextLine(const QStringList &lines, int selected, const QString &findText, QString &remembered)
{
    // An empty list gives -1 and leaves `remembered` untouched.
    if (lines.isEmpty())
        return -1;
    bool newText = false;
    const QString s = walkText(findText, remembered, newText);
    return findNext(int(lines.size()), selected, newText, [&](int i) { return ContainsFolded(lines[i], s); });
}

int FindNextLine(const ListLines &lines, int selected, const QString &findText, QString &remembered)
{
    if (lines.isEmpty())
        return -1;
    bool newText = false;
    // The pattern is built once for the walk and tested against each line's stored text.
    const ListLines::Pattern pattern(walkText(findText, remembered, newText));
    return findNext(lines.size(), selected, newText, [&](int i) { return lines.contains(i, pattern); });
}

/*
 * Stores text fields as a length byte plus capacity bytes of Windows-1252, and lays such fields
 * back to back in a record. RecordLayout gives each appended field the running size as its offset,
 * along with a name-to-index entry. Record holds a layout pointer and raw bytes, and reaches a
 * field by index or by name through those offsets. Writes go through StoreShortText and reads
 * through TrimmedFieldBytes.
 */
#include "common/Record.h"

#include "common/Cp1252.h"
#include "common/WiringFault.h"
#include "common/Text.h"

#include <cstring>

// Example, capacity 5 and " abc ": trimmed to "abc", byte 0 becomes 3, bytes 1-3 hold the text and
// bytes 4-5 are zeroed; the field always spans capacity+1 bytes.
void StoreShortText(char *field, int capacity, const QString &text)
{
    // One byte per character, so cutting the bytes cuts the characters.
    const QByteArray bytes = ToCp1252(TrimText(text)).left(capacity);
    const int length = int(bytes.size());
    // The length is at most capacity, which a layout keeps within 255.
    field[0] = char(static_cast<unsigned char>(length));
    std::memcpy(field + 1, bytes.constData(), size_t(length));
    std::memset(field + 1 + length, 0, size_t(capacity - length));
}

QByteArrayView TrimmedFieldBytes(const char *field, int capacity)
{
    // A damaged length byte must not make the read leave the field. Trimmed on the bytes, this
    // equals trimming the loaded text without a second copy.
    const int length = qMin(int(static_cast<unsigned char>(field[0])), capacity);
    return TrimmedView(QByteArrayView(field + 1, length));
}

QString LoadShortText(const char *field, int capacity)
{
    const QByteArrayView text = TrimmedFieldBytes(field, capacity);
    return FromCp1252(text.data(), int(text.size()));
}

namespace {

void checkField(const RecordLayout &layout, int field)
{
    // Runs before every offset or capacity lookup by index.
    if (field < 0 || field >= layout.fieldCount())
        FailOnWiringFault(QStringLiteral("field index %1 out of range").arg(field));
}

} // namespace

QString YesNoFlag(bool checked) { return checked ? QStringLiteral(u"S\u00EC") : QStringLiteral(u"No"); }

// The stored text is trimmed, so " No " clears; otherwise the match is exact, so "no" or an empty
// field keeps `current`.
bool LoadYesNoFlag(const QString &stored, bool current)
{
    const QString flag = TrimText(stored);
    if (flag == YesNoFlag(true))
        return true;
    if (flag == YesNoFlag(false))
        return false;
    return current;
}

RecordLayout::RecordLayout(std::initializer_list<FieldDef> fields) { append(fields); }

RecordLayout &RecordLayout::append(const QString &name, int capacity)
{
    if (capacity < 0 || capacity > 255)
        FailOnWiringFault(QStringLiteral("field capacity out of range: ") + name);
    // Checked against every name appended so far, earlier calls included.
    if (name.isEmpty() || index_.contains(name))
        FailOnWiringFault(QStringLiteral("field name empty or repeated: ") + name);
    // Inserted before push_back, so the value is the new field's position.
    index_.insert(name, int(fields_.size()));
    // The offset is the size so far: {"Cliente",50},{"Note",250} gives offsets 0 and 51 and a
    // record size of 302, each field taking its capacity plus the length byte.
    fields_.push_back({name, name.toLatin1(), capacity, size_});
    size_ += capacity + 1;
    return *this;
}

RecordLayout &RecordLayout::append(std::initializer_list<FieldDef> fields)
{
    fields_.reserve(fields_.size() + fields.size());
    for (const FieldDef &f : fields)
        append(QLatin1String(f.name), f.capacity);
    return *this;
}

// Columns {Quant,4},{Prezzo,8} with count 2 append Quant01, Quant02, Prezzo01, Prezzo02 in that
// order.
RecordLayout &RecordLayout::appendColumns(std::initializer_list<FieldDef> columns, int count)
{
    if (count < 1 || count > 99)
        FailOnWiringFault(QStringLiteral("line count %1 out of range").arg(count));
    fields_.reserve(fields_.size() + columns.size() * size_t(count));
    for (const FieldDef &column : columns)
        for (int line = 1; line <= count; ++line)
            append(QLatin1String(column.name) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')),
                   column.capacity);
    return *this;
}

FieldDef RecordLayout::field(int i) const
{
    const Field &f = fields_[size_t(i)];
    return {f.latin1.constData(), f.capacity};
}

int RecordLayout::indexOf(const QString &name) const { return index_.value(name, -1); }

QStringList RecordLayout::names() const
{
    QStringList out;
    out.reserve(qsizetype(fields_.size()));
    for (const Field &f : fields_)
        out.append(f.name);
    return out;
}

// Zero-filled, so each field has length 0 and reads as empty text.
Record::Record(const RecordLayout &layout) : layout_(&layout), bytes_(layout.recordSize(), '\0') {}

Record::Record(const RecordLayout &layout, const QByteArray &bytes) : layout_(&layout), bytes_(bytes)
{
    if (bytes_.size() != layout.recordSize())
        FailOnWiringFault(QStringLiteral("record bytes do not match the layout"));
}

QString Record::text(int field) const
{
    checkField(*layout_, field);
    return LoadShortText(bytes_.constData() + layout_->offset(field), layout_->capacity(field));
}

QString Record::text(const QString &name) const { return text(require(name)); }

QByteArrayView Record::trimmedBytes(int field) const
{
    checkField(*layout_, field);
    return TrimmedFieldBytes(bytes_.constData() + layout_->offset(field), layout_->capacity(field));
}

void Record::setText(int field, const QString &value)
{
    checkField(*layout_, field);
    StoreShortText(bytes_.data() + layout_->offset(field), layout_->capacity(field), value);
}

void Record::setText(const QString &name, const QString &value) { setText(require(name), value); }

// Shared by the name-based getter and setter: a missing name is a wiring fault, not -1.
int Record::require(const QString &name) const
{
    const int i = layout_->indexOf(name);
    if (i < 0)
        FailOnWiringFault(QStringLiteral("no field named ") + name);
    return i;
}

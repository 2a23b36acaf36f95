#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The settings file of the program folder.
inline const QString SettingsFileName = QStringLiteral("Tavoren.ini");

// The largest INI file that is read. The settings and the password file hold some dozens of keys, a
// few kilobytes; a larger file is none of them, and is a file that cannot be read ("too large"),
// refused before a byte of it is read.
constexpr qint64 LargestIniFile = 1 << 20;

// What reading an INI file makes of a file that stands at its name and cannot be read: a FIFO, a
// folder, a device, a file the user may not read, one larger than LargestIniFile, a read that fails.
enum class UnreadableIni {
    ReadsEmpty, // it reads as empty and its cause goes to the log; save() refuses to replace it
    Throws,     // IoError "cannot read <path>: <cause>": for a file about to be changed, or one that must be read
};

// An INI file as Windows writes it: Windows-1252, CRLF, "[Section]" and "Key=Value", names matched
// without regard to A-Z case; other lines are kept as they are.
class IniFile {
public:
    // Reads the file (OpenToRead: never waiting on what stands at the name); a missing file reads
    // as empty, an unreadable one as `unreadable` says.
    explicit IniFile(const QString &path, UnreadableIni unreadable = UnreadableIni::ReadsEmpty);

    // The value of the key, or the empty text when the section or key is missing.
    QString readString(const QString &section, const QString &key) const;
    // Sets the key, adding the section or the key at its end when missing.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Writes the whole file through a temporary file; throws IoError on failure.
    void save() const;

    QString path() const { return path_; }
    QByteArray bytes() const;

private:
    QString path_;
    QList<QString> lines_;
    // An existing file that could not be read is never replaced by what little we know of it.
    bool unreadable_ = false;
};

// One-shot helpers over a file: read a key, or read-modify-save one key (throws IoError, for a file
// that cannot be read too).
QString IniReadString(const QString &path, const QString &section, const QString &key,
                      UnreadableIni unreadable = UnreadableIni::ReadsEmpty);
void IniWriteString(const QString &path, const QString &section, const QString &key, const QString &value);

/*
 * Reads a picture from a file by its content, encodes a picture to bytes in a named format, and
 * lets the user choose a picture file to read. ChoosePicture reads the chosen file through
 * ReadPicture, which opens it with OpenToRead, capped at LargestPictureFile.
 */
#include "common/ui/PictureFiles.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Log.h"
#include "common/Platform.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

qint64 LargestPictureFile()
{
    const qint64 decoded = QImageReader::allocationLimit();
    // The limit is in mebibytes: 128 gives (128 + 1) << 20 = 135266304 bytes. A limit of zero or
    // less means any size.
    return decoded > 0 ? (decoded + 1) << 20 : AnySize;
}

QImage ReadPicture(const QString &path)
{
    const FileToRead file = OpenToRead(path, 0, LargestPictureFile());
    if (!file.fd.valid()) {
        // A file that is not there is no failure worth logging; every other cause is logged.
        if (!file.missing())
            LogFailure(CannotReadText(path, file));
        return QImage();
    }
    // The decoder reads from the file opened here, only as much as it needs: a large file that is
    // no picture is never read whole.
    QFile opened;
    // DontCloseHandle leaves the descriptor open when `opened` goes, since it stays with `file`.
    if (!opened.open(file.fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QImage();
    QImageReader reader(&opened);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QByteArray EncodePicture(const QImage &picture, const QByteArray &format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null picture or an unknown format fails before any encoding is tried.
    if (picture.isNull() || !QImageWriter::supportedImageFormats().contains(format) ||
        !picture.save(&buffer, format.constData(), quality))
        throw IoError("the picture cannot be encoded as " + format.toStdString());
    return bytes;
}

QImage ChoosePicture(QWidget *parent, const QString &caption, const QString &filter, const QString &unreadable)
{
    const QString chosen = CurrentPlatform().openFileName(parent, caption, QString(), filter);
    if (chosen.isEmpty())
        return QImage();
    const QImage picture = ReadPicture(chosen);
    if (picture.isNull())
        ShowNotice(NoticeKind::Warning, unreadable);
    return picture;
}

#include "common/ui/PictureFiles.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Log.h"
#include "common/Platform.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <optional>

QImage ReadPicture(const QString &path)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = ReadFileIfThere(path);
    } catch (const IoError &e) {
        LogFailure(QString::fromStdString(e.what()));
        return QImage();
    }
    if (!bytes)
        return QImage();
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QByteArray EncodePicture(const QImage &picture, const QByteArray &format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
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

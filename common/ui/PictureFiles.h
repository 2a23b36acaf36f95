#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

// The largest picture file that is read: the pixels of the largest picture that the decoders make
// (QImageReader::allocationLimit(), 128 MiB with Qt 6.4) and a mebibyte for its file's header and
// metadata, 129 MiB; any size where the decoders have no limit. A photo from a camera or a phone is
// some megabytes, an uncompressed bitmap no larger than its pixels; a larger file holds no picture
// that could be shown, and would only hold up the window while the decoder read through it.
qint64 LargestPictureFile();

// The picture in a file, read by its content whatever its extension; null when it cannot be read.
// The file is opened by OpenToRead, never waiting on what stands at its name; a file that is there
// and cannot be opened (a FIFO, a folder, a device, no permission, larger than LargestPictureFile)
// leaves its cause in the log.
QImage ReadPicture(const QString &path);

// The picture encoded in `format` ("jpg", "bmp"), at `quality` where the format has one (-1: the
// format's default). Throws IoError when the format is unknown or encoding fails.
QByteArray EncodePicture(const QImage &picture, const QByteArray &format, int quality = -1);

// Lets the user choose a picture file through the platform's file-open dialog and reads it. Null
// when the dialog is cancelled, or when the file can't be read as a picture: then the warning
// `unreadable` has been shown.
QImage ChoosePicture(QWidget *parent, const QString &caption, const QString &filter, const QString &unreadable);

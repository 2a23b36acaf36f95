#pragma once
// Reading back the PDF files the tests write.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSizeF>
#include <QString>
#include <qpdf/QPDF.hh>

// The text of a PDF file as pdftotext reads it (with -layout when asked); empty when the tool is missing.
inline QString PdfText(const QString &path, bool layout = false)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << path << QStringLiteral("-");
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString &path)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(QFile::encodeName(path).constData());
    return int(pdf.getAllPages().size());
}

// The pages of a PDF document held in memory: how many, and the size of the first in points.
struct PdfPages {
    int count = 0;
    QSizeF first;
};

inline PdfPages ReadPdfPages(const QByteArray &document)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document.pdf", document.constData(), size_t(document.size()));
    const auto pages = pdf.getAllPages();
    PdfPages read{int(pages.size()), QSizeF()};
    if (!pages.empty()) {
        QPDFObjectHandle page = pages.front();
        QPDFObjectHandle box = page.getKey("/MediaBox");
        read.first = QSizeF(box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue(),
                            box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue());
    }
    return read;
}

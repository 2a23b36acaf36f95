// The PDF rewrite, a module of its own that the program loads the first time it writes a PDF: qpdf
// and the libraries it brings (gnutls with its cryptography and encodings, libjpeg) stay out of the
// program's start-up.
#include "common/report/PreparedReport.h"

#include <QByteArray>

// Only std::shared_ptr is used with qpdf, never its old PointerHolder.
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

std::string utf8(const QString &s) { return s.toUtf8().toStdString(); }

} // namespace

// Rewrites the document `drawn` into `rewritten` with every stream it can decode left uncompressed
// (so the page content streams carry no filter) and the Info dictionary set from `info`. What qpdf
// throws goes to the caller as it is.
extern "C" Q_DECL_EXPORT void TavorenRewritePdf(const QByteArray &drawn, const ReportPdfInfo &info,
                                                QByteArray &rewritten)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("report.pdf", drawn.constData(), size_t(drawn.size()));

    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle dictionary = trailer.getKey("/Info");
    if (!dictionary.isDictionary()) {
        dictionary = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", dictionary);
    }
    dictionary.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(info.title)));
    dictionary.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(utf8(info.subject)));
    dictionary.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(utf8(info.author)));
    dictionary.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(utf8(info.creator)));
    // The Info dictionary is the document's one description: an XMP stream that knows only part of
    // it would contradict it in viewers that read XMP first.
    pdf.getRoot().removeKey("/Metadata");

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_generalized);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.write();
    std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    rewritten = QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
}

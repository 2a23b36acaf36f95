// The print system's side of printing, a module of its own that the program loads when it first
// prints: libcups and the libraries it brings (gnutls, Kerberos, Avahi) stay out of the program's
// start-up. Each call opens its own connection to the scheduler, on the thread that calls it, and
// gives up on a scheduler that does not answer.
#include "common/PrintSystem.h"

#include <cups/cups.h>

#include <vector>

namespace {

// How long connecting to the scheduler, and then each wait for its answer, may take before the call
// gives up: a scheduler that stopped answering must not keep the print waiting for ever.
constexpr int ConnectTimeoutMs = 10000;
constexpr double AnswerTimeoutSeconds = 20;

// The program has no terminal to ask for a password on: a print system that wants one refuses.
const char *noPassword(const char *, http_t *, const char *, const char *, void *) { return nullptr; }

// One connection to the scheduler for one call.
class Scheduler {
public:
    Scheduler() : server_(QString::fromLocal8Bit(cupsServer()))
    {
        cupsSetPasswordCB2(noPassword, nullptr);
        http_ =
            httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeoutMs, nullptr);
        if (http_)
            httpSetTimeout(http_, AnswerTimeoutSeconds, giveUp, this);
    }
    ~Scheduler()
    {
        if (http_)
            httpClose(http_);
    }
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    http_t *http() const { return http_; }
    // Whether a request gave up waiting for the scheduler's answer.
    bool silent() const { return silent_; }
    // Why the last request, or the connection, failed.
    QString failure() const
    {
        if (silent_)
            return QStringLiteral("the scheduler at %1 did not answer within %2 seconds")
                .arg(server_)
                .arg(AnswerTimeoutSeconds);
        const QString said = QString::fromUtf8(cupsLastErrorString());
        if (!http_)
            return QStringLiteral("cannot connect to the scheduler at %1: %2").arg(server_, said);
        return said;
    }

private:
    // Called when a request has waited AnswerTimeoutSeconds for the scheduler: no more waiting.
    static int giveUp(http_t *, void *scheduler)
    {
        static_cast<Scheduler *>(scheduler)->silent_ = true;
        return 0;
    }

    QString server_;
    http_t *http_ = nullptr;
    bool silent_ = false;
};

} // namespace

// The printers and classes the scheduler offers. False, with the reason, when the scheduler cannot
// be reached or does not answer.
extern "C" Q_DECL_EXPORT bool TavorenListPrinters(QStringList &names, QString &reason)
{
    const Scheduler scheduler;
    if (!scheduler.http()) {
        reason = scheduler.failure();
        return false;
    }
    // Asked of the scheduler directly, on this connection: cupsGetDests2 reports a scheduler that
    // stopped answering as one without printers.
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char *const wanted[] = {"printer-name"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t *response = cupsDoRequest(scheduler.http(), request, "/");
    // A scheduler without printers answers "not found".
    if (!response || (cupsLastError() > IPP_STATUS_OK_CONFLICTING && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)) {
        reason = scheduler.failure();
        ippDelete(response);
        return false;
    }
    for (ipp_attribute_t *name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names << QString::fromUtf8(ippGetString(name, 0, nullptr));
    ippDelete(response);
    return true;
}

// Hands `job` to the scheduler: the job made, the document sent and closed, every request on one
// connection that gives up on a silent scheduler (cupsCreateJob would look the printer up on
// another, waiting minutes). Returns the job's number once the scheduler has taken it all; 0, with
// the reason, when it refuses the job or cannot be reached, and a job it made meanwhile is
// cancelled.
extern "C" Q_DECL_EXPORT int TavorenSubmitPrintJob(const PrintJob &job, QString &reason)
{
    // The scheduler knows the printer without its instance, whose options the dialog gave already.
    const QByteArray printer = job.printer.section(u'/', 0, 0).toUtf8();
    if (printer.isEmpty()) {
        reason = QStringLiteral("no printer was chosen");
        return 0;
    }
    const Scheduler scheduler;
    if (!scheduler.http()) {
        reason = scheduler.failure();
        return 0;
    }
    http_t *http = scheduler.http();
    const QByteArray resource = "/printers/" + printer;
    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), resource.constData());
    const QByteArray title = job.title.toUtf8();
    std::vector<cups_option_t> options;
    for (const auto &[name, value] : job.options)
        options.push_back({const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});

    ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cupsEncodeOptions2(request, int(options.size()), options.data(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, int(options.size()), options.data(), IPP_TAG_JOB);
    ipp_t *response = cupsDoRequest(http, request, resource.constData());
    ipp_attribute_t *id = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    const int number = cupsLastError() <= IPP_STATUS_OK_CONFLICTING && id ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    if (number <= 0) {
        reason = scheduler.failure();
        return 0;
    }
    // A scheduler that stopped answering would not answer the cancel either.
    const auto refused = [&] {
        reason = scheduler.failure();
        if (!scheduler.silent())
            cupsCancelJob2(http, printer.constData(), number, 0);
        return 0;
    };
    if (cupsStartDocument(http, printer.constData(), number, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return refused();
    if (cupsWriteRequestData(http, job.document.constData(), size_t(job.document.size())) != HTTP_STATUS_CONTINUE)
        return refused();
    if (cupsFinishDocument(http, printer.constData()) > IPP_STATUS_OK_CONFLICTING)
        return refused();
    return number;
}

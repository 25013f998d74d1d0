#include "host/printer/cups_queue.h"

#include <cups/cups.h>

#include "host/modules/module.h"
#include "host/output/owned.h"
#include "host/output/safe_text.h"
#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

using Connection = Owned<http_t, httpClose>;

constexpr int connectMilliseconds = 30'000;
/// IPP allows a name 255 bytes of UTF-8.
constexpr std::size_t longestTitle = 85;

Error refusal(const std::string& queue, const std::string& reason) {
    return Error("cannot print on \"" + excerpt(queue) + "\": " + reason);
}

std::string lastReason() {
    const char* reason = cupsLastErrorString();
    return reason != nullptr ? reason : ippErrorString(cupsLastError());
}

Connection connectFor(const std::string& queue) {
    const std::string server = cupsServer();
    Connection connection(httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                       /*blocking=*/1, connectMilliseconds, nullptr));
    if (!connection) throw refusal(queue, "no CUPS server answers at " + server);
    return connection;
}

/// 0 when the job is refused.
int createJob(http_t* server, const std::string& queue, const std::string& title) {
    // A sheet has its own margins, and a bank-transfer form must keep its true size.
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("print-scaling", "none", 0, &options);
    const int number = cupsCreateJob(server, queue.c_str(), title.c_str(), count, options);
    cupsFreeOptions(count, options);
    return number;
}

int spoolOnCups(const std::string& queue, const PrintJob& job) {
    const Connection connection = connectFor(queue);
    http_t* server = connection.get();
    const std::string title = NVL(oneLine(job.title), "Selvane").left(longestTitle).utf8();
    const int number = createJob(server, queue, title);
    if (number == 0) throw refusal(queue, lastReason());

    const char* format = job.format == JobFormat::Pdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_RAW;
    const bool sent = cupsStartDocument(server, queue.c_str(), number, title.c_str(), format, /*last_document=*/1) ==
                          HTTP_STATUS_CONTINUE &&
                      cupsWriteRequestData(server, job.bytes.data(), job.bytes.size()) == HTTP_STATUS_CONTINUE;
    if (cupsFinishDocument(server, queue.c_str()) < IPP_STATUS_REDIRECTION_OTHER_SITE && sent) return number;

    const std::string reason = lastReason();
    cupsCancelJob2(server, queue.c_str(), number, /*purge=*/0);
    throw refusal(queue, reason);
}

}  // namespace

SELVANE_MODULE_ENTRY const PrintQueueModule* selvane_module_cups() {
    static constexpr PrintQueueModule table{.spool = spoolOnCups};
    return &table;
}

}  // namespace selvane::standin

#include "host/output/cups_queue.h"

#include <cups/cups.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/delivery/owned.h"
#include "host/delivery/safe_text.h"
#include "host/modules/module.h"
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

/// A domain socket, or a host and its port.
std::string serverName() {
    const std::string server = cupsServer();
    return server.starts_with('/') ? server : server + ':' + std::to_string(ippPort());
}

Connection connectFor(const std::string& queue) {
    const std::string server = cupsServer();
    Connection connection(httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                       /*blocking=*/1, connectMilliseconds, nullptr));
    if (!connection) throw refusal(queue, "no CUPS server answers at " + server);
    return connection;
}

/// A printer takes a paper by its name where it has one, upright, and is told to turn a sheet that lies.
struct Media {
    std::string name;
    bool landscape = false;
};

std::string millimetres(double tenths) {
    const long rounded = std::lround(tenths);
    return std::to_string(rounded / 10) + (rounded % 10 != 0 ? "." + std::to_string(rounded % 10) : "");
}

/// The sizes of paper that have names, upright, in 0.1 mm.
struct NamedPaper {
    const char* name;
    double width;
    double height;
};
constexpr NamedPaper namedPapers[] = {{"A3", 2970, 4200}, {"A4", 2100, 2970}, {"A5", 1480, 2100}, {"A6", 1050, 1480}};

/// Within 0.2 mm, which a page's size in tenths of a millimetre may be off by.
bool isNear(double size, double paper) {
    return std::abs(paper - size) < 2;
}

Media mediaOf(Size sheet) {
    const double width = std::min(sheet.width, sheet.height);
    const double height = std::max(sheet.width, sheet.height);
    const Media custom{"Custom." + millimetres(width) + "x" + millimetres(height) + "mm", sheet.width > sheet.height};
    for (const NamedPaper& paper : namedPapers) {
        if (isNear(width, paper.width) && isNear(height, paper.height)) return {paper.name, custom.landscape};
    }
    return custom;
}

/// 0 when the job is refused.
int createJob(http_t* server, const std::string& queue, const std::string& title, const PrintJob& job) {
    // A sheet has its own margins, and a bank-transfer form must keep its true size.
    cups_option_t* options = nullptr;
    int count = cupsAddOption("print-scaling", "none", 0, &options);
    if (job.paper) {
        const Media media = mediaOf(*job.paper);
        count = cupsAddOption("media", media.name.c_str(), count, &options);
        count = cupsAddOption("orientation-requested", media.landscape ? "4" : "3", count, &options);
    }
    const int number = cupsCreateJob(server, queue.c_str(), title.c_str(), count, options);
    cupsFreeOptions(count, options);
    return number;
}

/// The queues of the server, as `lpstat -e` lists them.
std::vector<std::string> queuesOf(http_t* server) {
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests2(server, &destinations);
    std::vector<std::string> names;
    for (int at = 0; at < count; ++at) {
        if (destinations[at].instance == nullptr) names.emplace_back(destinations[at].name);
    }
    cupsFreeDests(count, destinations);
    return names;
}

/// Why the server refused a job: the reason that it gave, unless the queue does not exist at all.
std::string refusalOf(http_t* server, const std::string& queue) {
    const std::string reason = lastReason();
    const std::vector<std::string> queues = queuesOf(server);
    const auto same = [&](const std::string& name) { return strcasecmp(name.c_str(), queue.c_str()) == 0; };
    if (std::ranges::any_of(queues, same)) return reason;
    if (queues.empty()) return "there is no such printer, nor any other, at " + serverName();
    std::string names;
    for (const std::string& name : queues) names += (names.empty() ? "" : ", ") + excerpt(name);
    return "there is no such printer; there are " + names;
}

/// A stopped queue, of printer-state 5, takes jobs all the same.
bool isStopped(http_t* server, const std::string& queue) {
    cups_dest_t* destination = cupsGetNamedDest(server, queue.c_str(), nullptr);
    if (destination == nullptr) return false;
    const char* state = cupsGetOption("printer-state", destination->num_options, destination->options);
    const bool stopped = state != nullptr && std::string_view(state) == "5";
    cupsFreeDests(1, destination);
    return stopped;
}

const char* formatOf(const PrintJob& job) {
    return job.format == JobFormat::Pdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_RAW;
}

/// Whether the server took the whole document of the job `number`.
bool sendDocument(http_t* server, const std::string& queue, int number, const std::string& title, const PrintJob& job) {
    const bool sent = cupsStartDocument(server, queue.c_str(), number, title.c_str(), formatOf(job),
                                        /*last_document=*/1) == HTTP_STATUS_CONTINUE &&
                      cupsWriteRequestData(server, job.bytes.data(), job.bytes.size()) == HTTP_STATUS_CONTINUE;
    return cupsFinishDocument(server, queue.c_str()) < IPP_STATUS_REDIRECTION_OTHER_SITE && sent;
}

SpooledJob spoolOnCups(const std::string& queue, const PrintJob& job) {
    const Connection connection = connectFor(queue);
    http_t* server = connection.get();
    const std::string title = NVL(oneLine(job.title), "Selvane").left(longestTitle).utf8();
    const int number = createJob(server, queue, title, job);
    if (number == 0) throw refusal(queue, refusalOf(server, queue));
    if (sendDocument(server, queue, number, title, job)) return {.number = number, .waits = isStopped(server, queue)};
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

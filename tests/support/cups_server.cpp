/*
 * Runs a private cupsd and lets tests look at the jobs it received. Construction follows the order
 * of the members: the folder and the reserved port must exist before configure() writes them into
 * the configuration that starts the process. The constructor then waits for an answer, adds the
 * queue and directs this thread's CUPS calls to the server.
 */
#include "support/cups_server.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace selvane::test {
namespace {

// The line break that opens this text ends the "Listen" line before it. PreserveJobFiles keeps the
// spooled documents for jobs() to read, and JobPrivateValues none lets attributesOf() see values
// such as the job's name.
constexpr const char* openPolicy = R"(
Browsing No
WebInterface No
PreserveJobFiles Yes
<Policy default>
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

bool answers(int port) {
    // Gives up after 1000 ms. A null connection means that the server is not up yet, and httpClose
    // accepts null.
    http_t* connection = httpConnect2("127.0.0.1", port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
    httpClose(connection);
    return connection != nullptr;
}

}  // namespace

TestCupsServer::ReservedPort::ReservedPort() : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int yes = 1;
    // SO_REUSEADDR has to be set before bind, so that cupsd can bind the same port while this
    // socket holds it. The port in the address is 0, so the system picks one and getsockname reads
    // it back. A failed socket() ends in the same exception, as setsockopt refuses its descriptor.
    if (setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "no free port");
    }
    number = ntohs(address.sin_port);
}

TestCupsServer::ReservedPort::~ReservedPort() {
    close(descriptor);
}

TestCupsServer::TestCupsServer() : process_(configure()) {
    process_.waitUntil([this] { return answers(port_.number); });
    // After -p, -E enables the queue; before it, it would ask for encryption. The file: device
    // works only because configure() sets FileDevice.
    outputOf({"/usr/sbin/lpadmin", "-h", address(), "-p", queue, "-E", "-v", "file:///dev/null"});
    cupsSetServer(address().c_str());
}

TestCupsServer::~TestCupsServer() {
    cupsSetServer(nullptr);
}

CommandLine TestCupsServer::configure() const {
    std::string files = "FileDevice Yes\nAccessLog stderr\nErrorLog stderr\nPageLog stderr\n";
    files += "Printcap " + (folder_ / "printcap").string() + '\n';
    for (const std::string setting : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
        std::filesystem::create_directory(folder_ / setting);
        files += setting + ' ' + (folder_ / setting).string() + '\n';
    }
    return {"/usr/sbin/cupsd",
            "-f",
            "-c",
            folder_.write("ServerRoot/cupsd.conf", "Listen " + address() + openPolicy),
            "-s",
            folder_.write("ServerRoot/cups-files.conf", files)};
}

std::map<std::string, std::string> TestCupsServer::attributesOf(int job) const {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://" + address() + "/jobs/" + std::to_string(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest frees the request, so only the response is deleted below. Without a response
    // the loop finds no attribute and the map stays empty.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::map<std::string, std::string> attributes;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        // Nameless entries only separate groups of attributes.
        if (ippGetName(attribute) == nullptr) continue;
        std::array<char, 1024> value{};
        ippAttributeString(attribute, value.data(), value.size());
        attributes[ippGetName(attribute)] = value.data();
    }
    ippDelete(response);
    return attributes;
}

std::vector<std::string> TestCupsServer::jobs() const {
    std::vector<std::string> documents;
    for (const std::string& name : folder_.files()) {
        // In cupsd's spool the documents' names start with "d" and the control files' with "c".
        if (name.starts_with("RequestRoot/d")) documents.push_back(readFile(folder_ / name));
    }
    return documents;
}

}  // namespace selvane::test

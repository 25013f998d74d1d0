#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace selvane::test {

/// A socket listening on a free port of the loopback interface, for a test's own server; `port` is set to the port.
inline int listenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(listener);
        throw std::runtime_error("no port for the test server");
    }
    port = ntohs(address.sin_port);
    return listener;
}

/// The next line that the client sends, without its CRLF, `unread` keeping what came after it; none once it closes.
inline std::optional<std::string> nextLine(int client, std::string& unread) {
    for (;;) {
        const std::size_t end = unread.find("\r\n");
        if (end != std::string::npos) {
            std::string line = unread.substr(0, end);
            unread.erase(0, end + 2);
            return line;
        }
        char buffer[4096];
        const ssize_t got = read(client, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        unread.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace selvane::test

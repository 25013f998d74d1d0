#include "host/mail/smtp_wire.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/delivery/owned.h"
#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

using Url = Owned<CURLU, curl_url_cleanup>;
using Clock = std::chrono::steady_clock;

/// An IPv6 address is written in brackets in a URL, and is taken without them too.
std::string hostOf(const SmtpServer& server) {
    const bool bareIpv6 = server.host.find(':') != std::string::npos && !server.host.starts_with('[');
    return bareIpv6 ? '[' + server.host + ']' : server.host;
}

Url urlOf(const SmtpServer& server) {
    Url url(curl_url());
    const auto set = [&](CURLUPart part, const std::string& value) {
        return !value.empty() && curl_url_set(url.get(), part, value.c_str(), 0) == CURLUE_OK;
    };
    if (set(CURLUPART_SCHEME, server.security == SmtpSecurity::Tls ? "smtps" : "smtp") &&
        set(CURLUPART_HOST, hostOf(server)) && set(CURLUPART_PORT, std::to_string(server.port))) {
        return url;
    }
    throw Error("\"" + server.host + "\", port " + std::to_string(server.port) + ", is not a server's address");
}

/// The number that `line` starts with, as a reply's code; 0 where it starts with none, or with one too large.
int leadingNumber(std::string_view line) {
    int number = 0;
    std::from_chars(line.data(), line.data() + line.size(), number);
    return number;
}

const char* passwordOf(const SmtpServer& server) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): nothing in the program changes its environment.
    const char* password = std::getenv(server.passwordVariable.c_str());
    if (password != nullptr) return password;
    throw Error("the password's environment variable \"" + server.passwordVariable + "\" is not set");
}

/// What libcurl sees of the greeting, TLS and login: the command that the server answers, its refusal, if it refused,
/// which says more than libcurl's own message, and the extensions that it announced to the last EHLO.
struct Handshake {
    std::string verb;  ///< Never anything that follows AUTH.
    std::string refusal;
    std::optional<std::uint64_t> sizeLimit;
    std::vector<std::string> offered;  ///< The answer's lines after the first, which names the server: "SIZE 10240000".
    bool greeted = false;              ///< The first line of the answer to the last EHLO has come.
    bool loggedIn = false;             ///< AUTH was said.
};

/// "250-SIZE 10240000", "250 SIZE": the limit of RFC 1870, 0 where the server gives none.
std::optional<std::uint64_t> sizeAnnounced(std::string_view line) {
    if (line.size() < 8 || !line.starts_with("250") || (line[3] != '-' && line[3] != ' ')) return std::nullopt;
    line.remove_prefix(4);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    std::string keyword(line.substr(0, line.find(' ')));
    for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (keyword != "SIZE") return std::nullopt;
    const std::size_t digits = line.find_first_not_of(' ', 4);
    if (digits == std::string_view::npos) return 0;
    return std::strtoull(std::string(line.substr(digits)).c_str(), nullptr, 10);
}

/// A line of the answer to EHLO: the first names the server, each after it an extension.
void noteEhloLine(Handshake& handshake, std::string_view line) {
    if (const auto limit = sizeAnnounced(line)) handshake.sizeLimit = limit;
    if (handshake.greeted) handshake.offered.emplace_back(line.substr(4));
    handshake.greeted = true;
}

std::size_t noteReply(char* reply, std::size_t size, std::size_t count, void* data) {
    auto& handshake = *static_cast<Handshake*>(data);
    std::string_view line(reply, size * count);
    const std::size_t taken = line.size();
    while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('4') || line.starts_with('5')) handshake.refusal = line;
    if (handshake.verb == "EHLO" && line.starts_with("250") && line.size() >= 4) noteEhloLine(handshake, line);
    return taken;
}

/// A command said to the server. What the server announced before TLS holds no more after it.
void noteVerb(Handshake& noted, std::string_view verb) {
    const bool anew = verb == "EHLO";
    noted = {.verb = std::string(verb),
             .sizeLimit = anew ? std::nullopt : noted.sizeLimit,
             .offered = anew ? std::vector<std::string>() : std::move(noted.offered),
             .greeted = !anew && noted.greeted,
             .loggedIn = noted.loggedIn || verb == "AUTH"};
}

int noteCommand(CURL* /*curl*/, curl_infotype type, char* data, std::size_t size, void* handshake) {
    if (type != CURLINFO_HEADER_OUT) return 0;
    const std::string_view line(data, size);
    for (const char* verb : {"EHLO", "HELO", "STARTTLS", "AUTH"}) {
        if (line.starts_with(verb)) noteVerb(*static_cast<Handshake*>(handshake), verb);
    }
    return 0;
}

/// libcurl's reason, which is followed by more words of ours.
std::string withoutFullStop(std::string said) {
    while (said.ends_with('.') || said.ends_with(' ')) said.pop_back();
    return said;
}

/// Whether `line` is one of a reply: a code of three digits, alone or followed by a space or a hyphen.
bool isReplyLine(std::string_view line) {
    return line.size() >= 3 && line.find_first_not_of("0123456789") >= 3 &&
           (line.size() == 3 || line[3] == ' ' || line[3] == '-');
}

SmtpRefusal::Kind refusalOf(CURLcode result) {
    using enum SmtpRefusal::Kind;
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT: return Silence;
        case CURLE_LOGIN_DENIED: return Login;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CACERT_BADFILE: return Tls;
        default: return Other;
    }
}

class CurlWire : public SmtpWire {
public:
    explicit CurlWire(const SmtpServer& server) : server_(server), url_(urlOf(server)) {}

    CurlWire(const CurlWire&) = delete;
    CurlWire& operator=(const CurlWire&) = delete;
    ~CurlWire() override { close(); }

    std::optional<SmtpRefusal> open() override {
        prepare();
        const CURLcode result = curl_easy_perform(curl_.get());
        if (result == CURLE_OK && curl_easy_getinfo(curl_.get(), CURLINFO_ACTIVESOCKET, &socket_) == CURLE_OK) {
            if (server_.user.empty() || handshake_.loggedIn) return std::nullopt;
            // libcurl sends the mail without a login where the server offers none: a user is given for a reason.
            close();
            return SmtpRefusal{.kind = SmtpRefusal::Kind::Login, .reason = withoutLogin()};
        }
        socket_ = CURL_SOCKET_BAD;
        return SmtpRefusal{.kind = refusalOf(result), .reason = handshakeFailure(result)};
    }

    std::optional<std::uint64_t> sizeLimit() const override { return handshake_.sizeLimit; }

    SmtpReply command(std::string_view line) override {
        const Clock::time_point deadline = Clock::now() + server_.timeout;
        write(std::string(line) + "\r\n", deadline);
        return read(deadline);
    }

    void writeMessage(std::string_view bytes, const std::function<void()>& beforeEnd) override {
        const std::string lines = dataLinesOf(bytes);
        constexpr std::string_view end = ".\r\n";
        write(std::string_view(lines).substr(0, lines.size() - end.size()), std::nullopt);
        try {
            beforeEnd();
        } catch (...) {
            // The server still reads the message: only a new connection can carry the next one.
            close();
            throw;
        }
        write(end, std::nullopt);
    }

    SmtpReply reply(std::chrono::seconds wait) override { return read(Clock::now() + wait); }

    bool isOpen() const override { return socket_ != CURL_SOCKET_BAD; }

    /// libcurl says QUIT once more when it ends its connection, and waits for that reply as long as for any other:
    /// the socket is shut first.
    void close() noexcept override {
        if (socket_ == CURL_SOCKET_BAD) return;
        ::shutdown(socket_, SHUT_RDWR);
        socket_ = CURL_SOCKET_BAD;
    }

    void quit() noexcept override {
        if (!isOpen()) return;
        try {
            constexpr auto quitWait = std::chrono::milliseconds(1500);
            const Clock::time_point deadline = Clock::now() + quitWait;
            write("QUIT\r\n", deadline);
            read(deadline);
        } catch (...) {
        }
        close();
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        const CURLcode result = curl_easy_setopt(curl_.get(), option, value);
        if (result != CURLE_OK) throw Error(std::string("libcurl: ") + curl_easy_strerror(result));
    }

    void prepare() {
        reachServer();
        watchHandshake();
        if (server_.security != SmtpSecurity::None) requireVerifiedTls();
        if (!server_.user.empty()) logIn();
    }

    void reachServer() {
        set(CURLOPT_CURLU, url_.get());
        set(CURLOPT_CONNECT_ONLY, 1L);
        set(CURLOPT_PROXY, "");  // A proxy in the environment is meant for the web.
        const long seconds = static_cast<long>(server_.timeout.count());
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    }

    /// What the server answers and what libcurl says to it are noted, to tell of a failed handshake.
    void watchHandshake() {
        set(CURLOPT_ERRORBUFFER, failure_.data());
        set(CURLOPT_HEADERFUNCTION, noteReply);
        set(CURLOPT_HEADERDATA, &handshake_);
        set(CURLOPT_DEBUGFUNCTION, noteCommand);
        set(CURLOPT_DEBUGDATA, &handshake_);
        set(CURLOPT_VERBOSE, 1L);
    }

    void requireVerifiedTls() {
        set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (server_.caFile.empty()) return;
        set(CURLOPT_CAINFO, server_.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void logIn() {
        if (server_.security == SmtpSecurity::None) {
            throw Error(address() + ": a password is sent only over TLS");
        }
        set(CURLOPT_USERNAME, server_.user.c_str());
        set(CURLOPT_PASSWORD, passwordOf(server_));
    }

    std::string address() const { return addressOf(server_); }

    std::string withoutLogin() const {
        std::string offered;
        for (const std::string& extension : handshake_.offered) offered += (offered.empty() ? "" : ", ") + extension;
        return "the server offers no login, and the account has a user (it offers " +
               (offered.empty() ? std::string("nothing") : shownReply(offered)) + ")";
    }

    std::string handshakeFailure(CURLcode result) const {
        if (result == CURLE_OPERATION_TIMEDOUT) {
            return address() + " did not answer within " + std::to_string(server_.timeout.count()) + " s";
        }
        if (!handshake_.refusal.empty()) return refusalSaid();
        if (result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING) {
            const SmtpBreak broken = breakOf(result, 0);
            if (broken.kind == SmtpBreak::Kind::Closed) return "the server closed the connection before it answered";
            return broken.said() + " before the server answered";
        }
        return address() + ": " + shownReply(withoutFullStop(curlSaid(result)));
    }

    /// The server's refusal in the handshake, told by the command that it refused.
    std::string refusalSaid() const {
        const SmtpReply refusal{.code = leadingNumber(handshake_.refusal), .text = shownReply(handshake_.refusal)};
        if (refusal.closing()) return "the server closed the connection (" + refusal.text + ")";
        if (handshake_.verb == "AUTH") return "the server refused the login (" + refusal.text + ")";
        if (handshake_.verb == "STARTTLS") return "the server refused STARTTLS (" + refusal.text + ")";
        return "the server refused the connection (" + refusal.text + ")";
    }

    std::string curlSaid(CURLcode result) const {
        return failure_.front() != '\0' ? failure_.data() : curl_easy_strerror(result);
    }

    /// The system's error of a failed read or write: `error` where it is known, else what libcurl kept of it.
    int systemError(int error) const {
        long kept = 0;
        if (error == 0 && curl_easy_getinfo(curl_.get(), CURLINFO_OS_ERRNO, &kept) == CURLE_OK) {
            return static_cast<int>(kept);
        }
        return error;
    }

    /// What broke the connection, where libcurl could neither read nor write.
    SmtpBreak breakOf(CURLcode result, int error) const {
        using enum SmtpBreak::Kind;
        const std::string said = curlSaid(result);
        error = systemError(error);
        if (error == ECONNRESET || said.find("reset by peer") != std::string::npos) return {.kind = Reset};
        if (error == EPIPE) return {.kind = Closed};
        if (server_.security == SmtpSecurity::None) return {.kind = Closed};
        // A server that closes the connection without ending TLS first has closed it all the same.
        if (said.find("unexpected eof") != std::string::npos) return {.kind = Closed};
        return {.kind = Tls, .detail = withoutFullStop(said)};
    }

    /// Without a deadline, a server that stops taking the bytes in for the timeout ends it. Over TLS a send takes
    /// nothing until all that it was given has gone: the socket's taking of bytes is what shows the server reading.
    void write(std::string_view bytes, std::optional<Clock::time_point> deadline) {
        Clock::time_point until = renewed(deadline);
        bool heldBack = false;
        while (!bytes.empty()) {
            if (const std::optional<std::size_t> sent = send(bytes)) {
                heldBack = false;
                until = renewed(deadline);
                bytes.remove_prefix(*sent);
            } else {
                heldBack = awaitTaking(heldBack, until, deadline);
            }
        }
    }

    /// The end of the wait for the socket to take bytes, which starts again with each send that takes some.
    Clock::time_point renewed(std::optional<Clock::time_point> deadline) const {
        return deadline.value_or(Clock::now() + server_.timeout);
    }

    /// The bytes that one send of `bytes` took; nothing where the socket takes none now.
    std::optional<std::size_t> send(std::string_view bytes) {
        std::size_t sent = 0;
        failure_.front() = '\0';
        errno = 0;
        const CURLcode result = curl_easy_send(curl_.get(), bytes.data(), bytes.size(), &sent);
        const int error = errno;
        if (result == CURLE_AGAIN) return std::nullopt;
        if (result != CURLE_OK) throw breakOf(result, error);
        return sent;
    }

    /// Waits after a send that took nothing, and says whether the send is held back. It is where the socket would
    /// take bytes right after it: where the next send does the same, TLS is waiting for a record of the server, and
    /// so is the send.
    bool awaitTaking(bool heldBack, Clock::time_point& until, std::optional<Clock::time_point> deadline) {
        if (!ready(POLLOUT)) {
            if (await(POLLOUT, until)) until = renewed(deadline);
            return false;
        }
        if (heldBack) awaitServer(until);
        return true;
    }

    /// What the server sends is read, and kept for the replies that are read later; where it sends nothing, it is
    /// waited for a moment at a time, since a send that the socket takes on its own ends the wait too.
    void awaitServer(Clock::time_point deadline) {
        if (ready(POLLIN)) {
            receive();
        } else {
            constexpr auto moment = std::chrono::milliseconds(200);
            if (Clock::now() >= deadline) throw SmtpSilence{};
            await(POLLIN, std::min(deadline, Clock::now() + moment));
        }
    }

    SmtpReply read(Clock::time_point deadline) {
        SmtpReply reply;
        for (;;) {
            const std::string line = readLine(deadline);
            if (!isReplyLine(line)) throw SmtpBreak{.kind = SmtpBreak::Kind::NotSmtp, .detail = line};
            reply.code = leadingNumber(std::string_view(line).substr(0, 3));
            reply.text += (reply.text.empty() ? line : " " + line.substr(std::min<std::size_t>(4, line.size())));
            if (line.size() == 3 || line[3] != '-') return reply;
        }
    }

    std::string readLine(Clock::time_point deadline) {
        constexpr std::size_t longestLine = 4096;
        for (;;) {
            if (std::optional<std::string> line = takeLine()) return std::move(*line);
            if (unread_.size() > longestLine) throw SmtpBreak{.kind = SmtpBreak::Kind::Endless};
            if (!receive()) await(POLLIN, deadline);
        }
    }

    /// The first whole line of what was read, taken from it. A line ends in CRLF; a server that ends its lines in
    /// LF alone is understood too, as libcurl understands it in the greeting and the login.
    std::optional<std::string> takeLine() {
        const std::size_t end = unread_.find('\n');
        if (end == std::string::npos) return std::nullopt;
        std::string line = unread_.substr(0, end);
        unread_.erase(0, end + 1);
        if (line.ends_with('\r')) line.pop_back();
        return line;
    }

    /// Whether bytes came; throws SmtpBreak where the connection ended.
    bool receive() {
        std::array<char, 1024> buffer;
        std::size_t got = 0;
        failure_.front() = '\0';
        errno = 0;
        const CURLcode result = curl_easy_recv(curl_.get(), buffer.data(), buffer.size(), &got);
        const int error = errno;
        if (result == CURLE_AGAIN) return false;
        if (result != CURLE_OK) throw breakOf(result, error);
        if (got == 0) throw SmtpBreak{.kind = SmtpBreak::Kind::Closed};
        unread_.append(buffer.data(), got);
        return true;
    }

    bool ready(short events) const {
        pollfd wanted{.fd = socket_, .events = events, .revents = 0};
        return ::poll(&wanted, 1, 0) > 0 && (wanted.revents & (events | POLLERR | POLLHUP)) != 0;
    }

    /// Whether the socket is ready when the wait ends.
    bool await(short events, Clock::time_point deadline) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) throw SmtpSilence{};
        pollfd wanted{.fd = socket_, .events = events, .revents = 0};
        // A signal cuts the wait short, and the loop of the caller waits again.
        return ::poll(&wanted, 1, static_cast<int>(std::min<long long>(left.count(), 60'000))) > 0;
    }

    SmtpServer server_;
    Url url_;
    std::array<char, CURL_ERROR_SIZE> failure_{};
    Handshake handshake_;
    curl_socket_t socket_ = CURL_SOCKET_BAD;
    std::string unread_;
    Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};  ///< Last: it uses the others until it has said goodbye.
};

}  // namespace

std::string SmtpBreak::said(std::string_view server) const {
    const std::string who(server);
    switch (kind) {
        case Kind::Closed: return who + " closed the connection";
        case Kind::Reset: return "the connection was reset";
        case Kind::Tls: return "TLS failed (" + shownReply(detail) + ")";
        case Kind::NotSmtp: return who + " answered \"" + shownReply(detail) + "\", which is not an SMTP reply";
        case Kind::Endless: break;
    }
    return who + " sent an answer that has no end";
}

std::unique_ptr<SmtpWire> smtpWire(const SmtpServer& server) {
    return std::make_unique<CurlWire>(server);
}

std::string dataLinesOf(std::string_view bytes) {
    std::string data;
    data.reserve(bytes.size() + bytes.size() / 64 + 8);
    bool lineStart = true;
    for (const char c : bytes) {
        if (lineStart && c == '.') data += '.';
        data += c;
        lineStart = c == '\n';
    }
    if (!data.ends_with("\r\n")) data += "\r\n";
    return data + ".\r\n";
}

std::string shownReply(std::string_view reply) {
    return visible(reply);
}

std::string addressOf(const SmtpServer& server) {
    return hostOf(server) + ':' + std::to_string(server.port);
}

}  // namespace selvane::standin

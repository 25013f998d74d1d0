#include "host/mail/smtp.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cstdlib>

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

const char* passwordOf(const SmtpServer& server) {
    const char* password = std::getenv(server.passwordVariable.c_str());
    if (password != nullptr) return password;
    throw Error("the password's environment variable \"" + server.passwordVariable + "\" is not set");
}

std::string shown(std::string_view reply) {
    return visible(reply);
}

/// The command of the greeting, TLS and login that the server answers, and its refusal, if it refused: that says more
/// than libcurl's own message.
struct Handshake {
    std::string verb;  ///< Never anything that follows AUTH.
    std::string refusal;
    std::vector<std::string> offered;  ///< The extensions of the server's last answer to EHLO.
    bool loggedIn = false;             ///< AUTH was said.
};

std::size_t noteRefusal(char* reply, std::size_t size, std::size_t count, void* handshake) {
    std::string_view line(reply, size * count);
    const std::size_t taken = line.size();
    while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('4') || line.starts_with('5')) static_cast<Handshake*>(handshake)->refusal = line;
    return taken;
}

/// The extensions of an answer to EHLO, one a line after the first, which names the server: "250-SIZE 10240000"
/// gives "SIZE 10240000".
void noteOffered(std::string_view line, Handshake& noted) {
    if (!line.starts_with("250") || line.size() < 4) return;
    while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
    noted.offered.emplace_back(noted.offered.empty() ? "" : line.substr(4));
}

int noteCommand(CURL* /*curl*/, curl_infotype type, char* data, std::size_t size, void* handshake) {
    Handshake& noted = *static_cast<Handshake*>(handshake);
    const std::string_view line(data, size);
    if (type == CURLINFO_HEADER_IN && noted.verb == "EHLO") noteOffered(line, noted);
    if (type != CURLINFO_HEADER_OUT) return 0;
    for (const char* verb : {"EHLO", "HELO", "STARTTLS", "AUTH"}) {
        if (line.starts_with(verb)) noted = {.verb = verb, .loggedIn = noted.loggedIn || line.starts_with("AUTH")};
    }
    return 0;
}

/// Failures of the handshake that the next message would meet again, and wait for as long.
bool repeats(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_LOGIN_DENIED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CACERT_BADFILE: return true;
        default: return false;
    }
}

struct Reply {
    int code = 0;
    std::string text;  ///< As the server said it, its lines joined.

    /// The command is done: only a completion code takes an address or a message.
    bool done() const { return code / 100 == 2; }
    /// The server waits for what the command began: the lines of a message after DATA.
    bool waiting() const { return code / 100 == 3; }
    /// The server is ending the connection.
    bool closing() const { return code == 421; }
};

/// What the server says when it finds a message too large: 552, or the enhanced codes x.3.4 and x.2.3.
bool meansTooLarge(const Reply& reply) {
    const std::string enhanced = reply.text.size() > 4 ? reply.text.substr(4, reply.text.find(' ', 4) - 4) : "";
    return enhanced.ends_with(".3.4") || enhanced.ends_with(".2.3") || reply.code == 552;
}

/// The connection ended before the server had the whole message: it closed it, or said that it would.
struct Goodbye {
    std::string reason;
};

/// The server let the time run out.
struct Silence {};

/// The message in the lines of DATA: a line that begins with a dot gets another, and a lone dot ends it.
std::string dataOf(std::string_view bytes) {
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

/// How one transaction ended.
struct Transaction {
    enum class Ending {
        Taken,      ///< For `takenFor`; `deferred` go in a further one, since the server takes no more at once.
        Refused,    ///< Not taken; the connection goes on.
        Ended,      ///< The connection ended before the server had the whole message.
        Unanswered  ///< The whole message went, and the server did not answer.
    } ending;
    std::string reason;
    std::vector<std::string> takenFor;
    std::vector<std::string> deferred;
    bool silent = false;  ///< Unanswered or Ended because the time ran out, not because the connection closed.
    bool refusedSender = false;
};

/// One connection, over which libcurl greets the server, starts TLS and logs in, and the messages are then told in
/// the conversation's own lines.
class Connection {
public:
    explicit Connection(const SmtpServer& server) : server_(server), url_(urlOf(server)) {}

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    /// Nothing when the server has greeted, and taken the login.
    std::optional<SmtpFailure> connect() {
        reachServer();
        if (server_.security != SmtpSecurity::None) requireVerifiedTls();
        if (!server_.user.empty()) logIn();
        const CURLcode result = curl_easy_perform(curl_.get());
        if (result == CURLE_OK && curl_easy_getinfo(curl_.get(), CURLINFO_ACTIVESOCKET, &socket_) == CURLE_OK) {
            if (server_.user.empty() || handshake_.loggedIn) return std::nullopt;
            // libcurl sends the mail without a login where the server offers none: a user is given for a reason.
            close();
            return SmtpFailure{.reason = shown(withoutLogin()), .repeats = true};
        }
        socket_ = CURL_SOCKET_BAD;
        return SmtpFailure{.reason = shown(handshakeFailure(result)), .repeats = repeats(result)};
    }

    Transaction offer(const std::string& sender, const std::vector<std::string>& recipients, std::string_view bytes,
                      const std::function<void()>& beforeEnd) {
        try {
            return transaction(sender, recipients, bytes, beforeEnd);
        } catch (const Goodbye& ended) {
            close();
            return {.ending = Transaction::Ending::Ended, .reason = ended.reason};
        } catch (const Silence&) {
            close();
            return {.ending = Transaction::Ending::Ended, .reason = silence(server_.timeout), .silent = true};
        }
    }

    bool isOpen() const { return socket_ != CURL_SOCKET_BAD; }

    /// Whatever the server answers, or fails to, changes nothing that the run has done.
    void quit() noexcept {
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

    void reachServer() {
        set(CURLOPT_CURLU, url_.get());
        set(CURLOPT_CONNECT_ONLY, 1L);
        set(CURLOPT_PROXY, "");  // A proxy in the environment is meant for the web.
        const long seconds = static_cast<long>(server_.timeout.count());
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        set(CURLOPT_ERRORBUFFER, failure_.data());
        set(CURLOPT_HEADERFUNCTION, noteRefusal);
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
            throw Error(server_.host + ':' + std::to_string(server_.port) + ": a password is sent only over TLS");
        }
        set(CURLOPT_USERNAME, server_.user.c_str());
        set(CURLOPT_PASSWORD, passwordOf(server_));
    }

    std::string address() const { return hostOf(server_) + ':' + std::to_string(server_.port); }

    std::string silence(std::chrono::seconds waited) const {
        return address() + " did not answer within " + std::to_string(waited.count()) + " s";
    }

    std::string withoutLogin() const {
        std::string offered;
        for (const std::string& extension : handshake_.offered) {
            if (!extension.empty()) offered += (offered.empty() ? "" : ", ") + extension;
        }
        return "the server offers no login, and the account has a user (it offers " +
               (offered.empty() ? std::string("nothing") : offered) + ")";
    }

    std::string handshakeFailure(CURLcode result) const {
        if (result == CURLE_OPERATION_TIMEDOUT) return silence(server_.timeout);
        if (!handshake_.refusal.empty()) {
            const Reply refusal{.code = std::atoi(handshake_.refusal.c_str()), .text = shown(handshake_.refusal)};
            if (refusal.closing()) return "the server closed the connection (" + refusal.text + ")";
            if (handshake_.verb == "AUTH") return "the server refused the login (" + refusal.text + ")";
            if (handshake_.verb == "STARTTLS") return "the server refused STARTTLS (" + refusal.text + ")";
            return "the server refused the connection (" + refusal.text + ")";
        }
        if (result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING) {
            return "the server closed the connection before it answered";
        }
        std::string said = failure_.front() != '\0' ? failure_.data() : curl_easy_strerror(result);
        // The reason is followed by more words of ours.
        while (said.ends_with('.') || said.ends_with(' ')) said.pop_back();
        return address() + ": " + said;
    }

    Transaction transaction(const std::string& sender, const std::vector<std::string>& recipients,
                            std::string_view bytes, const std::function<void()>& beforeEnd) {
        using enum Transaction::Ending;
        if (used_) expectGoOn(command("RSET"));
        used_ = true;
        const Reply mail = command("MAIL FROM:<" + sender + ">");
        if (!expectGoOn(mail)) {
            return {.ending = Refused,
                    .reason = "the server did not take the message (" + mail.text + ")",
                    .refusedSender = true};
        }
        Transaction taken{.ending = Taken};
        for (std::size_t at = 0; at < recipients.size(); ++at) {
            const Reply rcpt = command("RCPT TO:<" + recipients[at] + ">");
            if (expectGoOn(rcpt)) {
                taken.takenFor.push_back(recipients[at]);
            } else if (rcpt.code == 452 && !taken.takenFor.empty()) {
                // Too many recipients for one message: the others in a further one.
                taken.deferred.assign(recipients.begin() + static_cast<std::ptrdiff_t>(at), recipients.end());
                break;
            } else {
                return {.ending = Refused,
                        .reason = "the server refused the address " + recipients[at] + " (" + rcpt.text + ")"};
            }
        }
        const Reply data = command("DATA");
        if (!expectMessage(data)) {
            return {.ending = Refused, .reason = "the server did not take the message (" + data.text + ")"};
        }
        const std::string lines = dataOf(bytes);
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
        return afterMessage(std::move(taken));
    }

    /// The server stores the message before it answers its end.
    Transaction afterMessage(Transaction taken) {
        using enum Transaction::Ending;
        Reply reply;
        try {
            reply = read(Clock::now() + server_.deliveryTimeout);
        } catch (const Goodbye&) {
            close();
            return {.ending = Unanswered, .reason = "it closed the connection"};
        } catch (const Silence&) {
            close();
            return {.ending = Unanswered,
                    .reason = "no answer within " + std::to_string(server_.deliveryTimeout.count()) + " s",
                    .silent = true};
        }
        if (reply.done()) return taken;
        if (reply.closing()) close();
        const std::string hint = meansTooLarge(reply) ? ": it is too large" : "";
        return {.ending = Refused, .reason = "the server did not take the message (" + reply.text + ")" + hint};
    }

    /// Whether the server did the command; throws Goodbye when it ends the connection.
    bool expectGoOn(const Reply& reply) {
        if (reply.closing()) throw Goodbye{"the server closed the connection (" + reply.text + ")"};
        return reply.done();
    }

    /// Whether the server waits for the message.
    bool expectMessage(const Reply& reply) {
        if (reply.closing()) throw Goodbye{"the server closed the connection (" + reply.text + ")"};
        return reply.waiting();
    }

    Reply command(const std::string& line) {
        const Clock::time_point deadline = Clock::now() + server_.timeout;
        write(line + "\r\n", deadline);
        return read(deadline);
    }

    /// Without a deadline, a server that stops taking the bytes in for the timeout ends it.
    void write(std::string_view bytes, std::optional<Clock::time_point> deadline) {
        while (!bytes.empty()) {
            std::size_t sent = 0;
            const CURLcode result = curl_easy_send(curl_.get(), bytes.data(), bytes.size(), &sent);
            if (result == CURLE_AGAIN) {
                await(POLLOUT, deadline.value_or(Clock::now() + server_.timeout));
            } else if (result != CURLE_OK) {
                throw Goodbye{"the server closed the connection before it had the message"};
            }
            bytes.remove_prefix(sent);
        }
    }

    Reply read(Clock::time_point deadline) {
        Reply reply;
        for (;;) {
            const std::string line = readLine(deadline);
            if (line.size() < 3 || line.find_first_not_of("0123456789") < 3) {
                throw Goodbye{"the server closed the connection: it answered \"" + shown(line) + "\""};
            }
            reply.code = std::atoi(line.substr(0, 3).c_str());
            const std::string shownLine = shown(line);
            reply.text +=
                reply.text.empty() ? shownLine : " " + shownLine.substr(std::min<std::size_t>(4, shownLine.size()));
            if (line.size() == 3 || line[3] != '-') return reply;
        }
    }

    std::string readLine(Clock::time_point deadline) {
        constexpr std::size_t longestLine = 4096;
        for (;;) {
            // A line ends in CRLF; a server that ends its lines in LF alone is understood too, as libcurl
            // understands it in the greeting and the login.
            const std::size_t end = unread_.find('\n');
            if (end != std::string::npos) {
                std::string line = unread_.substr(0, end);
                unread_.erase(0, end + 1);
                if (line.ends_with('\r')) line.pop_back();
                return line;
            }
            if (unread_.size() > longestLine) throw Goodbye{"the server closed the connection: its answer has no end"};
            std::array<char, 1024> buffer;
            std::size_t got = 0;
            const CURLcode result = curl_easy_recv(curl_.get(), buffer.data(), buffer.size(), &got);
            if (result == CURLE_AGAIN) {
                await(POLLIN, deadline);
            } else if (result != CURLE_OK || got == 0) {
                throw Goodbye{"the server closed the connection before it answered"};
            } else {
                unread_.append(buffer.data(), got);
            }
        }
    }

    void await(short events, Clock::time_point deadline) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) throw Silence{};
        pollfd wanted{.fd = socket_, .events = events, .revents = 0};
        // A signal cuts the wait short, and the loop of the caller waits again.
        ::poll(&wanted, 1, static_cast<int>(std::min<long long>(left.count(), 60'000)));
    }

    /// libcurl says QUIT once more when it ends its connection, and waits for that reply as long as for any other:
    /// the socket is shut first.
    void close() noexcept {
        if (socket_ == CURL_SOCKET_BAD) return;
        ::shutdown(socket_, SHUT_RDWR);
        socket_ = CURL_SOCKET_BAD;
    }

    const SmtpServer& server_;
    Url url_;
    std::array<char, CURL_ERROR_SIZE> failure_{};
    Handshake handshake_;
    curl_socket_t socket_ = CURL_SOCKET_BAD;
    std::string unread_;
    bool used_ = false;
    Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};  ///< Last: it uses the others until it has said goodbye.
};

class Session : public SmtpSession {
public:
    explicit Session(const SmtpServer& server) : server_(server) { urlOf(server); }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() override {
        if (connection_) connection_->quit();
    }

    std::optional<SmtpFailure> send(const MimeMessage& message, const std::function<void()>& beforeEnd) override {
        std::vector<std::string> unsent = message.recipients;
        std::vector<std::string> reached;
        bool anew = false;
        while (!unsent.empty()) {
            if (!connection_ || !connection_->isOpen()) {
                if (auto refused = connect()) return failure(refused->reason, reached, *refused);
            }
            Transaction transaction = connection_->offer(message.sender, unsent, message.bytes, beforeEnd);
            switch (transaction.ending) {
                case Transaction::Ending::Taken:
                    refusedSenders_ = 0;
                    reached.insert(reached.end(), transaction.takenFor.begin(), transaction.takenFor.end());
                    unsent = std::move(transaction.deferred);
                    break;
                case Transaction::Ending::Refused:
                    endedByServer_ = endedByServer_ || !connection_->isOpen();
                    refusedSenders_ = transaction.refusedSender ? refusedSenders_ + 1 : 0;
                    return failure(transaction.reason, reached, {.repeats = refusedSenders_ >= 2});
                case Transaction::Ending::Ended:
                    connection_.reset();
                    endedByServer_ = true;
                    // The server never took the message up: it goes once more, on a new connection.
                    if (anew || transaction.silent) {
                        return failure(transaction.reason, reached, {.repeats = true});
                    }
                    anew = true;
                    break;
                case Transaction::Ending::Unanswered:
                    connection_.reset();
                    endedByServer_ = true;
                    return failure(transaction.reason, reached,
                                   {.repeats = transaction.silent, .mayHaveBeenDelivered = true});
            }
        }
        return std::nullopt;
    }

private:
    std::optional<SmtpFailure> connect() {
        connection_ = std::make_unique<Connection>(server_);
        std::optional<SmtpFailure> failure = connection_->connect();
        if (!failure) {
            endedByServer_ = false;
            return failure;
        }
        connection_.reset();
        // A server that has ended one connection and refuses the next refuses the run.
        failure->repeats = failure->repeats || endedByServer_;
        return failure;
    }

    /// Says to whom the message went where it went to some of its recipients only.
    static SmtpFailure failure(const std::string& reason, const std::vector<std::string>& reached, SmtpFailure kind) {
        std::string to;
        for (const std::string& address : reached) to += (to.empty() ? "" : ", ") + address;
        kind.reason = reached.empty() ? reason : "delivered to " + to + " alone: " + reason;
        return kind;
    }

    const SmtpServer& server_;
    std::unique_ptr<Connection> connection_;
    /// The server ended the last connection.
    bool endedByServer_ = false;
    /// Messages in a row refused at their sender: a server that refuses two refuses the client, for now.
    int refusedSenders_ = 0;
};

}  // namespace

std::unique_ptr<SmtpSession> openSmtp(const SmtpServer& server) {
    return std::make_unique<Session>(server);
}

}  // namespace selvane::standin

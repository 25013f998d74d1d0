#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/mail/mail_account.h"

namespace selvane::standin {

/// A reply of the server: its code, and its lines joined, as the server said them.
struct SmtpReply {
    int code = 0;
    std::string text;

    /// A completion code: only that takes an address or a message.
    bool done() const { return code / 100 == 2; }
    /// The server waits for what the command began: the lines of a message after DATA.
    bool waiting() const { return code / 100 == 3; }
    /// The server is ending the connection.
    bool closing() const { return code == 421; }
};

/// The connection broke before a reply came whole. Thrown by the wire.
struct SmtpBreak {
    enum class Kind {
        Closed,   ///< The server closed it.
        Reset,    ///< The server, or the network, reset it.
        Tls,      ///< TLS failed, or the server sent an alert; `detail` says which.
        NotSmtp,  ///< The server said something that is not an SMTP reply: `detail`, as it said it.
        Endless   ///< A reply line that has no end.
    } kind;
    std::string detail;

    /// What happened, said of `server`: "the server closed the connection", "it answered "OK thanks", which is not an
    /// SMTP reply", …
    std::string said(std::string_view server = "the server") const;
};

/// A reply did not come in time. Thrown by the wire.
struct SmtpSilence {};

/// Why a new connection has no session: the greeting, TLS or the login failed.
struct SmtpRefusal {
    enum class Kind {
        Silence,  ///< The server did not answer in time.
        Login,    ///< It refused the login, or offers none to an account that has a user.
        Tls,      ///< TLS failed, or the server's certificate is not to be trusted.
        Other     ///< It refused the connection, closed it, or could not be reached.
    } kind;
    std::string reason;
};

/// The lines of one connection to a server: its replies read, the commands and the message written, each within its
/// deadline. What a reply means is for its reader to say.
class SmtpWire {
public:
    virtual ~SmtpWire() = default;

    /// Greets the server, starts TLS and logs in. Nothing when the session has begun.
    virtual std::optional<SmtpRefusal> open() = 0;
    /// The largest message that the server takes, where it announced SIZE; 0 where it announced no limit.
    virtual std::optional<std::uint64_t> sizeLimit() const = 0;
    /// The command's line, without its CRLF, and the server's reply, waited for the settings' timeout.
    virtual SmtpReply command(std::string_view line) = 0;
    /// The message's lines after DATA, a dot doubled at a line's start, and the lone dot that ends them. A server that
    /// takes no bytes in for the timeout ends it. `beforeEnd` is called once the lines have gone, before the dot: from
    /// then on, the server may store the message. What it throws ends the connection, the dot unsent.
    virtual void writeMessage(std::string_view bytes, const std::function<void()>& beforeEnd) = 0;
    /// The next reply, waited for as long as `wait`.
    virtual SmtpReply reply(std::chrono::seconds wait) = 0;
    virtual bool isOpen() const = 0;
    /// Ends the connection at once, without a word.
    virtual void close() noexcept = 0;
    /// Says QUIT and waits a moment for the answer, which changes nothing; closes the connection.
    virtual void quit() noexcept = 0;
};

/// A wire over libcurl, which greets, starts TLS and logs in. Throws Error when the settings are not a server's
/// address.
std::unique_ptr<SmtpWire> smtpWire(const SmtpServer& server);

/// The message as the lines of DATA: a line that begins with a dot gets another, and a lone dot ends it.
std::string dataLinesOf(std::string_view bytes);

/// A reply's text, quoted in a message: one line, and nothing that a terminal would take for a command.
std::string shownReply(std::string_view reply);

/// "host:port", as messages name the server: an IPv6 address in brackets, whether or not the settings give them.
std::string addressOf(const SmtpServer& server);

}  // namespace selvane::standin

#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/mail/mail_account.h"
#include "support/process.h"

namespace selvane::test {

/// A message as Python's parser understands it. Texts are UTF-8, and the body's lines end with "\n".
struct ReceivedMail {
    /// Decoded; a repeated header has its values on separate lines. The server adds the envelope, as "Return-Path"
    /// and "Delivered-To".
    std::map<std::string, std::string> headers;
    std::string body;
    std::string attachmentName;
    /// The name as a client that reads only Content-Type's `name` sees it, encoded words decoded.
    std::string attachmentOlderName;
    std::string attachmentType;
    /// As they came, one a line.
    std::string attachmentHeaders;
    std::string attachment;
};

/// Reads an .eml file. Throws when it is malformed, or has not exactly one attachment.
ReceivedMail readMail(const std::filesystem::path& file);

/// What the server does when a message has arrived; `StallAfterOne` takes the first message in and stalls after it,
/// `Slow` takes each in after 0.3 s. `Silent` takes connections in and never answers: no greeting, and neither TLS nor
/// a login. `SilentQuit` never answers QUIT. `NotSmtp`, `Reset` and `Garble` store the message, and then answer with a
/// line that is not an SMTP reply, reset the connection, or write bytes that are not TLS under it.
enum class SmtpFault {
    None,
    Refuse,
    Intermediate,
    TooLarge,
    Drop,
    Stall,
    StallAfterOne,
    Slow,
    Silent,
    SilentQuit,
    NotSmtp,
    Reset,
    Garble
};

/// How a connection that has taken its limit of messages ends: with 421 to the next RSET, with 421 to the next MAIL
/// (RSET is still answered), or closed without a word at the next command.
enum class SmtpGoodbye { AtReset, AtMail, Close };

struct SmtpServerOptions {
    standin::SmtpSecurity security = standin::SmtpSecurity::None;
    std::string certifiedName = "IP:127.0.0.1";
    std::string login;  ///< "user:password" when one is required, which takes STARTTLS.
    SmtpFault fault = SmtpFault::None;
    std::string unknownRecipient;  ///< Refused with 550.
    std::string refusal;           ///< The bytes of the refusal of `unknownRecipient`, when not "550 No such mailbox".
    std::string busyRecipient;     ///< Refused with 450.
    bool oneRecipient = false;     ///< 452 4.5.3 to a second recipient of a message.
    bool offersNoLogin = false;    ///< No AUTH in the answer to EHLO, after STARTTLS too.
    int busyFrom = 0;              ///< From this MAIL on, counted over all connections, "450 … too much mail".
    int limit = 0;                 ///< Messages a connection, when not 0.
    SmtpGoodbye goodbye = SmtpGoodbye::AtReset;
    int accept = 0;  ///< Connections, when not 0: the next are greeted with 421.
    /// The message of this number, counted over all connections, is stored at once and answered after `hold`.
    int heldMessage = 1;
    std::chrono::milliseconds hold{0};
    /// The largest message, announced as SIZE: a larger one is refused at MAIL where MAIL gives its size, and at its
    /// end where not.
    int sizeLimit = 0;
    /// A file that the server makes immutable, as only root may, before it answers the second message.
    std::filesystem::path freeze;
};

/// aiosmtpd on a free port of the loopback interface, with a certificate from a throw-away authority.
class TestSmtpServer {
public:
    explicit TestSmtpServer(const SmtpServerOptions& options = {});

    /// What an account needs to reach and trust this server, apart from a login.
    const standin::SmtpServer& settings() const { return settings_; }
    /// The accepted messages, in order.
    std::vector<ReceivedMail> received() const;
    /// Whether a message has arrived that it keeps waiting for its answer.
    bool stalled() const;
    int connections() const { return count("connected"); }
    /// As many as `received` gives, without reading them.
    int accepted() const { return count("received"); }
    /// Attempts, whether the password was right or not.
    int logins() const { return count("login"); }
    int resets() const { return count("reset"); }
    int quits() const { return count("quit"); }
    /// DATA commands, whether the server took the message after them or not.
    int dataCommands() const { return count("data"); }

private:
    int count(const std::string& event) const;

    TemporaryFolder keys_;
    TemporaryFolder mailbox_;
    BackgroundProcess process_;
    standin::SmtpServer settings_;
};

}  // namespace selvane::test

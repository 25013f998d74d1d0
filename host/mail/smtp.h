#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/mail/mail_account.h"
#include "host/mail/mime.h"
#include "host/mail/smtp_wire.h"

namespace selvane::standin {

/// Why a message did not go, or may not have.
struct SmtpFailure {
    std::string reason;
    /// The message went whole, and the server said nothing after it: it may have stored the message.
    bool mayHaveBeenDelivered = false;
};

/// The messages of a run, told to one server over one connection and one login. A message after the first on the same
/// connection is preceded by RSET, after a refused message too. A message that the server never took up, because it
/// ended the connection first, goes once more on a new one. Ended with QUIT, which is waited for a moment only: by
/// then the server has taken every message that it is going to.
///
/// The session gives up on the server, and each later message fails at once for the same reason, once the server has
/// let the time run out, refused the login, failed TLS, refused the client twice in a row, or refused a new connection:
/// the next message would fail the same way, and cost as much. A batch would wait as long for every message, and a
/// provider locks an account after a few wrong passwords.
class SmtpSession {
public:
    virtual ~SmtpSession() = default;

    /// Nothing when the server has taken the message for all its recipients: its 250 to the end of the message, or
    /// to the end of each, where the server takes fewer recipients a message than it has.
    /// `beforeEnd` is called before the end of the message goes: from then on, the server may store it.
    virtual std::optional<SmtpFailure> send(const MimeMessage& message, const std::function<void()>& beforeEnd) = 0;
};

/// Connects with the first message. Throws Error when the settings are unusable.
std::unique_ptr<SmtpSession> openSmtp(const SmtpServer& server);

/// The same over the connections that `connect` makes, each not yet opened.
std::unique_ptr<SmtpSession> openSmtp(const SmtpServer& server, std::function<std::unique_ptr<SmtpWire>()> connect);

}  // namespace selvane::standin

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/mail/mail_account.h"
#include "host/mail/mime.h"

namespace selvane::standin {

/// Why a message did not go, or may not have.
struct SmtpFailure {
    std::string reason;
    /// The next message would fail the same way, and cost as much: the server did not answer in time, refused the
    /// login, could not be reached over TLS, refused the client twice in a row, or ended a new connection too.
    bool repeats = false;
    /// The message went whole, and the server said nothing after it: it may have stored the message.
    bool mayHaveBeenDelivered = false;
};

/// One connection to a server, and one login, for the messages of a run. A message after the first on the same
/// connection is preceded by RSET, after a refused message too. A message that the server never took up, because it
/// ended the connection first, goes once more on a new one. Ended with QUIT, which is waited for a moment only: by
/// then the server has taken every message that it is going to.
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

}  // namespace selvane::standin

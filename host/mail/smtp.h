#pragma once

#include <optional>
#include <string>

#include "host/mail/mail_account.h"
#include "host/mail/mime.h"

namespace selvane::standin {

/// Why a message did not go.
struct SmtpFailure {
    std::string reason;
    bool unanswered = false;  ///< The server did not answer in time, and will hardly do so for the next message.
};

/// Nothing when the server has taken the message for all its recipients. Throws Error when the settings are unusable.
std::optional<SmtpFailure> sendBySmtp(const SmtpServer& server, const MimeMessage& message);

}  // namespace selvane::standin

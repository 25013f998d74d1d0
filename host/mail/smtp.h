#pragma once

#include "host/mail/mail_account.h"
#include "host/mail/mime.h"

namespace selvane::standin {

/// Returns when the server has taken the message for all its recipients. Throws Error with the reason otherwise.
void sendBySmtp(const SmtpServer& server, const MimeMessage& message);

}  // namespace selvane::standin

#pragma once

#include <memory>
#include <string_view>

#include "host/mail/mail_account.h"
#include "host/mail/mime.h"
#include "host/mail/smtp.h"

namespace selvane::standin {

/// The functions of the module "mail", which alone brings in GMime and libcurl.
struct MailModule {
    MimeMessage (*composeMime)(const MailAccount& account, const MailMessage& message, std::string_view pdf);
    std::unique_ptr<SmtpSession> (*openSmtp)(const SmtpServer& server);
};

}  // namespace selvane::standin

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/mail/mail_account.h"
#include "platform/lumbrant.h"

namespace selvane::standin {

/// A message that is ready to go.
struct MimeMessage {
    std::string sender;
    std::vector<std::string> recipients;
    std::string bytes;  ///< Seven-bit, in lines that end with CR LF.
};

/// The message with its PDF attached. Nothing in any of its texts can add or change a header. The address may be
/// several, separated by commas or semicolons, each bare or with a name before it in angle brackets
/// ("Biuro BUDREX <biuro@budrex.example>"); throws Error when one of them, or the account's, is no address.
MimeMessage composeMime(const MailAccount& account, const MailMessage& message, std::string_view pdf);

}  // namespace selvane::standin

#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <variant>

#include "platform/text.h"

namespace selvane::standin {

/// Each message becomes an .eml file.
struct Outbox {
    std::filesystem::path folder = "outbox";  ///< A relative path starts from the output folder.
};

/// With either kind of TLS the server's certificate and name are verified, and nothing is sent without it.
enum class SmtpSecurity {
    StartTls,
    Tls,   ///< From the first byte, as is usual on port 465.
    None,  ///< The message travels in the clear, so a login is refused.
};

struct SmtpServer {
    std::string host;
    int port = 587;
    SmtpSecurity security = SmtpSecurity::StartTls;
    std::filesystem::path caFile;      ///< The authorities to trust; empty for the system's.
    std::string user;                  ///< Empty when the server needs no login.
    std::string passwordVariable;      ///< The name of the environment variable that holds the password.
    std::chrono::seconds timeout{30};  ///< For connecting, and for each reply but the one to a whole message.
    /// For the reply to a whole message, which the server gives once it has stored the message: as long as mail
    /// servers are given for it.
    std::chrono::seconds deliveryTimeout{600};
};

struct MailAccount {
    Text address;  ///< The sender's.
    Text name;
    Text signature;
    std::variant<Outbox, SmtpServer> delivery;
};

}  // namespace selvane::standin

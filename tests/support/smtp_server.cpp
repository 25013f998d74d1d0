/*
 * Runs a Python mail server beside the test and reads back the mails that it stored.
 * `prepareServer` turns the options into a command line, `TestSmtpServer` starts it and learns the
 * port from its first line of output, and `stalled` and `count` look for events in the lines that
 * follow. `readMail` has the same script parse a stored mail and print it as JSON.
 */
#include "support/smtp_server.h"

#include <nlohmann/json.hpp>

#include "support/paths.h"

namespace selvane::test {
namespace {

using standin::SmtpSecurity;

// Debian's modules are installed for Debian's interpreter, which need not be the first on the PATH.
constexpr const char* python = "/usr/bin/python3";
constexpr const char* script = "tests/support/smtp_server.py";

// Runs openssl inside `keys`, so bare file names in `more`, such as ca.pem, are found there.
// Without a -CA in `more` the certificate is signed with its own key.
void makeCertificate(const TemporaryFolder& keys, const std::string& name, const CommandLine& more) {
    CommandLine command{"openssl", "req", "-x509", "-noenc", "-days", "1", "-subj", "/CN=" + name};
    command.insert(command.end(), {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256"});
    command.insert(command.end(), {"-keyout", name + ".key", "-out", name + ".pem"});
    command.insert(command.end(), more.begin(), more.end());
    outputOf(command, {.folder = keys.path()});
}

const char* faultName(SmtpFault fault) {
    switch (fault) {
        case SmtpFault::Refuse: return "refuse";
        case SmtpFault::Intermediate: return "intermediate";
        case SmtpFault::TooLarge: return "too-large";
        case SmtpFault::Silent: return "silent";
        case SmtpFault::Drop: return "drop";
        case SmtpFault::Stall: return "stall";
        case SmtpFault::StallAfterOne: return "stall-after-one";
        case SmtpFault::Slow: return "slow";
        case SmtpFault::SilentQuit: return "silent-quit";
        case SmtpFault::NotSmtp: return "not-smtp";
        case SmtpFault::Reset: return "reset";
        case SmtpFault::Garble: return "garble";
        case SmtpFault::None: break;
    }
    return "";
}

// Also fills `keys` when the server is to use TLS, so the command works only while that folder
// exists.
CommandLine prepareServer(const SmtpServerOptions& options, const TemporaryFolder& keys,
                          const TemporaryFolder& mailbox) {
    CommandLine command{python, sourcePath(script), "serve", mailbox.path()};
    command.insert(command.end(), {"--login", options.login, "--fault", faultName(options.fault)});
    command.insert(command.end(), {"--unknown-recipient", options.unknownRecipient, "--freeze", options.freeze});
    command.insert(command.end(), {"--busy-recipient", options.busyRecipient});
    if (options.oneRecipient) command.push_back("--one-recipient");
    if (!options.refusal.empty()) {
        // As hex, even a zero byte can pass in an argument. Byte 0xE9 gives "e9"; as a signed char
        // it would index below the digits.
        std::string hex;
        for (const unsigned char byte : options.refusal)
            hex += "0123456789abcdef"[byte >> 4], hex += "0123456789abcdef"[byte & 15];
        command.insert(command.end(), {"--refusal", hex});
    }
    if (options.offersNoLogin) command.push_back("--no-login");
    if (options.accept > 0) command.insert(command.end(), {"--accept", std::to_string(options.accept)});
    if (options.sizeLimit > 0) command.insert(command.end(), {"--size-limit", std::to_string(options.sizeLimit)});
    if (options.busyFrom > 0) command.insert(command.end(), {"--busy-from", std::to_string(options.busyFrom)});
    if (options.limit > 0) {
        const char* goodbye = options.goodbye == SmtpGoodbye::AtReset  ? "rset"
                              : options.goodbye == SmtpGoodbye::AtMail ? "mail"
                                                                       : "close";
        command.insert(command.end(), {"--limit", std::to_string(options.limit), "--goodbye", goodbye});
    }
    if (options.hold.count() > 0) {
        // Thousandths become whole units: a count of 1500 is passed as "1.500000".
        command.insert(command.end(), {"--hold", std::to_string(options.hold.count() / 1000.0), "--held-message",
                                       std::to_string(options.heldMessage)});
    }
    // Without TLS no keys are made and openssl is not run.
    if (options.security == SmtpSecurity::None) return command;

    // This must come first, because the server's certificate is signed with ca.key.
    makeCertificate(keys, "ca", {});
    makeCertificate(keys, "server",
                    {"-CA", "ca.pem", "-CAkey", "ca.key", "-addext", "subjectAltName=" + options.certifiedName});
    command.insert(command.end(), {"--tls", options.security == SmtpSecurity::Tls ? "implicit" : "starttls"});
    command.insert(command.end(), {"--certificate", keys / "server.pem", "--key", keys / "server.key"});
    return command;
}

}  // namespace

ReceivedMail readMail(const std::filesystem::path& file) {
    const TemporaryFolder folder;
    // The attachment comes back in a file beside the JSON, and `readFile` throws if there is none.
    // Its bytes are copied into `mail` before the folder goes.
    const auto parsed =
        nlohmann::json::parse(outputOf({python, sourcePath(script), "read", file, folder / "attachment"}));
    ReceivedMail mail{.body = parsed.at("body"),
                      .attachmentName = parsed.at("attachmentName"),
                      .attachmentOlderName = parsed.at("attachmentOlderName"),
                      .attachmentType = parsed.at("attachmentType"),
                      .attachmentHeaders = parsed.at("attachmentHeaders"),
                      .attachment = readFile(folder / "attachment")};
    for (const auto& header : parsed.at("headers")) {
        std::string& values = mail.headers[header.at(0)];
        // Headers arrive as pairs, so a repeated name loses nothing: its values are joined in
        // order, one to a line.
        values += (values.empty() ? "" : "\n") + header.at(1).get<std::string>();
    }
    return mail;
}

// `prepareServer` uses `keys_` and `mailbox_`, so both must be declared before `process_`.
TestSmtpServer::TestSmtpServer(const SmtpServerOptions& options) : process_(prepareServer(options, keys_, mailbox_)) {
    // The newline shows that the port has been written whole; `stoi` then stops at it.
    process_.waitUntil([this] { return process_.out().ends_with('\n'); });
    settings_ = {.host = "127.0.0.1", .port = std::stoi(process_.out()), .security = options.security};
    if (options.security != SmtpSecurity::None) settings_.caFile = keys_ / "ca.pem";
}

std::vector<ReceivedMail> TestSmtpServer::received() const {
    std::vector<ReceivedMail> mails;
    // `files` is sorted, so the mails come in the order of their file names.
    for (const std::string& name : mailbox_.files()) mails.push_back(readMail(mailbox_ / name));
    return mails;
}

bool TestSmtpServer::stalled() const {
    return process_.out().find("\nstalled\n") != std::string::npos;
}

int TestSmtpServer::count(const std::string& event) const {
    int count = 0;
    const std::string out = process_.out();
    const std::string line = "\n" + event + "\n";
    // Going on one character further, not past the match, lets neighbouring lines share a newline,
    // so two equal events in a row count as 2. The port's line has no newline before it and never
    // counts.
    for (std::size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++count;
    return count;
}

}  // namespace selvane::test

#include "host/job/job_options.h"

#include <arpa/inet.h>

#include <cctype>
#include <cstdlib>

#include "host/job/job_run.h"

namespace selvane::standin {
namespace {

template <class Read>
auto readQueue(const Node& array, Read read) {
    std::deque<decltype(read(array))> queue;
    for (const Node& element : array.elements()) queue.push_back(read(element));
    return queue;
}

PrinterChoice readChoice(const Node& dialog) {
    dialog.allowOnly({"cancel", "preview", "pdf", "firstPageNumber", "pages", "evenPages", "oddPages"});
    return {.cancel = dialog["cancel"].logicalOr(false),
            .preview = dialog["preview"].logicalOr(false),
            .pdf = dialog["pdf"].logicalOr(false),
            .firstPageNumber = dialog["firstPageNumber"].integerOr(1),
            .pages = dialog["pages"].textOr(""),
            .evenPages = dialog["evenPages"].logicalOr(true),
            .oddPages = dialog["oddPages"].logicalOr(true)};
}

WindowAnswer readWindowAnswer(const Node& window) {
    window.allowOnly({"fields", "button"});
    WindowAnswer answer{.button = window["button"].textOr("")};
    for (const auto& [label, value] : window["fields"].members()) {
        answer.fields.emplace_back(Text::fromUtf8Lossy(label), value.scalar());
    }
    return answer;
}

std::optional<Text> readLanguage(const Node& language) {
    // A language names the file of its dictionary.
    return language ? std::optional(Text::fromUtf8(language.name())) : std::nullopt;
}

Script readScript(const Job& job) {
    return {.printerDialogs = readQueue(job["dialogs"], readChoice),
            .questions = readQueue(job["questions"], [](const Node& answer) { return answer.logical(); }),
            .languages = readQueue(job["languages"], readLanguage),
            .windows = readQueue(job["windows"], readWindowAnswer),
            .outputReady = job["outputReady"].logicalOr(true)};
}

Size readPaper(const Node& paper) {
    const std::vector<Node> sides = paper.elements();
    if (sides.size() != 2) paper.reject("expected [width, height]");
    for (const Node& side : sides) {
        if (side.number() < 500 || side.number() > 12000) side.reject("expected 500 to 12000, in 0.1 mm");
    }
    return {sides[0].number(), sides[1].number()};
}

PrinterSetup readPrinter(const Node& printer) {
    printer.allowOnly({"paper", "splitWidePages", "orientation", "dateFormat"});
    PrinterSetup setup;
    if (printer["paper"]) setup.paper = readPaper(printer["paper"]);
    if (printer["orientation"]) setup.orientation = readOrientation(printer["orientation"]);
    setup.splitWidePages = printer["splitWidePages"].logicalOr(false);
    setup.dateFormat = printer["dateFormat"].textOr(setup.dateFormat);
    return setup;
}

/// A character of a label of a host name, in any script.
bool isLabelCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

/// Labels of at most 63 characters, none of which begins or ends with a hyphen, and 253 in all.
bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    std::size_t label = 0;
    char previous = '.';
    for (const char c : host) {
        if (c == '.' ? label == 0 || previous == '-' : !isLabelCharacter(c) || (c == '-' && label == 0)) return false;
        label = c == '.' ? 0 : label + 1;
        if (label > 63) return false;
        previous = c;
    }
    return label > 0 && previous != '-';
}

/// Whether `host` can name a server: a name of labels of letters, digits, hyphens and underscores (a name in another
/// script too), none of which begins or ends with a hyphen, or an IPv4 or IPv6 address, an IPv6 one with its brackets
/// or without. Brackets hold an IPv6 address alone, as in a URL.
bool canNameServer(std::string_view host) {
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    if (bracketed) host = host.substr(1, host.size() - 2);
    in6_addr address{};
    if (bracketed || host.find(':') != std::string_view::npos) {
        return inet_pton(AF_INET6, std::string(host).c_str(), &address) == 1;
    }
    if (host.ends_with('.')) host.remove_suffix(1);
    return isHostName(host);
}

bool isSet(const std::string& variable) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): nothing in the program changes its environment.
    return std::getenv(variable.c_str()) != nullptr;
}

// Settings that cannot work are refused with the job, before anything is handed over or sent: each invoice would
// otherwise fail in turn for the same reason.
void requireUsable(const Node& smtp, const SmtpServer& server) {
    if (!canNameServer(server.host)) smtp["host"].reject("cannot be the address of a server");
    if (server.user.empty()) return;
    if (server.security == SmtpSecurity::None) {
        smtp["user"].reject("a password is sent only over TLS, and \"security\" is \"none\"");
    }
    if (server.passwordVariable.empty())
        smtp.reject("a \"user\" needs the \"passwordVariable\" that holds the password");
    if (!isSet(server.passwordVariable)) {
        smtp["passwordVariable"].reject("the environment variable " + server.passwordVariable + " is not set");
    }
}

/// Left as it is where the job does not give it.
void readTimeout(const Node& timeout, std::chrono::seconds& seconds) {
    if (!timeout) return;
    if (timeout.integer() < 1 || timeout.integer() > 3600) timeout.reject("expected 1 to 3600 seconds");
    seconds = std::chrono::seconds(timeout.integer());
}

SmtpServer readServer(const Node& smtp) {
    smtp.allowOnly(
        {"host", "port", "security", "caFile", "user", "passwordVariable", "timeoutSeconds", "deliveryTimeoutSeconds"});
    // The user goes into a line of the conversation with the server, as a header would.
    SmtpServer server{.host = smtp["host"].name(),
                      .caFile = smtp["caFile"].nameOr(""),
                      .user = smtp["user"] ? smtp["user"].headerLine() : "",
                      .passwordVariable = smtp["passwordVariable"].nameOr("")};
    server.port = smtp["port"].integerOr(server.port);
    readTimeout(smtp["timeoutSeconds"], server.timeout);
    readTimeout(smtp["deliveryTimeoutSeconds"], server.deliveryTimeout);
    if (smtp["security"]) {
        using enum SmtpSecurity;
        server.security = smtp["security"].oneOf<SmtpSecurity>({{"starttls", StartTls}, {"tls", Tls}, {"none", None}});
    }
    requireUsable(smtp, server);
    return server;
}

std::optional<MailAccount> readAccount(const Node& mail) {
    mail.allowOnly({"address", "name", "signature", "smtp", "outcomes"});
    if (!mail["address"]) return std::nullopt;
    MailAccount account{mail["address"].headerText(), mail["name"].headerTextOr(""), mail["signature"].textOr("")};
    if (mail["smtp"]) account.delivery = readServer(mail["smtp"]);
    return account;
}

SENDMAILREZULTATWYSYLKI readOutcome(const Node& outcome) {
    using enum SENDMAILREZULTATWYSYLKI;
    return outcome.oneOf<SENDMAILREZULTATWYSYLKI>({{"Wyslany", Wyslany},
                                                   {"Blad", Blad},
                                                   {"NieskonfigurowaneKontoPocztowe", NieskonfigurowaneKontoPocztowe},
                                                   {"BrakAdresuEMail", BrakAdresuEMail},
                                                   {"Przerwany", Przerwany}});
}

}  // namespace

StandInOptions standInOptions(const Job& job) {
    job["logos"].allowOnly({"top", "bottom"});
    StandInOptions options;
    options.script = readScript(job);
    options.printer = readPrinter(job["printer"]);
    options.topLogo = job["logos"]["top"].nameOr("");
    options.bottomLogo = job["logos"]["bottom"].nameOr("");
    if (const auto account = readAccount(job["mail"])) options.facts.mailSignature = account->signature;
    // The facts name their own places, beginning with "company".
    if (const Node facts = job["company"]) options.facts.read(facts.json());
    return options;
}

OutputOptions outputOptions(const Job& job) {
    return {.mailAccount = readAccount(job["mail"]), .mailOutcomes = readQueue(job["mail"]["outcomes"], readOutcome)};
}

}  // namespace selvane::standin

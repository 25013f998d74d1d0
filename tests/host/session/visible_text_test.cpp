#include "host/session/excerpt.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <thread>

#include "host/command/commands.h"
#include "host/command/progress_line.h"
#include "host/output/file_output.h"
#include "host/session/message_log.h"
#include "platform/error.h"
#include "support/handmade_sheets.h"
#include "support/loopback.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;

/// Each kind of character that must not reach a terminal as it is, and how every message shows it.
struct Unwanted {
    std::string kind;
    std::string bytes;
    std::string shown;
    bool inCodePage852 = true;  ///< Whether a text of the tables or the job can hold it, or a server or a file alone.
};

const std::vector<Unwanted> unwanted{
    {"escape sequence", "\x1b[2J\x1b[31mRED\x1b[0m", "\\u001b[2J\\u001b[31mRED\\u001b[0m"},
    {"bell", "\a", "\\u0007"},
    {"nul", std::string(1, '\0'), "\\u0000"},
    {"carriage return", "\r", "\\u000d"},
    {"backspace", "\b", "\\u0008"},
    {"delete", "\x7f", "\\u007f"},
    {"C1 control sequence introducer",
     "\xc2\x9b"
     "2J",
     "\\u009b2J", false},
    {"C1 next line", "\xc2\x85", "\\u0085", false},
    {"line separator", "\xe2\x80\xa8", "\\u2028", false},
    {"stray byte", "\xff", "\\xFF", false},
    {"byte that begins a cut sequence", "\xc5", "\\xC5", false},
    {"overlong slash", "\xc0\xaf", "\\xC0\\xAF", false},
};

TEST(VisibleText, ShowsEachControlAndEachByteThatIsNotUtf8AsAnEscape) {
    for (const Unwanted& each : unwanted) {
        EXPECT_EQ(visible("a" + each.bytes + "z"), "a" + each.shown + "z") << each.kind;
    }
    EXPECT_EQ(visible("Zażółć gęślą jaźń \\ 100 €"), "Zażółć gęślą jaźń \\ 100 €");
    EXPECT_EQ(visible(Text("Łódź\x1b")), "Łódź\\u001b");
}

TEST(VisibleText, OnOneLineMakesEachRunOfLineBreaksOneBlank) {
    EXPECT_EQ(visibleOnOneLine("Przerwano wysyłanie faktur.\n\nFaktury\r\nzostały"),
              "Przerwano wysyłanie faktur. Faktury zostały");
    EXPECT_EQ(visibleOnOneLine("koniec \n\x1b[2J\t"), "koniec \\u001b[2J\\u0009");
}

/// One line of each message that quotes a text from outside: a server, a table, a file name or a job.
struct Quoting {
    std::string message;
    bool takesAnyBytes;  ///< Whether the text comes as bytes, or as a text of the tables or the job.
    bool joinsLines;     ///< Whether it tells a text of several lines on one, a line break as a blank.
    std::function<std::string(const std::string& outside)> line;
};

/// A server on the loopback interface that refuses every recipient with `refusal`, as it is, for one connection.
class RefusingServer {
public:
    explicit RefusingServer(std::string refusal) : refusal_(std::move(refusal)) {
        listener_ = test::listenOnLoopback(port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~RefusingServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }
    RefusingServer(const RefusingServer&) = delete;
    RefusingServer& operator=(const RefusingServer&) = delete;

    SmtpServer settings() const { return {.host = "127.0.0.1", .port = port_, .security = SmtpSecurity::None}; }

private:
    void serve() const {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        const auto say = [&](const std::string& reply) { (void)!write(client, reply.data(), reply.size()); };
        say("220 localhost ESMTP\r\n");
        std::string unread;
        while (const std::optional<std::string> next = nextLine(client, unread)) {
            const std::string& line = *next;
            if (line == "QUIT") break;
            say(line.starts_with("RCPT") ? refusal_ + "\r\n" : "250 ok\r\n");
        }
        close(client);
    }

    std::string refusal_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

/// What the mail side says of a message to `address` for `document` whose buyer is `buyer`.
std::string mailLine(const Text& document, const Text& buyer, const Text& address,
                     std::variant<Outbox, SmtpServer> delivery = Outbox{}) {
    std::ostringstream diagnostics;
    const TemporaryFolder folder;
    FileOutput output({.folder = folder.path(),
                       .mailAccount = MailAccount{.address = "biuro@example.com", .delivery = std::move(delivery)},
                       .diagnostics = &diagnostics});
    const auto sink = output.openMail("Faktura");
    sink->add(sheetSaying("Do zapłaty"));
    sink->send({.address = address, .recipientName = buyer}, {.document = document});
    return diagnostics.str();
}

const std::vector<Quoting> quoting{
    {"a notice", false, true,
     [](const std::string& outside) {
         Script script;
         std::ostringstream stream;
         MessageLog(script, &stream).POWIADOMIENIE("FA/1/" + Text::fromBytes(outside) + "nie wysłano");
         return stream.str();
     }},
    {"the progress line", false, false,
     [](const std::string& outside) { return progressText({.run = Text::fromBytes(outside), .page = 1}, 200); }},
    {"the line of an invoice without an address", false, false,
     [](const std::string& outside) {
         return mailLine("FA/1/" + Text::fromBytes(outside), Text::fromBytes(outside), "");
     }},
    {"the line of an invoice to a wrong address", false, false,
     [](const std::string& outside) { return mailLine("FA/1", "BUDREX", "jan" + Text::fromBytes(outside)); }},
    {"the line of an invoice that the server refused", true, false,
     [](const std::string& outside) {
         const RefusingServer server("550 5.1.1 " + outside + " \a");
         return mailLine("FA/1", "BUDREX", "jan@example.org", server.settings());
     }},
    {"an error", true, false,
     [](const std::string& outside) {
         std::ostringstream stream;
         report(Error("OBROTYD" + outside + ".dbf: damaged"), stream);
         return stream.str();
     }},
};

/// Whether `line` holds a byte that would act on a terminal, or that is not UTF-8.
bool holdsUnwanted(const std::string& line) {
    return visible(line.substr(0, line.size() - (line.ends_with('\n') ? 1 : 0))) !=
           line.substr(0, line.size() - (line.ends_with('\n') ? 1 : 0));
}

TEST(VisibleText, EveryMessageThatQuotesOutsideTextShowsItsControlsAsEscapes) {
    for (const Quoting& message : quoting) {
        for (const Unwanted& each : unwanted) {
            if (!message.takesAnyBytes && !each.inCodePage852) continue;
            const std::string line = message.line(each.bytes);
            // An exception's message ends at its first NUL, and so does whatever quotes it.
            if (message.message == "an error" && each.kind == "nul") {
                EXPECT_EQ(line, "selvane: OBROTYD\n");
                continue;
            }
            EXPECT_FALSE(holdsUnwanted(line)) << message.message << ", " << each.kind << ": " << visible(line);
            const bool lineBreak = each.bytes == "\r";
            EXPECT_THAT(line, HasSubstr(message.joinsLines && lineBreak ? "FA/1/ nie wysłano" : each.shown))
                << message.message << ", " << each.kind;
        }
    }
}

}  // namespace
}  // namespace selvane::test

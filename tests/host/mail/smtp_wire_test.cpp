/*
 * Runs the SMTP wire against a scripted server on the loopback interface and checks how it reads
 * replies, names breaks and refusals, and sends a message. A test builds a ScriptedServer, whose
 * thread greets, answers EHLO, records each later line and plays one turn of its script for it.
 * The test meanwhile drives the wire from its own thread and then compares replies, exceptions or
 * the recorded lines, which both threads reach under a mutex. The server has to exist before the
 * wire opens, since its settings carry the port that it listens on.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "host/mail/smtp_wire.h"
#include "support/loopback.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;

/// What the server does when the next line has come: says `bytes`, a few at a time, and then ends the connection as
/// `ending` says.
struct Turn {
    std::string bytes;
    // None lets the conversation go on and the other three end it. Close leads to an ordinary
    // close, Reset has that close send an RST, and Hang stays silent until the client goes away.
    enum class Ending { None, Close, Reset, Hang } ending = Ending::None;
    std::size_t piece = 0;  ///< Bytes at a time; 0 for as many as the turn's kind says.
    /// Before the ending: a connection ended at once may end before the client has seen it begin.
    std::chrono::milliseconds pause{0};
};

/// A server of one connection on the loopback interface: it greets, answers EHLO as it is told, and then takes each
/// turn of its script at the next line that it reads.
class ScriptedServer {
public:
    ScriptedServer(std::string ehlo, std::vector<Turn> script, Turn greeting = {"220 localhost ESMTP\r\n"})
        : ehlo_(std::move(ehlo)), script_(std::move(script)), greeting_(std::move(greeting)) {
        // The listener is set up before the constructor returns, so a client may connect before
        // the thread has reached accept(). The thread starts last, since serve() uses the other
        // members.
        listener_ = test::listenOnLoopback(port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedServer() {
        // Wakes a thread that still waits in accept(), as the next line wakes one that waits for
        // the client's bytes; join() could otherwise wait for ever.
        shutdown(listener_, SHUT_RDWR);
        if (client_ >= 0) shutdown(client_, SHUT_RDWR);
        thread_.join();
        // Closed after the join, so that the thread cannot call accept() on a descriptor number
        // that has been given away again.
        close(listener_);
    }

    SmtpServer settings() const {
        return {.host = "127.0.0.1", .port = port_, .security = SmtpSecurity::None, .timeout = std::chrono::seconds(1)};
    }
    /// The lines that came after EHLO.
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    void say(const std::string& bytes, std::size_t piece) const {
        // The short sleep makes it likely that the client gets the pieces in separate reads. A
        // `piece` of 0 would never advance the loop, so take() puts its default in place of 0.
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            const std::string part = bytes.substr(at, piece);
            (void)!write(client_, part.data(), part.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void serve() {
        client_ = accept(listener_, nullptr, nullptr);
        if (client_ < 0) return;
        if (!take(greeting_, 64)) {
            close(client_);
            return;
        }
        std::string unread;
        std::size_t turn = 0;
        bool greeted = false;
        while (const std::optional<std::string> next = nextLine(client_, unread)) {
            const std::string& line = *next;
            // Lines before the first EHLO get a 500 and are not recorded, so they use up no turn
            // of the script.
            if (!greeted) {
                greeted = line.starts_with("EHLO");
                say(greeted ? ehlo_ : "500 EHLO first\r\n", 64);
                continue;
            }
            {
                // Recorded before the turn is played: a test that has the reply to a line finds
                // that line in lines().
                std::lock_guard lock(mutex_);
                lines_.push_back(line);
            }
            // Once the script is used up, lines are still read and recorded, but get no answer.
            if (turn == script_.size()) continue;
            if (!take(script_[turn++], 3)) break;
        }
        close(client_);
    }

    /// Whether the connection goes on after the turn.
    bool take(const Turn& turn, std::size_t piece) const {
        say(turn.bytes, turn.piece == 0 ? piece : turn.piece);
        std::this_thread::sleep_for(turn.pause);
        if (turn.ending == Turn::Ending::Reset) {
            // Lingering for zero seconds makes the close() in serve() drop the connection with an
            // RST instead of a FIN.
            const linger abort{.l_onoff = 1, .l_linger = 0};
            setsockopt(client_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        if (turn.ending == Turn::Ending::Hang) {
            // What the client sends now is thrown away unrecorded, until it closes its end or the
            // destructor shuts the socket down.
            char buffer[64];
            while (read(client_, buffer, sizeof buffer) > 0) {
            }
        }
        return turn.ending == Turn::Ending::None;
    }

    std::string ehlo_;
    std::vector<Turn> script_;
    Turn greeting_;
    int listener_ = -1;
    std::atomic<int> client_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::thread thread_;
};

const std::string plainEhlo = "250-localhost\r\n250 8BITMIME\r\n";

std::unique_ptr<SmtpWire> openedWire(const ScriptedServer& server) {
    auto wire = smtpWire(server.settings());
    const auto refusal = wire->open();
    // The text after << is evaluated only when the expectation fails, and then `refusal` holds a
    // value.
    EXPECT_EQ(refusal, std::nullopt) << refusal->reason;
    return wire;
}

TEST(SmtpWire, ARepliesLinesAreReadHoweverTheyCome) {
    std::string longReply;
    for (int line = 0; line < 10; ++line)
        longReply += "550" + std::string(line < 9 ? "-" : " ") + std::string(496, 'x') + "\r\n";
    const ScriptedServer server(plainEhlo, {{"250-first\r\n250-second\r\n250 third\r\n"},
                                            {"250-one\n250 two\n", Turn::Ending::None, 1},
                                            {longReply, Turn::Ending::None, 700}});
    const auto wire = openedWire(server);
    const SmtpReply multiLine = wire->command("NOOP");
    EXPECT_EQ(multiLine.code, 250);
    EXPECT_EQ(multiLine.text, "250-first second third");
    EXPECT_EQ(wire->command("NOOP").text, "250-one two");
    const SmtpReply longOne = wire->command("NOOP");
    EXPECT_EQ(longOne.code, 550);
    // The first line keeps its code and separator, 4 + 496 = 500 characters. Each of the nine
    // others loses its code and is joined by a space, 1 + 496 = 497, which makes 4973.
    EXPECT_EQ(longOne.text.size(), 500 + 9 * 497);
    EXPECT_THAT(server.lines(), ElementsAre("NOOP", "NOOP", "NOOP"));
}

MATCHER_P2(BreaksAs, kind, detail, "") {
    return arg.kind == kind && arg.detail == detail;
}

// Each way in which a reply does not come is told apart.
TEST(SmtpWire, EachBreakOfTheConnectionIsNamed) {
    using enum SmtpBreak::Kind;
    // The first three are whole lines without a proper code and separator: no digits, a letter O
    // for a zero, no space after the code. The fourth breaks off inside a line, and the last sends
    // 5000 bytes without ever ending one.
    const std::vector<std::tuple<Turn, SmtpBreak::Kind, std::string>> cases{
        {{"OK thanks\r\n"}, NotSmtp, "OK thanks"}, {{"25O OK\r\n"}, NotSmtp, "25O OK"},
        {{"250OK\r\n"}, NotSmtp, "250OK"},         {{"250-half a reply", Turn::Ending::Close}, Closed, ""},
        {{"", Turn::Ending::Reset}, Reset, ""},    {{std::string(5000, '5'), Turn::Ending::None, 1000}, Endless, ""},
    };
    for (const auto& [turn, kind, detail] : cases) {
        const ScriptedServer server(plainEhlo, {turn});
        const auto wire = openedWire(server);
        try {
            wire->command("NOOP");
            ADD_FAILURE() << "no break for " << turn.bytes;
        } catch (const SmtpBreak& broken) {
            EXPECT_EQ(broken.kind, kind) << turn.bytes;
            EXPECT_EQ(broken.detail, detail) << turn.bytes;
        }
    }
    EXPECT_EQ((SmtpBreak{.kind = NotSmtp, .detail = "OK\x1b[2J\x07 thanks"}.said("it")),
              "it answered \"OK\\u001b[2J\\u0007 thanks\", which is not an SMTP reply");
}

TEST(SmtpWire, AGreetingThatDoesNotComeSaysWhy) {
    const auto pause = std::chrono::milliseconds(300);
    // A greeting cut off inside its first line counts as no answer. A 421 is told as the server
    // closing the connection, a 554 as a refusal.
    const std::vector<std::pair<Turn, std::string>> cases{
        {{"", Turn::Ending::Reset, 0, pause}, "the connection was reset before the server answered"},
        {{"", Turn::Ending::Close, 0, pause}, "the server closed the connection before it answered"},
        {{"220-localhost", Turn::Ending::Close}, "the server closed the connection before it answered"},
        {{"554 5.7.1 go away\r\n"}, "the server refused the connection (554 5.7.1 go away)"},
        {{"421 4.3.2 busy\r\n", Turn::Ending::Close}, "the server closed the connection (421 4.3.2 busy)"},
    };
    for (const auto& [greeting, reason] : cases) {
        const ScriptedServer server(plainEhlo, {}, greeting);
        const auto refusal = smtpWire(server.settings())->open();
        ASSERT_NE(refusal, std::nullopt) << reason;
        EXPECT_EQ(refusal->reason, reason);
        EXPECT_EQ(refusal->kind, SmtpRefusal::Kind::Other) << reason;
    }
}

TEST(SmtpWire, AReplyThatDoesNotComeInTimeIsSilence) {
    const ScriptedServer server(plainEhlo, {{"", Turn::Ending::Hang}});
    const auto wire = openedWire(server);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(wire->command("NOOP"), SmtpSilence);
    // The timeout in settings() is one second. Only a lower bound is checked, since a busy machine
    // may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

/// The lines that the server has read once it has read `last`, or once a second has passed.
std::vector<std::string> linesUpTo(const ScriptedServer& server, const std::string& last) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::ranges::count(server.lines(), last) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A dot that went with the lines would come a moment after them.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return server.lines();
}

TEST(SmtpWire, TheMessageGoesInTheLinesOfData) {
    // One turn for each line: DATA gets the 354, the five lines of the message get nothing, and
    // the closing dot gets the 250.
    const ScriptedServer server(plainEhlo, {{"354 go on\r\n"}, {}, {}, {}, {}, {}, {"250 2.0.0 queued\r\n"}});
    const auto wire = openedWire(server);
    EXPECT_EQ(wire->command("DATA").code, 354);
    std::vector<std::string> beforeEnd;
    // A line that begins with a dot gets one more, so "." goes as ".." and "..two" as "...two".
    // "last" has no line end of its own, yet must arrive as a whole line before the callback
    // returns.
    wire->writeMessage("Subject: x\r\n\r\n.\r\n..two\r\nlast", [&] { beforeEnd = linesUpTo(server, "last"); });
    EXPECT_EQ(wire->reply(std::chrono::seconds(1)).text, "250 2.0.0 queued");
    EXPECT_THAT(beforeEnd, ElementsAre("DATA", "Subject: x", "", "..", "...two", "last"));
    EXPECT_THAT(server.lines(), ElementsAre("DATA", "Subject: x", "", "..", "...two", "last", "."));
}

// What cannot be done before the end, a note of the message, keeps the end from going: the server, which still reads
// the message, has its connection ended.
TEST(SmtpWire, AFailureBeforeTheEndOfTheMessageEndsTheConnectionWithoutTheEnd) {
    const ScriptedServer server(plainEhlo, {{"354 go on\r\n"}});
    const auto wire = openedWire(server);
    EXPECT_EQ(wire->command("DATA").code, 354);
    EXPECT_THROW(wire->writeMessage("Subject: x\r\n\r\nlast\r\n", [] { throw std::runtime_error("no note"); }),
                 std::runtime_error);
    EXPECT_FALSE(wire->isOpen());
    // No "." may follow "last": with it, the server would take the message as complete.
    EXPECT_THAT(linesUpTo(server, "last"), ElementsAre("DATA", "Subject: x", "", "last"));
}

TEST(SmtpWire, TheSizeLimitIsTheOneThatTheServerAnnounced) {
    const std::vector<std::pair<std::string, std::optional<std::uint64_t>>> cases{
        {plainEhlo, std::nullopt},
        {"250-localhost\r\n250-SIZE 10240000\r\n250 8BITMIME\r\n", 10240000},
        {"250-localhost\r\n250 size\r\n", 0},
        {"250-localhost\r\n250-SIZES 12\r\n250 X-SIZE 12\r\n", std::nullopt},
    };
    for (const auto& [ehlo, limit] : cases) {
        const ScriptedServer server(ehlo, {});
        EXPECT_EQ(openedWire(server)->sizeLimit(), limit) << ehlo;
    }
}

}  // namespace
}  // namespace selvane::test

#include <gmock/gmock.h>

#include <memory>

#include "host/mail/smtp.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;

/// A server that the session reaches over wires of its own, each a connection: what it was told, and what it took.
struct FakeServer {
    bool oneRecipient = false;               ///< 452 4.5.3 to a second recipient of a message.
    int limit = 0;                           ///< Messages a connection, when not 0; then 421 to the next RSET.
    int accept = 0;                          ///< Connections, when not 0: the next are refused.
    bool refusing = false;                   ///< Every connection refused, the first too.
    std::optional<std::uint64_t> sizeLimit;  ///< Announced where set; larger messages are refused at MAIL.
    std::string mailboxFull;                 ///< An address refused with 552 at its RCPT.
    int closingFrom = 0;                     ///< From this connection on, 421 to each MAIL, when not 0.
    /// What each message's end gets, taken in turn; "250 OK" when none is left.
    std::vector<std::variant<SmtpReply, SmtpBreak, SmtpSilence>> ends;

    int connections = 0;
    std::vector<std::string> lines;                  ///< Commands and "<message>", as they came.
    std::vector<std::vector<std::string>> messages;  ///< The recipients of each message that the server took.
};

class FakeWire : public SmtpWire {
public:
    explicit FakeWire(FakeServer& server) : server_(server) {}

    std::optional<SmtpRefusal> open() override {
        ++server_.connections;
        if (server_.refusing || (server_.accept > 0 && server_.connections > server_.accept)) {
            return SmtpRefusal{.kind = SmtpRefusal::Kind::Other,
                               .reason = "the server closed the connection (421 4.7.0 too many connections)"};
        }
        open_ = true;
        return std::nullopt;
    }

    std::optional<std::uint64_t> sizeLimit() const override { return server_.sizeLimit; }

    SmtpReply command(std::string_view line) override {
        EXPECT_TRUE(open_) << line;
        server_.lines.emplace_back(line);
        if (line == "RSET") {
            recipients_.clear();
            if (server_.limit > 0 && taken_ >= server_.limit) {
                open_ = false;
                return {421, "421 4.7.0 too many messages, closing"};
            }
            return {250, "250 OK"};
        }
        if (line.starts_with("MAIL FROM:")) {
            if (server_.closingFrom > 0 && server_.connections >= server_.closingFrom) {
                open_ = false;
                return {421, "421 4.7.0 not now, closing"};
            }
            const std::size_t size = line.find(" SIZE=");
            if (size != std::string_view::npos && server_.sizeLimit && *server_.sizeLimit > 0 &&
                std::stoull(std::string(line.substr(size + 6))) > *server_.sizeLimit) {
                return {552, "552 5.3.4 message size exceeds fixed maximum message size"};
            }
            return {250, "250 OK"};
        }
        if (line.starts_with("RCPT TO:<")) {
            const std::string address(line.substr(9, line.size() - 10));
            if (address == server_.mailboxFull) return {552, "552 5.2.2 mailbox full"};
            if (server_.oneRecipient && !recipients_.empty()) return {452, "452 4.5.3 too many recipients"};
            recipients_.push_back(address);
            return {250, "250 OK"};
        }
        if (line == "DATA") return {354, "354 go on"};
        return {500, "500 what?"};
    }

    void writeMessage(std::string_view /*bytes*/, const std::function<void()>& beforeEnd) override {
        server_.lines.emplace_back("<message>");
        beforeEnd();
        server_.lines.emplace_back("<end>");
    }

    SmtpReply reply(std::chrono::seconds /*wait*/) override {
        auto end = server_.ends.empty() ? std::variant<SmtpReply, SmtpBreak, SmtpSilence>(SmtpReply{250, "250 OK"})
                                        : server_.ends.front();
        if (!server_.ends.empty()) server_.ends.erase(server_.ends.begin());
        if (const auto* broken = std::get_if<SmtpBreak>(&end)) {
            server_.messages.push_back(recipients_);
            open_ = false;
            throw *broken;
        }
        if (std::holds_alternative<SmtpSilence>(end)) {
            server_.messages.push_back(recipients_);
            throw SmtpSilence{};
        }
        const SmtpReply reply = std::get<SmtpReply>(end);
        if (reply.done()) {
            server_.messages.push_back(recipients_);
            ++taken_;
        }
        return reply;
    }

    bool isOpen() const override { return open_; }
    void close() noexcept override { open_ = false; }
    void quit() noexcept override {
        if (open_) server_.lines.emplace_back("QUIT");
        open_ = false;
    }

private:
    FakeServer& server_;
    bool open_ = false;
    int taken_ = 0;
    std::vector<std::string> recipients_;
};

class SmtpSessionTest : public Test {
protected:
    std::unique_ptr<SmtpSession> session() {
        return openSmtp(settings, [this] { return std::make_unique<FakeWire>(server); });
    }

    static MimeMessage messageTo(std::vector<std::string> recipients, std::string bytes = "Subject: x\r\n\r\nx\r\n") {
        return {.sender = "biuro@example.com", .recipients = std::move(recipients), .bytes = std::move(bytes)};
    }

    /// The reasons of the messages that failed, "sent" for those that went.
    std::vector<std::string> sendEach(const std::vector<MimeMessage>& messages) {
        std::vector<std::string> results;
        const auto smtp = session();
        for (const MimeMessage& message : messages) {
            const auto failure = smtp->send(message, [this] { server.lines.emplace_back("<before the end>"); });
            results.push_back(!failure                        ? "sent"
                              : failure->mayHaveBeenDelivered ? "may have been delivered: " + failure->reason
                                                              : failure->reason);
        }
        return results;
    }

    SmtpServer settings{.host = "127.0.0.1", .port = 2525, .timeout = std::chrono::seconds(3)};
    FakeServer server;
};

// FA/6 goes to three addresses, one a message, and each connection takes one message: each part of it, and the next
// invoice, has a new connection of its own.
TEST_F(SmtpSessionTest, AMessageSplitByTheServerCostsTheNextOneNothing) {
    server.oneRecipient = true;
    server.limit = 1;
    EXPECT_THAT(
        sendEach({messageTo({"a1@example.org", "a2@example.org", "a3@example.org"}), messageTo({"b@example.org"})}),
        ElementsAre("sent", "sent"));
    EXPECT_THAT(server.messages, ElementsAre(ElementsAre("a1@example.org"), ElementsAre("a2@example.org"),
                                             ElementsAre("a3@example.org"), ElementsAre("b@example.org")));
    EXPECT_EQ(server.connections, 4);
    // Each part's end may store it: each is told of beforehand.
    EXPECT_THAT(server.lines, Contains("<before the end>").Times(4));
}

// The third connection is refused: FA/6 went to two of its addresses, and the run gives up on the server, but the next
// invoice's line says nothing of FA/6's addresses.
TEST_F(SmtpSessionTest, WhereTheSplitEndsOnARefusedConnectionTheDeliveredAddressesAreSaidOfTheirOwnMessage) {
    server.oneRecipient = true;
    server.limit = 1;
    server.accept = 2;
    const std::string refused = "the server closed the connection (421 4.7.0 too many connections)";
    EXPECT_THAT(
        sendEach({messageTo({"a1@example.org", "a2@example.org", "a3@example.org"}), messageTo({"b@example.org"})}),
        ElementsAre("delivered to a1@example.org, a2@example.org alone: " + refused,
                    refused + ", earlier in this run: not tried again"));
    EXPECT_EQ(server.connections, 3);
    EXPECT_THAT(server.messages, SizeIs(2));
}

// A server that refuses the run's first connection is not asked again for each invoice after it.
TEST_F(SmtpSessionTest, AServerThatRefusesTheFirstConnectionIsNotTriedAgain) {
    server.refusing = true;
    const std::string refused = "the server closed the connection (421 4.7.0 too many connections)";
    const std::string notAgain = refused + ", earlier in this run: not tried again";
    EXPECT_THAT(sendEach({messageTo({"a@example.org"}), messageTo({"b@example.org"}), messageTo({"c@example.org"})}),
                ElementsAre(refused, notAgain, notAgain));
    EXPECT_EQ(server.connections, 1);
    EXPECT_THAT(server.lines, IsEmpty());
}

// A connection that ends before it takes a message is given up on only where it was made for that message.
TEST_F(SmtpSessionTest, ANewConnectionThatEndsBeforeTheMessageEndsTheRun) {
    server.limit = 1;
    server.closingFrom = 2;
    const std::string closed = "the server closed the connection (421 4.7.0 not now, closing)";
    EXPECT_THAT(sendEach({messageTo({"a@example.org"}), messageTo({"b@example.org"}), messageTo({"c@example.org"})}),
                ElementsAre("sent", closed, closed + ", earlier in this run: not tried again"));
    EXPECT_EQ(server.connections, 2);
    EXPECT_THAT(server.lines,
                ElementsAre("MAIL FROM:<biuro@example.com>", "RCPT TO:<a@example.org>", "DATA", "<message>",
                            "<before the end>", "<end>", "RSET", "MAIL FROM:<biuro@example.com>"));
}

TEST_F(SmtpSessionTest, WhatKeepsTheAnswerToAWholeMessageAwayLeavesItPerhapsDelivered) {
    settings.deliveryTimeout = std::chrono::seconds(7);
    const std::vector<std::pair<std::variant<SmtpReply, SmtpBreak, SmtpSilence>, std::string>> cases{
        {SmtpBreak{.kind = SmtpBreak::Kind::Closed}, "it closed the connection"},
        {SmtpBreak{.kind = SmtpBreak::Kind::Reset}, "the connection was reset"},
        {SmtpBreak{.kind = SmtpBreak::Kind::Tls, .detail = "OpenSSL SSL_read: bad record mac"},
         "TLS failed (OpenSSL SSL_read: bad record mac)"},
        {SmtpBreak{.kind = SmtpBreak::Kind::NotSmtp, .detail = "OK thanks\x1b[2J"},
         "it answered \"OK thanks\\u001b[2J\", which is not an SMTP reply"},
        {SmtpSilence{}, "no answer within 7 s"},
    };
    for (const auto& [end, reason] : cases) {
        server = {.ends = {end}};
        const bool silence = std::holds_alternative<SmtpSilence>(end);
        // A server that broke the connection gets the next message on a new one; one that let the time run out, none.
        EXPECT_THAT(sendEach({messageTo({"a@example.org"}), messageTo({"b@example.org"})}),
                    ElementsAre("may have been delivered: " + reason,
                                silence ? "the server did not answer after a message (" + reason +
                                              "), earlier in this run: not tried again"
                                        : "sent"));
        EXPECT_EQ(server.connections, silence ? 1 : 2) << reason;
    }
}

TEST_F(SmtpSessionTest, MailFromGivesTheSizeWhereTheServerAnnouncesIt) {
    const std::string bytes = "Subject: x\r\n\r\n.a line with a dot\r\nx";
    server.sizeLimit = 0;
    EXPECT_THAT(sendEach({messageTo({"a@example.org"}, bytes)}), ElementsAre("sent"));
    // The lines with their CRLF, the last one's added, and no dot of DATA.
    EXPECT_EQ(server.lines.front(), "MAIL FROM:<biuro@example.com> SIZE=" + std::to_string(bytes.size() + 2));

    server = {};
    EXPECT_THAT(sendEach({messageTo({"a@example.org"}, bytes)}), ElementsAre("sent"));
    EXPECT_EQ(server.lines.front(), "MAIL FROM:<biuro@example.com>");
}

// Refused at MAIL for their size, the messages never go whole, and the server is not taken for one that refuses the
// client; nor is a full mailbox.
TEST_F(SmtpSessionTest, AMessageTooLargeIsRefusedBeforeItGoesAndCostsTheRunNothing) {
    server.sizeLimit = 100;
    const MimeMessage large = messageTo({"a@example.org"}, std::string(200, 'x'));
    const std::string tooLarge =
        "the server did not take the message (552 5.3.4 message size exceeds fixed maximum message size): it is too "
        "large";
    server.mailboxFull = "full@example.org";
    EXPECT_THAT(
        sendEach({large, large, messageTo({"full@example.org"}), large, messageTo({"a@example.org"})}),
        ElementsAre(tooLarge, tooLarge, "the server refused the address full@example.org (552 5.2.2 mailbox full)",
                    tooLarge, "sent"));
    EXPECT_THAT(server.lines, Contains("<message>").Times(1));
    EXPECT_EQ(server.connections, 1);
}

}  // namespace
}  // namespace selvane::test

/*
 * Exercises the sending of invoices by e-mail through FileOutput, either as .eml files in an
 * outbox folder or to an SMTP server on the loopback interface. A test adjusts the fixture's
 * message and settings, sends through a sink opened from a FileOutput, and then compares the
 * result code, the diagnostics text and what the folder or the server holds. One FileOutput is one
 * run: it shares a connection between its messages and remembers a server that failed it, so
 * sendTo makes a fresh run for one message while sendEach puts several into one. Destroying the
 * FileOutput ends the run, which is why the checks that depend on the goodbye come after its
 * scope. The password tests set an environment variable of the whole process and unset it at their
 * end.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/handmade_sheets.h"
#include "support/loopback.h"
#include "support/smtp_server.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;
using enum SENDMAILREZULTATWYSYLKI;

// Sends a one-page message through the given run. The number FA/1/03/2026 passed to send is what
// the diagnostics lines start with, so the expected texts below depend on it.
SENDMAILREZULTATWYSYLKI mail(Output& output, const MailMessage& message) {
    const auto sink = output.openMail(message.fileName);
    // The sheet is needed: a sink that was given no page fails with Blad before anything goes out.
    // Its text is also what pdftotext looks for in the attachment.
    sink->add(sheetSaying("Do zapłaty"));
    return sink->send(message, {"FA/1/03/2026", "BUDREX"});
}

// Holds an account, a message and a diagnostics stream that the tests change before they send.
// GoogleTest builds a new fixture for each test, so such changes do not carry over to the next
// one.
class Mail : public Test {
protected:
    // Without an argument the delivery goes to the default Outbox, which the tests find as
    // "outbox" inside the temporary folder. The result points at the fixture's diagnostics stream,
    // so a FileOutput made from it must not outlive the fixture.
    OutputOptions options(std::variant<Outbox, SmtpServer> delivery = Outbox{}) {
        return {.folder = folder.path(),
                .mailAccount = MailAccount{"biuro@example.com", "Młyn", "Anna Żak\r\nMłyn", std::move(delivery)},
                .diagnostics = &diagnostics};
    }

    /// Sends the message in a run of its own.
    SENDMAILREZULTATWYSYLKI sendTo(std::variant<Outbox, SmtpServer> delivery) {
        // Clears what an earlier run wrote, so that afterwards the stream holds the lines of this
        // run alone and can be compared as a whole.
        diagnostics.str("");
        // The local output is destroyed on return, so a server that failed here is tried afresh by
        // the next call. Tests about what a run remembers need sendEach or a FileOutput of their
        // own.
        FileOutput output(options(std::move(delivery)));
        return mail(output, message);
    }

    // MatchesRegex must match the whole text and [^\n]* cannot cross a line, so this also proves
    // that exactly one line was written. The reason is pasted into the pattern as it is: a text
    // with parentheses, such as "(550 No such mailbox)", would be read as a group, and tests with
    // such texts compare strings or escape them.
    void expectFailure(const SmtpServer& server, const std::string& reason) {
        EXPECT_EQ(sendTo(server), Blad) << reason;
        EXPECT_THAT(diagnostics.str(),
                    MatchesRegex("FA/1/03/2026: mail to [^\n]* not sent: [^\n]*" + reason + "[^\n]*\n"));
    }

    // Keeps its FileOutput in the member below while it sends, and destroys it before it returns,
    // so server counters read afterwards belong to a finished run.
    std::vector<SENDMAILREZULTATWYSYLKI> sendEach(int count, const SmtpServer& server);

    // Members are destroyed in reverse order, so the output goes first, while the stream it writes
    // to and the folder still exist.
    TemporaryFolder folder;
    std::ostringstream diagnostics;
    std::optional<FileOutput> output;
    // The values are awkward on purpose: padding around the address and the name, a '#' within the
    // name, a '/' in the file name, mixed line breaks, a line holding a single dot, and a
    // placeholder for the signature. The first test shows what becomes of each.
    MailMessage message{.address = " jan@example.org      ",
                        .recipientName = "Piekarnia#Jan Gęś     ",
                        .fileName = "Faktura 1/2026 Łódź",
                        .subject = "Faktura za usługę",
                        .body = "Dzień dobry,\r\rw załączeniu faktura.\r\n.\r\n%podpis%"};
    // The body as it must arrive: "\r\r" has become two line breaks, the line with the single dot
    // has survived the transfer, and %podpis% has given way to the two lines of the account's
    // signature.
    const std::string body = "Dzień dobry,\n\nw załączeniu faktura.\n.\nAnna Żak\nMłyn";
};

TEST_F(Mail, TheOutboxGetsTheMessageWithItsPdf) {
    FileOutput output(options());
    ASSERT_EQ(mail(output, message), Wyslany);
    // The slash cannot stand in a file name, so "1/2026" becomes "1-2026", both here and in the
    // name of the attachment.
    ASSERT_THAT(output.written(), ElementsAre(folder / "outbox/Faktura 1-2026 Łódź.eml"));

    const ReceivedMail sent = readMail(output.written().front());
    EXPECT_EQ(sent.headers.at("From"), "Młyn <biuro@example.com>");
    // The '#' in the recipient's name turns into a space, and the padding of both name and address
    // is gone.
    EXPECT_EQ(sent.headers.at("To"), "Piekarnia Jan Gęś <jan@example.org>");
    EXPECT_EQ(sent.headers.at("Subject"), "Faktura za usługę");
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(sent.attachmentName, "Faktura 1-2026 Łódź.pdf");
    EXPECT_EQ(sent.attachmentType, "application/pdf");
    // This line also writes attachment.pdf, which the next one reads, so the two must stay in this
    // order.
    outputOf({"qpdf", "--check", folder.write("attachment.pdf", sent.attachment)});
    EXPECT_THAT(outputOf({"pdftotext", folder / "attachment.pdf", "-"}), StartsWith("Do zapłaty"));
}

TEST_F(Mail, EachRecipientHasANameOfItsOwnOrNone) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Biuro BUDREX <biuro@budrex.example>", "Biuro BUDREX <biuro@budrex.example>"},
        {" <jan@example.org> ", "Piekarnia Jan Gęś <jan@example.org>"},
        {"jan@example.org; Ewa Gęś <ewa@example.org>", "jan@example.org, Ewa Gęś <ewa@example.org>"},
        {R"("Kowalczyk, Jan" <jan@example.org>, ewa@example.org)",
         R"("Kowalczyk, Jan" <jan@example.org>, ewa@example.org)"},
        {R"("Jan <Biuro>" <jan@example.org>)", R"("Jan <Biuro>" <jan@example.org>)"},
    };
    for (const auto& [address, to] : cases) {
        message.address = Text::fromUtf8(address);
        FileOutput output(options());
        ASSERT_EQ(mail(output, message), Wyslany) << diagnostics.str();
        EXPECT_EQ(readMail(output.written().front()).headers.at("To"), to);
        // Each case then starts without an outbox. The next send has to create the folder again,
        // and finds no earlier message that holds the same file name.
        std::filesystem::remove_all(folder / "outbox");
    }
}

TEST_F(Mail, AnAttachmentIsNamedInUtf8ForNewerAndOlderReadersAlike) {
    message.fileName = "Wezwanie do zapłaty - ostateczne (Łódź, żółć)";
    FileOutput output(options());
    ASSERT_EQ(mail(output, message), Wyslany);

    const ReceivedMail sent = readMail(output.written().front());
    const std::string name = "Wezwanie do zapłaty - ostateczne (Łódź, żółć).pdf";
    EXPECT_EQ(sent.attachmentName, name);
    // The name is carried twice, in two encodings, and both must decode to the same text,
    // including the ".pdf" that was added to it.
    EXPECT_EQ(sent.attachmentOlderName, name);
    // Accepts both forms of the extended parameter: "filename*=" for a name in one piece and
    // "filename*0*=" for the first piece of a long one that is split.
    EXPECT_THAT(sent.attachmentHeaders, ContainsRegex("filename\\*(0\\*)?=(utf|UTF)-8''"));
    // The older form is an encoded word inside a quoted name parameter, starting with "=?utf-8?".
    EXPECT_THAT(sent.attachmentHeaders, ContainsRegex("name=\"[^\"]*=\\?(utf|UTF)-8\\?"));
}

TEST_F(Mail, AMessageWaitingInTheOutboxIsNeverReplaced) {
    message.fileName = "Nota";
    // Each sendTo is a run of its own, so the second has to notice the first message from the file
    // on disk, not from its own memory. It then takes the name "Nota (2)".
    for (int run = 0; run < 2; ++run) EXPECT_EQ(sendTo(Outbox{}), Wyslany);
    EXPECT_THAT(folder.files(), UnorderedElementsAre("outbox/Nota.eml", "outbox/Nota (2).eml"));
}

/// A run killed while it wrote a message leaves its hidden file in the outbox; the next run that stores a message there
/// removes it, but not the file of a run that is still writing.
TEST_F(Mail, ARunRemovesFromTheOutboxTheHiddenFilesOfDeadRuns) {
    // The array is zeroed and gethostname is told of one byte less, so the name ends in a zero
    // even if it had to be cut short.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    // The child ends at once, and _exit keeps it from running the exit handlers and flushing the
    // buffers it inherited from the test. Waiting for it matters: until it is reaped, its process
    // id still exists and the writer would not count as gone.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The file's name carries the host and the process id of its writer, which is what tells a
    // dead run's file from that of a live one.
    const auto hidden = [&](pid_t writer) {
        return "outbox/.selvane-" + std::string(host) + '-' + std::to_string(writer) + "-5.part";
    };
    folder.write(hidden(gone), "");
    // The parent process is alive and is not this test, so it stands for another run that is still
    // writing.
    folder.write(hidden(getppid()), "");
    message.fileName = "Nota";
    EXPECT_EQ(sendTo(Outbox{}), Wyslany);
    EXPECT_THAT(folder.files(), UnorderedElementsAre("outbox/Nota.eml", hidden(getppid())));
}

TEST_F(Mail, NoTextCanAddAHeaderOrARecipient) {
    const TestSmtpServer server;
    // The text tries to end a header, add a Bcc and start a body of its own. The zero byte is
    // joined on through fromBytes because a plain string literal read as a C string would end
    // there.
    const Text attack = "a\r\nBcc: spy@example.net\r\n\r\n" + Text::fromBytes({'\0'}) + "z";
    message.recipientName = "\"x\" <spy@example.net>, " + attack;
    message.subject = message.fileName = message.body = attack;
    ASSERT_EQ(sendTo(server.settings()), Wyslany);

    const ReceivedMail sent = server.received().at(0);
    EXPECT_THAT(sent.headers, UnorderedElementsAre(
                                  Pair("Return-Path", "<biuro@example.com>"), Pair("Delivered-To", "jan@example.org"),
                                  Key("From"), Pair("To", MatchesRegex(R"("([^"\]|\\.)*" <jan@example.org>)")),
                                  Pair("Subject", MatchesRegex("a +Bcc: spy@example.net +z")), Key("Date"),
                                  Key("Message-Id"), Key("MIME-Version"), Key("Content-Type")));
    // In the body the line breaks stay, since "Bcc:" is plain text after the blank line that ends
    // the headers. The zero byte becomes a space.
    EXPECT_EQ(sent.body, "a\nBcc: spy@example.net\n\n z");

    // An address is refused for a line break, for text after a closing bracket, for a missing or
    // bare "@", for a letter outside ASCII before the "@", and for a separator with nothing around
    // it.
    for (const char* address : {"jan@example.org\r\nBcc: spy@example.net", "jan@example.org> NOTIFY=NEVER", "jan", "@",
                                "żak@example.org", ";"}) {
        message.address = address;
        expectFailure(server.settings(), "is not an e-mail address");
    }
    message.address = "  jan       ";
    EXPECT_EQ(sendTo(server.settings()), Blad);
    // The padding is dropped before the address is quoted in the line: "  jan       " is reported
    // as jan.
    EXPECT_EQ(diagnostics.str(), "FA/1/03/2026: mail to jan not sent: \"jan\" is not an e-mail address\n");
    // Still the one message from the start of the test: none of the seven refused addresses led to
    // a delivery.
    EXPECT_THAT(server.received(), SizeIs(1));
}

TEST_F(Mail, NothingGoesOutWithoutAnAccountAnAddressOrAPage) {
    // No account is given at all, which has a result code of its own rather than the general Blad.
    FileOutput withoutAccount({.folder = folder.path()});
    EXPECT_EQ(mail(withoutAccount, message), NieskonfigurowaneKontoPocztowe);

    FileOutput output(options());
    EXPECT_EQ(mail(output, {.address = "     "}), BrakAdresuEMail);
    // This sink had no sheet added, so there is no page to attach, and the send fails although
    // account and address are in order.
    EXPECT_EQ(output.openMail(message.fileName)->send(message, {}), Blad);
    EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(Mail, AnUnusableOutboxIsAFailedDelivery) {
    // The outbox path names an ordinary file, so no message can be stored beneath it. The failure
    // is reported as Blad with the path in the diagnostics.
    EXPECT_EQ(sendTo(Outbox{folder.write("file", "")}), Blad);
    EXPECT_THAT(diagnostics.str(), HasSubstr("cannot write to " + (folder / "file").string()));
}

TEST_F(Mail, ScriptedOutcomesTakeThePlaceOfSuccessiveDeliveries) {
    OutputOptions scripted = options();
    scripted.mailOutcomes = {Blad, Wyslany, Przerwany};
    FileOutput output(scripted);

    // A message without an address is turned down before the script is consulted. Had it used up
    // an outcome, the first result in the loop below would be Wyslany instead of Blad.
    EXPECT_EQ(mail(output, {}), BrakAdresuEMail);
    // Three outcomes are scripted and four messages are sent: once the list is used up, the fourth
    // is delivered in the ordinary way.
    for (const auto expected : {Blad, Wyslany, Przerwany, Wyslany}) EXPECT_EQ(mail(output, message), expected);
    // The two files match the two results that were Wyslany; Blad and Przerwany leave nothing in
    // the outbox.
    EXPECT_THAT(folder.files(), SizeIs(2));
}

TEST_F(Mail, ArrivesOverEachKindOfConnection) {
    message.address = "jan@example.org; Ewa Gęś <ewa@example.org>";
    for (const auto security : {SmtpSecurity::None, SmtpSecurity::StartTls, SmtpSecurity::Tls}) {
        const TestSmtpServer server({.security = security});
        FileOutput output(options(server.settings()));
        ASSERT_EQ(mail(output, message), Wyslany) << diagnostics.str();
        // The record of the run keeps the addresses as they were typed, with the semicolon,
        // whereas the To header is written anew with commas.
        EXPECT_THAT(output.dispatched(), ElementsAre("mail to jan@example.org; Ewa Gęś <ewa@example.org>"));

        const auto received = server.received();
        ASSERT_THAT(received, SizeIs(1));
        // Both recipients share one message, as the count of one above shows; the test server
        // lists them with a line break between.
        EXPECT_EQ(received[0].headers.at("Delivered-To"), "jan@example.org\newa@example.org");
        EXPECT_EQ(received[0].body, body);
        EXPECT_THAT(outputOf({"pdftotext", "-", "-"}, {.input = received[0].attachment}), StartsWith("Do zapłaty"));
    }
}

TEST_F(Mail, NothingIsSentToAServerThatCannotProveItself) {
    for (const auto security : {SmtpSecurity::StartTls, SmtpSecurity::Tls}) {
        const TestSmtpServer stranger({.security = security});
        // The settings that the test server hands out include a CA file that vouches for it. With
        // that cleared, its certificate has nothing to back it, and the delivery must stop before
        // any message goes.
        SmtpServer trustingTheSystem = stranger.settings();
        trustingTheSystem.caFile.clear();
        expectFailure(trustingTheSystem, "certificate");
        EXPECT_THAT(stranger.received(), IsEmpty());
    }

    // Here the CA file is kept, so the certificate's origin is in order, but it is made out to
    // example.net while the client connects to 127.0.0.1. The name alone must be enough to refuse.
    const TestSmtpServer impostor({.security = SmtpSecurity::StartTls, .certifiedName = "DNS:example.net"});
    expectFailure(impostor.settings(), "certificate");
    EXPECT_THAT(impostor.received(), IsEmpty());

    const TestSmtpServer plain;
    // Security is left at its default, which asks for STARTTLS. This server does not offer it, and
    // the client must fail rather than go on unencrypted.
    expectFailure({.host = plain.settings().host, .port = plain.settings().port}, "STARTTLS");
    EXPECT_THAT(plain.received(), IsEmpty());
}

TEST_F(Mail, ThePasswordComesFromTheEnvironmentAndIsNeverShown) {
    const TestSmtpServer server({.security = SmtpSecurity::StartTls, .login = "biuro:sezam"});
    SmtpServer settings = server.settings();
    settings.user = "biuro";
    settings.passwordVariable = "SELVANE_TEST_PASSWORD";

    unsetenv("SELVANE_TEST_PASSWORD");
    // With the variable unset, the line names the variable, which is what the user has to set.
    expectFailure(settings, "SELVANE_TEST_PASSWORD");
    setenv("SELVANE_TEST_PASSWORD", "mistyped", 1);
    // Here the password is sent and the server turns it down; 535 is its reply code for a failed
    // login.
    expectFailure(settings, "535");
    EXPECT_THAT(diagnostics.str(), Not(HasSubstr("mistyped")));
    setenv("SELVANE_TEST_PASSWORD", "sezam", 1);
    EXPECT_EQ(sendTo(settings), Wyslany) << diagnostics.str();
    EXPECT_THAT(server.received(), SizeIs(1));

    const TestSmtpServer plain;
    SmtpServer inTheClear = plain.settings();
    inTheClear.security = SmtpSecurity::None;
    inTheClear.user = "biuro";
    inTheClear.passwordVariable = "SELVANE_TEST_PASSWORD";
    // A login over an unencrypted connection would expose the password, so the client refuses it
    // by itself, before the server gets a message.
    expectFailure(inTheClear, "only over TLS");
    EXPECT_THAT(plain.received(), IsEmpty());
    EXPECT_THAT(diagnostics.str(), Not(HasSubstr("sezam")));
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run after this one.
    unsetenv("SELVANE_TEST_PASSWORD");
}

TEST_F(Mail, ARefusedOrBrokenDeliveryFailsWithAReasonThatTheUserCanActOn) {
    const std::vector<std::pair<SmtpServerOptions, std::string>> cases{
        {{.unknownRecipient = "jan@example.org"},
         "the server refused the address jan@example.org (550 No such mailbox)"},
        {{.fault = SmtpFault::Refuse}, "the server did not take the message (554 Not wanted here)"},
        // Only a completion code takes a message; an intermediate one at its end takes nothing.
        {{.fault = SmtpFault::Intermediate}, "the server did not take the message (354 Go on)"},
        {{.fault = SmtpFault::TooLarge},
         "the server did not take the message (552 5.3.4 Error: message file too big): it is too large"},
        {{.accept = 1}, "the server closed the connection (421 4.7.0 localhost Error: too many connections)"},
    };
    // Within the loop, the name options means those of the server and hides the fixture's method.
    // The reasons hold parentheses, so the line is compared as a string and not through
    // expectFailure.
    for (const auto& [options, reason] : cases) {
        const TestSmtpServer server(options);
        // The server with accept set to 1 serves one connection and answers the next with 421. The
        // first delivery uses up that one, so that the second meets the refusal.
        if (options.accept > 0) {
            EXPECT_EQ(sendTo(server.settings()), Wyslany);
        }
        EXPECT_EQ(sendTo(server.settings()), Blad);
        EXPECT_EQ(diagnostics.str(), "FA/1/03/2026: mail to jan@example.org not sent: " + reason + "\n");
    }
    expectFailure({.host = "127.0.0.1", .port = 1}, "connect");
    // The host holds a slash and a space, so it is turned down as an address before any connection
    // is tried.
    expectFailure({.host = "example.org/x y"}, "is not a server's address");
}

TEST_F(Mail, AServerIsWaitedForAsLongAsTheSettingsSayForEachReplyAndOnceInARun) {
    const TestSmtpServer server({.fault = SmtpFault::Silent});
    SmtpServer impatient = server.settings();
    impatient.timeout = std::chrono::seconds(1);
    const std::string silence = "127.0.0.1:" + std::to_string(impatient.port) + " did not answer within 1 s";

    FileOutput output(options(impatient));
    // The first attempt waits out the one second; the other two fail at once, because the run
    // remembers the silence. The lines say so with "not tried again", and the server sees a single
    // connection.
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(mail(output, message), Blad);
    const std::string line = "FA/1/03/2026: mail to jan@example.org not sent: " + silence;
    EXPECT_EQ(diagnostics.str(), line + "\n" + line + ", earlier in this run: not tried again\n" + line +
                                     ", earlier in this run: not tried again\n");
    // Messages that were not tried count as not sent too, so the receipts list all three and not
    // just the one that timed out.
    EXPECT_EQ(output.receipts().messagesNotSent.size(), 3U);
    EXPECT_EQ(server.connections(), 1);
}

/// Sends `count` messages in one run, and gives what came of each.
std::vector<SENDMAILREZULTATWYSYLKI> Mail::sendEach(int count, const SmtpServer& server) {
    std::vector<SENDMAILREZULTATWYSYLKI> results;
    diagnostics.str("");
    output.emplace(options(server));
    for (int at = 0; at < count; ++at) results.push_back(mail(*output, message));
    // Ends the run here rather than with the fixture, so that the goodbye has been said before the
    // caller looks at the server's counters.
    output.reset();
    return results;
}

// The server ends the connection between messages: at a limit of its own, or because the next message was long in
// coming. An invoice that it never took up goes on a new connection, which logs in again.
TEST_F(Mail, AServerThatEndsTheConnectionBetweenMessagesCostsNoMessage) {
    setenv("SELVANE_TEST_PASSWORD", "sezam", 1);
    // The same limit is made known in three ways. Whichever the server uses, the client has to
    // recognise it as the end of a connection and not as a refusal of the message.
    for (const SmtpGoodbye goodbye : {SmtpGoodbye::AtReset, SmtpGoodbye::AtMail, SmtpGoodbye::Close}) {
        const TestSmtpServer server(
            {.security = SmtpSecurity::StartTls, .login = "biuro:sezam", .limit = 5, .goodbye = goodbye});
        SmtpServer settings = server.settings();
        settings.user = "biuro";
        settings.passwordVariable = "SELVANE_TEST_PASSWORD";
        // With five messages a connection, twelve make 5 + 5 + 2, hence three connections and
        // three logins. The move to a new one leaves no line in the diagnostics.
        EXPECT_THAT(sendEach(12, settings), Each(Wyslany)) << diagnostics.str();
        EXPECT_EQ(diagnostics.str(), "");
        EXPECT_EQ(server.accepted(), 12);
        EXPECT_EQ(server.connections(), 3);
        EXPECT_EQ(server.logins(), 3);
    }
    unsetenv("SELVANE_TEST_PASSWORD");
}

TEST_F(Mail, AServerThatRefusesTheNewConnectionTooEndsTheRun) {
    const TestSmtpServer server({.limit = 2, .accept = 1});
    // Two messages fill the first connection. The third needs a new one and is refused with 421,
    // and the fourth is not tried. The refused connection counts as well, which makes two
    // connections for two accepted messages.
    EXPECT_THAT(sendEach(4, server.settings()), ElementsAre(Wyslany, Wyslany, Blad, Blad));
    const std::string line =
        "FA/1/03/2026: mail to jan@example.org not sent: the server closed the connection (421 "
        "4.7.0 localhost Error: too many connections)";
    EXPECT_EQ(diagnostics.str(), line + "\n" + line + ", earlier in this run: not tried again\n");
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.accepted(), 2);
}

// The server answers the end of a message once it has stored it, which may take long.
TEST_F(Mail, TheAnswerToAMessageIsWaitedForLongerThanOtherAnswers) {
    const TestSmtpServer slow({.heldMessage = 2, .hold = std::chrono::milliseconds(2500)});
    SmtpServer impatient = slow.settings();
    impatient.timeout = std::chrono::seconds(1);
    // The second message is answered after 2.5 s although timeout is 1 s. It passes because the
    // answer to a whole message falls under deliveryTimeout, left here at its longer default; the
    // next test shortens both.
    EXPECT_THAT(sendEach(3, impatient), Each(Wyslany)) << diagnostics.str();
    EXPECT_EQ(slow.accepted(), 3);
    EXPECT_EQ(slow.connections(), 1);
}

// It may have stored the message, and so the message is never said to be not sent: sending it again may send it twice.
TEST_F(Mail, AMessageThatTheServerDidNotAnswerMayHaveBeenDelivered) {
    const std::string uncertain =
        "FA/1/03/2026: mail to jan@example.org may have been delivered: the server did not "
        "answer after the message (";
    const std::string check = "); check before sending it again\n";

    const TestSmtpServer slow({.heldMessage = 2, .hold = std::chrono::milliseconds(3000)});
    SmtpServer impatient = slow.settings();
    // With both limits at 1 s, the 3 s pause outlasts the wait for the second message. That one is
    // reported as uncertain, while the third, which never left, is plainly "not sent".
    impatient.timeout = impatient.deliveryTimeout = std::chrono::seconds(1);
    EXPECT_THAT(sendEach(3, impatient), ElementsAre(Wyslany, Blad, Blad));
    EXPECT_EQ(diagnostics.str(), uncertain + "no answer within 1 s" + check +
                                     "FA/1/03/2026: mail to jan@example.org not sent: the server did not answer after "
                                     "a message (no answer within 1 s), earlier in this run: not tried again\n");
    // The server did take the second message, although its result is Blad: this is the case that
    // the words "may have been delivered" are for.
    EXPECT_EQ(slow.accepted(), 2);

    // A server that closes the connection after the message is tried again with the next, on a new connection.
    const TestSmtpServer dropping({.fault = SmtpFault::Drop});
    EXPECT_THAT(sendEach(2, dropping.settings()), ElementsAre(Blad, Blad));
    EXPECT_EQ(diagnostics.str(),
              uncertain + "it closed the connection" + check + uncertain + "it closed the connection" + check);
    EXPECT_EQ(dropping.connections(), 2);
}

TEST_F(Mail, ARefusedMessageKeepsTheConnection) {
    const TestSmtpServer server({.unknownRecipient = "ewa@example.org", .busyRecipient = "ola@example.org"});
    diagnostics.str("");
    {
        // The block ends the run before the counters are read.
        FileOutput output(options(server.settings()));
        for (const char* address : {"jan@example.org", "ewa@example.org", "ola@example.org", "jan@example.org"}) {
            message.address = address;
            // The address is made a string first, since comparing two char pointers would compare
            // where they point and not the text.
            EXPECT_EQ(mail(output, message), std::string(address) == "jan@example.org" ? Wyslany : Blad);
        }
    }
    EXPECT_EQ(diagnostics.str(),
              "FA/1/03/2026: mail to ewa@example.org not sent: the server refused the address ewa@example.org (550 No "
              "such mailbox)\n"
              "FA/1/03/2026: mail to ola@example.org not sent: the server refused the address ola@example.org (450 "
              "4.2.1 Mailbox busy, try again later)\n");
    EXPECT_EQ(server.accepted(), 2);
    EXPECT_EQ(server.connections(), 1);
    // The connection is reset before each message after the first, so four messages make three
    // resets, whether the one before was taken or refused.
    EXPECT_EQ(server.resets(), 3);
}

// A server that refuses two messages in a row at their sender refuses the client, for now.
TEST_F(Mail, AServerThatRefusesTheClientEndsTheRun) {
    const TestSmtpServer server({.busyFrom = 2});
    // From the second message on the server refuses. One refusal could concern the message alone,
    // so the third is still tried; after two in a row the fourth is not.
    EXPECT_THAT(sendEach(4, server.settings()), ElementsAre(Wyslany, Blad, Blad, Blad));
    const std::string line =
        "FA/1/03/2026: mail to jan@example.org not sent: the server did not take the message (450 "
        "4.7.1 Error: too much mail from 127.0.0.1)";
    EXPECT_EQ(diagnostics.str(), line + "\n" + line + "\n" + line + ", earlier in this run: not tried again\n");
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(Mail, AServerThatTakesOneRecipientAMessageGetsAMessageForEach) {
    message.address = "jan@example.org, ewa@example.org";
    const TestSmtpServer server({.oneRecipient = true});
    // The caller sent one message and gets one result, though the server is handed two.
    EXPECT_THAT(sendEach(1, server.settings()), ElementsAre(Wyslany)) << diagnostics.str();
    const auto received = server.received();
    ASSERT_THAT(received, SizeIs(2));
    EXPECT_EQ(received[0].headers.at("Delivered-To"), "jan@example.org");
    EXPECT_EQ(received[1].headers.at("Delivered-To"), "ewa@example.org");
    // Each copy still names both recipients in its To header; only the address it is delivered to
    // differs.
    EXPECT_EQ(received[1].headers.at("To"), "jan@example.org, ewa@example.org");
    EXPECT_EQ(server.connections(), 1);

    // Where the further message is refused, the line says who has it.
    const TestSmtpServer refusing({.unknownRecipient = "ewa@example.org", .oneRecipient = true});
    EXPECT_THAT(sendEach(1, refusing.settings()), ElementsAre(Blad));
    EXPECT_EQ(
        diagnostics.str(),
        "FA/1/03/2026: mail to jan@example.org, ewa@example.org not sent: delivered to jan@example.org alone: the "
        "server refused the address ewa@example.org (550 No such mailbox)\n");
    EXPECT_EQ(refusing.accepted(), 1);

    // The server ends the connection before the further message, and refuses the new one.
    const TestSmtpServer ending({.oneRecipient = true, .limit = 1, .accept = 1});
    EXPECT_THAT(sendEach(1, ending.settings()), ElementsAre(Blad));
    EXPECT_EQ(
        diagnostics.str(),
        "FA/1/03/2026: mail to jan@example.org, ewa@example.org not sent: delivered to jan@example.org alone: the "
        "server closed the connection (421 4.7.0 localhost Error: too many connections)\n");
    EXPECT_EQ(ending.accepted(), 1);
}

// FA/6 goes to three addresses, and the server takes one recipient a message, and one message a connection.
TEST_F(Mail, AMessageSplitByTheServerIsItsOwnInvoicesAlone) {
    // Sends two different invoices in one run, which the fixture's helpers cannot do because they
    // use one number. The sink of FA/6 is still open when that of FA/7 is made, and nothing of the
    // first may show up in the lines of the second.
    const auto run = [&](const TestSmtpServer& server) {
        diagnostics.str("");
        FileOutput output(options(server.settings()));
        message.address = "a1@example.org, a2@example.org, a3@example.org";
        const auto sixth = output.openMail(message.fileName);
        sixth->add(sheetSaying("Do zapłaty"));
        const auto sixthResult = sixth->send(message, {"FA/6/03/2026", "BUDREX"});
        message.address = "b@example.org";
        const auto seventh = output.openMail(message.fileName);
        seventh->add(sheetSaying("Do zapłaty"));
        return std::vector{sixthResult, seventh->send(message, {"FA/7/03/2026", "BUDREX"})};
    };

    // Each part of FA/6 has a new connection, and so has FA/7.
    const TestSmtpServer splitting({.oneRecipient = true, .limit = 1});
    EXPECT_THAT(run(splitting), ElementsAre(Wyslany, Wyslany));
    EXPECT_EQ(diagnostics.str(), "");
    // Three addresses of FA/6 and one of FA/7 make four messages, each on a connection of its own.
    EXPECT_EQ(splitting.accepted(), 4);
    EXPECT_EQ(splitting.connections(), 4);

    // The third connection is refused: the server is not tried again, and what FA/6 reached is FA/6's alone.
    const TestSmtpServer refusing({.oneRecipient = true, .limit = 1, .accept = 2});
    EXPECT_THAT(run(refusing), ElementsAre(Blad, Blad));
    const std::string refused = "the server closed the connection (421 4.7.0 localhost Error: too many connections)";
    EXPECT_EQ(diagnostics.str(),
              "FA/6/03/2026: mail to a1@example.org, a2@example.org, a3@example.org not sent: delivered to "
              "a1@example.org, a2@example.org alone: " +
                  refused + "\nFA/7/03/2026: mail to b@example.org not sent: " + refused +
                  ", earlier in this run: not tried again\n");
    EXPECT_EQ(refusing.accepted(), 2);
    // The two that were served and the third that was refused; FA/7 adds none, because the run has
    // given the server up.
    EXPECT_EQ(refusing.connections(), 3);
}

// What kept the answer away is named: the message may have been delivered all the same.
TEST_F(Mail, TheReasonThatAMessageMayHaveBeenDeliveredIsTheTrueOne) {
    // The reasons are parts of a regular expression, hence the escaped parentheses. The wording of
    // a TLS failure comes from the library, so the pattern accepts any text there.
    const std::vector<std::tuple<SmtpFault, SmtpSecurity, std::string>> cases{
        {SmtpFault::NotSmtp, SmtpSecurity::None, "it answered \"OK thanks\", which is not an SMTP reply"},
        {SmtpFault::Reset, SmtpSecurity::None, "the connection was reset"},
        {SmtpFault::Reset, SmtpSecurity::StartTls, "the connection was reset"},
        {SmtpFault::Drop, SmtpSecurity::Tls, "it closed the connection"},
        {SmtpFault::Garble, SmtpSecurity::StartTls, "TLS failed \\([^)\n]+\\)"},
    };
    for (const auto& [fault, security, reason] : cases) {
        const TestSmtpServer server({.security = security, .fault = fault});
        EXPECT_EQ(sendTo(server.settings()), Blad) << reason;
        EXPECT_THAT(diagnostics.str(),
                    MatchesRegex("FA/1/03/2026: mail to jan@example.org may have been delivered: the server did not "
                                 "answer after the message \\(" +
                                 reason + "\\); check before sending it again\n"));
        // With Drop the server closes the connection without counting the message; with the other
        // faults it has taken it. The client cannot tell these apart, so its line makes the same
        // reservation in both cases.
        EXPECT_EQ(server.accepted(), fault == SmtpFault::Drop ? 0 : 1) << reason;
    }
}

// The server announces its limit, and a message larger than that is refused before it goes: neither is the client.
TEST_F(Mail, AMessageTooLargeForTheServerIsRefusedBeforeItGoes) {
    const TestSmtpServer server({.sizeLimit = 100'000});
    const MailMessage small = message;
    // The body alone, at 150,000 bytes, is over the limit of 100,000, whatever the attachment
    // adds.
    message.body = Text::fromUtf8(std::string(150'000, 'x'));
    const MailMessage large = message;
    diagnostics.str("");
    std::vector<SENDMAILREZULTATWYSYLKI> results;
    {
        FileOutput output(options(server.settings()));
        // Two refusals in a row would end the run if they were aimed at the client, as in the test
        // with busyFrom. The small message at the end shows that refusals for size do not count
        // towards that.
        for (const MailMessage& each : {large, large, small}) results.push_back(mail(output, each));
    }
    EXPECT_THAT(results, ElementsAre(Blad, Blad, Wyslany));
    const std::string line =
        "FA/1/03/2026: mail to jan@example.org not sent: the server did not take the message (552 Error: message size "
        "exceeds fixed maximum message size): it is too large\n";
    EXPECT_EQ(diagnostics.str(), line + line);
    // The one DATA command is that of the small message: the large ones were refused before their
    // content was sent.
    EXPECT_EQ(server.dataCommands(), 1);
    EXPECT_EQ(server.connections(), 1);
}

/// A server of a few lines that ends its replies in LF alone, and counts the messages that it takes in.
class BareLineFeedServer {
public:
    // The listening socket and port_ have to be ready before the thread starts, because serve uses
    // the socket and settings() hands out the port.
    BareLineFeedServer() {
        listener_ = test::listenOnLoopback(port_);
        thread_ = std::thread([this] { serve(); });
    }
    // Shutting the socket down wakes a thread still waiting in accept, and the descriptor is
    // closed only after the join, so serve cannot use a number that has been given to something
    // else. A client that is still connected would hold up the join, so the run must end before
    // the server does.
    ~BareLineFeedServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    SmtpServer settings() const { return {.host = "127.0.0.1", .port = port_, .security = SmtpSecurity::None}; }
    int messages() const { return messages_; }

private:
    // Accepts a single client, so a sender that opened a second connection would get no greeting.
    // Two messages counted here therefore came over one connection.
    void serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        // Lives outside the loop because one read may bring more than a line; what is left over
        // has to wait for the next call.
        std::string unread;
        const auto say = [&](const std::string& reply) { (void)!write(client, reply.data(), reply.size()); };
        say("220 localhost ESMTP\n");
        bool inData = false;
        while (const std::optional<std::string> next = nextLine(client, unread)) {
            const std::string& line = *next;
            // Inside a message, lines are content and not commands, so a body line such as "QUIT"
            // must not end the session. The fixture's body has a line of a single dot: sent
            // unaltered, it would end the message too early here.
            if (inData) {
                if (line == ".") {
                    inData = false;
                    // Counted before the reply goes out, so a client that has its 250 finds the
                    // message already in the count.
                    ++messages_;
                    say("250 2.0.0 queued\n");
                }
            } else if (line.starts_with("EHLO")) {
                // The hyphen after the first 250 says that another line follows, and the space in
                // the second marks the last one. With bare line feeds, the client must still find
                // that end.
                say("250-localhost\n250 8BITMIME\n");
            } else if (line == "DATA") {
                inData = true;
                say("354 end with a dot\n");
            } else if (line == "QUIT") {
                say("221 bye\n");
                break;
            } else {
                // Answers the commands not handled above, such as MAIL, RCPT and RSET, with the
                // same success.
                say("250 2.1.0 ok\n");
            }
        }
        close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the server's thread raises it while the test's thread reads it.
    std::atomic<int> messages_ = 0;
    std::thread thread_;
};

TEST_F(Mail, AServerWhoseLinesEndInALineFeedAloneIsUnderstood) {
    const BareLineFeedServer server;
    EXPECT_THAT(sendEach(2, server.settings()), ElementsAre(Wyslany, Wyslany)) << diagnostics.str();
    EXPECT_EQ(server.messages(), 2);
}

TEST_F(Mail, TheMessagesOfARunShareOneConnectionAndOneLogin) {
    setenv("SELVANE_TEST_PASSWORD", "sezam", 1);
    for (const auto security : {SmtpSecurity::None, SmtpSecurity::StartTls}) {
        // A login is refused without TLS, so the unencrypted case goes without one and expects a
        // count of zero.
        const bool login = security != SmtpSecurity::None;
        const TestSmtpServer server({.security = security, .login = login ? "biuro:sezam" : ""});
        SmtpServer settings = server.settings();
        if (login) {
            settings.user = "biuro";
            settings.passwordVariable = "SELVANE_TEST_PASSWORD";
        }
        {
            FileOutput output(options(settings));
            // The loop counter hides the fixture's message, which is why that one is reached
            // through this.
            for (int message = 0; message < 3; ++message) EXPECT_EQ(mail(output, this->message), Wyslany);
        }
        EXPECT_THAT(server.received(), SizeIs(3)) << diagnostics.str();
        EXPECT_EQ(server.connections(), 1);
        // Three messages on one connection need a reset between them, hence two, and a single
        // goodbye at the end of the run.
        EXPECT_EQ(server.resets(), 2);
        EXPECT_EQ(server.logins(), login ? 1 : 0);
        EXPECT_EQ(server.quits(), 1);
    }
    unsetenv("SELVANE_TEST_PASSWORD");
}

TEST_F(Mail, ARefusedLoginOrTlsIsNotTriedAgainInTheRun) {
    setenv("SELVANE_TEST_PASSWORD", "mistyped", 1);
    const TestSmtpServer guarded({.security = SmtpSecurity::StartTls, .login = "biuro:sezam"});
    SmtpServer wrongPassword = guarded.settings();
    wrongPassword.user = "biuro";
    wrongPassword.passwordVariable = "SELVANE_TEST_PASSWORD";
    const TestSmtpServer impostor({.security = SmtpSecurity::StartTls, .certifiedName = "DNS:example.net"});
    const TestSmtpServer plain;
    SmtpServer plainAsStartTls = plain.settings();
    plainAsStartTls.security = SmtpSecurity::StartTls;
    // Each case fails at another step before a message can go: TLS not offered, login refused,
    // certificate not accepted. The server is held by pointer so that its counters can be read
    // after the run.
    const std::vector<std::tuple<SmtpServer, const TestSmtpServer*, std::string>> cases{
        {plainAsStartTls, &plain, "127.0.0.1:" + std::to_string(plain.settings().port) + ": STARTTLS not supported"},
        {wrongPassword, &guarded, "the server refused the login \\(535 5.7.8 Authentication credentials invalid\\)"},
        {impostor.settings(), &impostor,
         "127.0.0.1:" + std::to_string(impostor.settings().port) + ": [^\n]*certificate[^\n]*"},
    };
    for (const auto& [settings, server, reason] : cases) {
        diagnostics.str("");
        FileOutput output(options(settings));
        for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(mail(output, message), Blad);
        const std::string line = "FA/1/03/2026: mail to jan@example.org not sent: " + reason;
        EXPECT_THAT(diagnostics.str(), MatchesRegex(line + "\n" + line + ", earlier in this run: not tried again\n" +
                                                    line + ", earlier in this run: not tried again\n"));
        EXPECT_EQ(server->connections(), 1);
        // A refused login counts as one, so this proves that the wrong password was offered once
        // and not three times. The other two cases stop before the login.
        EXPECT_EQ(server->logins(), server == &guarded ? 1 : 0);
        EXPECT_THAT(server->received(), IsEmpty());
    }
    unsetenv("SELVANE_TEST_PASSWORD");
}

// The server has taken every message by the time that the run says goodbye.
TEST_F(Mail, AServerThatNeverAnswersQuitKeepsTheRunAMomentOnly) {
    const TestSmtpServer server({.fault = SmtpFault::SilentQuit});
    SmtpServer patient = server.settings();
    patient.timeout = std::chrono::seconds(8);
    // The clock starts before the run and is read after its block, so the wait for the answer to
    // QUIT, which happens when the output is destroyed, is part of the measured time.
    const auto start = std::chrono::steady_clock::now();
    {
        FileOutput output(options(patient));
        for (int message = 0; message < 5; ++message) EXPECT_EQ(mail(output, this->message), Wyslany);
    }
    // Waiting for the goodbye with the ordinary timeout would take at least 8 s, so a shorter time
    // proves that QUIT has a smaller limit of its own. The missing answer is not reported either.
    EXPECT_LT(std::chrono::steady_clock::now() - start, patient.timeout);
    EXPECT_THAT(server.received(), SizeIs(5));
    EXPECT_EQ(server.quits(), 1);
    EXPECT_EQ(diagnostics.str(), "");
}

}  // namespace
}  // namespace selvane::test

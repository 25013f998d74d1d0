/*
 * Runs the real command on DBF tables and lets it mail invoices to a test SMTP server, then
 * compares three accounts of the same run: what the command said, what the server took in and what
 * stands in OBROTYD.dbf. A test first writes the tables with Python, then starts its server,
 * because the job text needs the server's host and port, and only then starts the run. Tests that
 * interrupt a run wait for a state of the server, not for a time, before they send the signal. The
 * exit status is 0 when everything went, 1 when a message did not, 2 when the run was refused or
 * broke off, and 128 plus the signal when one ended it.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "support/paths.h"
#include "support/smtp_server.h"

// The whole way, with other people's programs at both ends: DBF files in, messages out.
namespace selvane::test {
namespace {

using namespace testing;

// The scripts below import dbf and dbfread, so this interpreter has to have both modules
// installed.
constexpr const char* python = "/usr/bin/python3";

/// Writes the sample company's tables as DBF files. Every document says that it was sent long ago.
constexpr const char* writeTables = R"py(
import datetime, dbf, json, sys
def declared(kind):
    width, _, decimals = kind[1:].partition(".")
    return {"C": f"C({width})", "N": f"N({width},{decimals or 0})"}.get(kind[0], kind)
for name in ["FIRMA", "FZAPLATY", "KLIENT", "KONTAB", "OBROTYD", "OBROTYT", "TOWAR", "ZAPLAT"]:
    source = json.load(open(f"{sys.argv[1]}/{name}.json", encoding="utf-8"))
    kinds = source["fields"]
    table = dbf.Table(f"{sys.argv[2]}/{name}.dbf", [f"{f} {declared(k)}" for f, k in kinds.items()], codepage="cp852")
    table.open(dbf.READ_WRITE)
    for row in source["rows"]:
        if name == "OBROTYD":
            row.update(SENDMAIL=2, SM_INFO="dawno")
        table.append({f.lower(): datetime.date.fromisoformat(v) if kinds[f] == "D" else v for f, v in row.items() if v != ""})
    table.close()
)py";

// Prints one line for each FA document, in the order of the table's records: number, state and
// note, such as "FA/1/02/2026|2|dawno". An empty note leaves the bar at the end of the line, so
// "FA/1/03/2026|3|\n" also asserts that no date stands beside the state.
constexpr const char* readStates = R"py(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1], encoding="cp852"):
    if row["SYMBOL"] == "FA":
        print(row["FAKTURA"], row["SENDMAIL"], row["SM_INFO"], sep="|")
)py";

/// The server of a job's mail account, over STARTTLS.
std::string smtpOf(const standin::SmtpServer& server, const std::string& more = "") {
    // The text in more is pasted straight after the last value, so it has to be empty or begin
    // with a comma, as in `, "timeoutSeconds": 1`. The brace at the end closes only "smtp"; the
    // callers add two more for "mail" and for the job itself.
    return R"("smtp": {"security": "starttls", "host": ")" + server.host + R"(", "port": )" +
           std::to_string(server.port) + R"(, "caFile": ")" + server.caFile.string() + "\"" + more + "}";
}

/// Two of the eight invoices are not in the list. The user interrupts the fourth delivery.
std::string jobFor(const standin::SmtpServer& server) {
    // Six invoices are in the list. FA/1/01, FA/2/02 and FA/2/03 use up the three outcomes
    // Wyslany, although the server refuses the second of them. FA/3/03 has no address and so takes
    // no outcome. FA/4/03 is therefore the fourth delivery and meets Przerwany, and FA/5/03 is not
    // reached. The fixed "today" makes the date in the marks predictable.
    return R"({"call": "DRUKUJFAKTURWIELETERAZ", "today": "2026-03-31",
      "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA",
                  "DATA_FAKT": [{"to": "2026-01-31"}, "2026-02-12", {"from": "2026-03-06"}]}},
                "zaznaczony": true}, 1, false, "Anna Jaworska", 5],
      "variables": {"cFakturaMailTemat": "%faktura%", "cFakturaMailTresc": "Do zapłaty: %wartoscFaktury% %waluta%"},
      "mail": {"address": "biuro@jawornik.example", "outcomes": ["Wyslany", "Wyslany", "Wyslany", "Przerwany"], )" +
           smtpOf(server) + "}}";
}

/// The numbers of the invoices on the first pages in a PDF file.
std::vector<std::string> invoicesIn(const std::string& pdf) {
    // pdftotext puts a form feed between pages. For each "Strona 1" the search goes back to the
    // form feed before it, or to the start of the text, and takes the first "FA/" from there. The
    // 12 characters fit a number such as FA/1/01/2026, with one digit for the invoice. The line
    // end in the pattern keeps page 10 from passing for page 1. Two invoices in one attachment
    // would give two numbers.
    const TemporaryFolder folder;
    const std::string text = outputOf({"pdftotext", folder.write("invoice.pdf", pdf), "-"});
    std::vector<std::string> numbers;
    for (std::size_t at = text.find("Strona 1\n"); at != std::string::npos; at = text.find("Strona 1\n", at + 1)) {
        const std::size_t page = text.rfind('\f', at);
        numbers.push_back(text.substr(text.find("FA/", page == std::string::npos ? 0 : page), 12));
    }
    return numbers;
}

TEST(MailedBatch, SendsEachInvoiceOnceAndLeavesItsTrueStateInTheTable) {
    const TemporaryFolder data;
    const TemporaryFolder work;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // The contractor at this address stands for a delivery that fails at the server while the rest
    // of the batch goes on.
    const TestSmtpServer server(
        {.security = standin::SmtpSecurity::StartTls, .unknownRecipient = "biuro@dekarz.example"});

    const ProcessResult run = runProgram({commandPath(), "print", work.write("job.json", jobFor(server.settings())),
                                          "--data", data.path(), "--out", work / "out"});
    // The interrupted ones are not counted: the user chose to stop.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Przerwano wysyłanie faktur."));
    EXPECT_THAT(run.err, HasSubstr("\nFA/3/03/2026: KOWALCZYK has no e-mail address; not sent\n"));
    EXPECT_THAT(run.err, EndsWith("\n2 of 4 messages sent; 2 not sent:\n"
                                  "  FA/2/02/2026: the server refused the address biuro@dekarz.example (550 No such "
                                  "mailbox)\n"
                                  "  FA/3/03/2026: KOWALCZYK has no e-mail address\n"));

    const std::vector<ReceivedMail> mails = server.received();
    // An ASSERT, because the lines below index both messages.
    ASSERT_THAT(mails, SizeIs(2)) << run.err;
    EXPECT_EQ(mails[0].headers.at("Delivered-To"), "biuro@budrex.example");
    EXPECT_EQ(mails[0].headers.at("Subject"), "Faktura FA/1/01/2026");
    EXPECT_THAT(mails[0].body, StartsWith("Do zapłaty: 7 677,66 PLN"));
    EXPECT_THAT(invoicesIn(mails[0].attachment), ElementsAre("FA/1/01/2026"));
    EXPECT_EQ(mails[1].headers.at("Delivered-To"), "biuro@domlux.example");
    // The slashes of the invoice number become hyphens, since a file name cannot hold them.
    EXPECT_EQ(mails[1].attachmentName, "Faktura FA-2-03-2026.pdf");
    EXPECT_THAT(invoicesIn(mails[1].attachment), ElementsAre("FA/2/03/2026"));

    // State 1 is waiting to be sent, 2 sent, 3 failed and 4 without an address. The hand-over
    // clears the old note of each invoice in the batch, so "dawno" survives only on the two that
    // the list leaves out. FA/4/03 and FA/5/03 keep state 1 because the user's interruption is no
    // failure of theirs.
    EXPECT_EQ(outputOf({python, "-c", readStates, data / "OBROTYD.dbf"}),
              "FA/1/01/2026|2|31-03-2026 12:00:00\n"
              "FA/1/02/2026|2|dawno\n"  // not in the batch
              "FA/2/02/2026|3|\n"       // refused by the server
              "FA/1/03/2026|2|dawno\n"
              "FA/2/03/2026|2|31-03-2026 12:00:00\n"
              "FA/3/03/2026|4|\n"  // no address
              "FA/4/03/2026|1|\n"  // interrupted
              "FA/5/03/2026|1|\n");
}

/// Gives a contractor a name in which a line break would begin a header of its own.
constexpr const char* renameContractor = R"py(
import dbf, sys
table = dbf.Table(sys.argv[1])
table.open(dbf.READ_WRITE)
for record in table:
    if record.nazwa_skr.strip() == sys.argv[2]:
        dbf.write(record, nazwa_pel=sys.argv[3])
table.close()
)py";

/// Holds the lock of one invoice's record, as another user of the tables would, until it is killed. Says the record's
/// number and its own.
constexpr const char* holdLock = R"py(
import dbfread, fcntl, os, struct, sys, time
path, invoice = sys.argv[1], sys.argv[2]
with open(path, "rb") as table:
    start, size = struct.unpack("<HH", table.read(12)[8:12])
position = [row["FAKTURA"] for row in dbfread.DBF(path, encoding="cp852")].index(invoice)
held = open(path, "r+b")
fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB, size, start + position * size)
print(f"record {position + 1}: locked by process {os.getpid()}", flush=True)
time.sleep(600)
)py";

/// How a run names the holder of a lock whose holder said "record 5: locked by process 1234".
std::string lockedBy(const BackgroundProcess& holder) {
    // Call this only after the holder has said its line: pop_back needs a string that is not
    // empty. From "record 5: locked by process 1234" the text after the last blank is 1234, which
    // gives "(process 1234)".
    std::string said = holder.out();
    said.pop_back();  // the end of its line
    return "its record is locked by another program (process " + said.substr(said.rfind(' ') + 1) + ")";
}

/// The invoices of BUDREX from January and March, mailed for real.
std::string budrexJob(const standin::SmtpServer& server, const std::string& moreSmtp) {
    // Number 1 in months 1 and 3 selects FA/1/01/2026 and FA/1/03/2026, and leaves out
    // FA/1/02/2026. The subject is the buyer's name alone, which lets a test bring a line break
    // into a mail header through the KLIENT table.
    return R"({"call": "DRUKUJFAKTURWIELETERAZ", "today": "2026-03-31",
      "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA", "NUMER": 1, "MIESIAC": [1, 3]}},
                "zaznaczony": true}, 1, false, "Anna Jaworska", 5],
      "variables": {"cFakturaMailTemat": "%nazwaNabywcy%", "cFakturaMailTresc": "W załączeniu %faktura%."},
      "mail": {"address": "biuro@jawornik.example", )" +
           smtpOf(server, moreSmtp) + "}}";
}

/// The invoice FA/1/03/2026 alone, as its window mails it.
std::string invoiceJob(const standin::SmtpServer& server, const std::string& moreSmtp) {
    return R"({"call": "DRUKUJMFAKTURETERAZ", "today": "2026-03-31", "args": [1, false, "", false, false, "", 5],
      "select": {"$area": "OBROTYD", "record": {"SYMBOL": "FA", "MIESIAC": 3, "NUMER": 1}},
      "mail": {"address": "biuro@jawornik.example", )" +
           smtpOf(server, moreSmtp) + "}}";
}

// The states are read from the file after the run has ended, so they show what was really stored,
// whatever the run reported.
struct MailedRun {
    ProcessResult result;
    std::string states;
};

using JobMaker = std::string (*)(const standin::SmtpServer& server, const std::string& moreSmtp);

// Runs the job to its end and reads the table afterwards. The job file and the output live in a
// folder of this call, so only data and the server carry anything from one run to the next. The
// prefix goes in front of the command, for a program such as setpriv that starts it under other
// conditions.
MailedRun mailFor(JobMaker job, const TemporaryFolder& data, const TestSmtpServer& server,
                  const std::string& moreSmtp = "", const CommandLine& prefix = {}) {
    const TemporaryFolder work;
    CommandLine command = prefix;
    command.insert(command.end(), {commandPath(), "print", work.write("job.json", job(server.settings(), moreSmtp)),
                                   "--data", data.path(), "--out", work / "out"});
    MailedRun run;
    // A job uses this variable only if its "passwordVariable" names it. The value differs from the
    // "sezam" that the login test's server expects, so that login has to fail.
    run.result = runProgram(command, {.environment = {{"SELVANE_TEST_PASSWORD", "mistyped"}}});
    run.states = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
    return run;
}

MailedRun mailBudrex(const TemporaryFolder& data, const TestSmtpServer& server, const std::string& moreSmtp = "") {
    return mailFor(budrexJob, data, server, moreSmtp);
}

// A dry run of a job that mails would mail the customers.
TEST(MailedBatch, RefusesToBeWrittenAsPagesBeforeItHandsAnythingOverOrSends) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    const std::string states = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});
    // An account without a server writes its messages to files already: --to is what stands in the way.
    std::string toOutbox = budrexJob(server.settings(), "");
    // Everything from the comma before "smtp" to the end is cut, and with it the braces that
    // closed "mail" and the job, so those two are put back.
    toOutbox.replace(toOutbox.find(", \"smtp\""), std::string::npos, "}}");
    // Three jobs in three formats make nine runs on the same data and server. Each has to leave
    // the table as it was, and the one check of the connections at the end covers them all.
    for (const std::string& job : {budrexJob(server.settings(), ""), invoiceJob(server.settings(), ""), toOutbox}) {
        for (const char* format : {"dump", "png", "pdf"}) {
            const TemporaryFolder work;
            const ProcessResult run = runProgram({commandPath(), "print", work.write("job.json", job), "--data",
                                                  data.path(), "--out", work / "out", "--to", format});
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_THAT(run.err, HasSubstr(": --to writes printouts, and this job mails; to write its messages to "
                                           "files instead, leave out --to and give its mail account no \"smtp\": "
                                           "each message then becomes a file in outbox/ of --out (docs/jobs.md)\n"));
            EXPECT_EQ(outputOf({python, "-c", readStates, data / "OBROTYD.dbf"}), states);
            // The refusal comes so early that not even the output folder is made.
            EXPECT_FALSE(std::filesystem::exists(work / "out"));
        }
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST(MailedBatch, LetsNoNameAddAHeaderAndSendsNothingThatItCannotMark) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // Written as it stands into a header, this name would end the Subject line and begin a Bcc
    // line of its own.
    outputOf({python, "-c", renameContractor, data / "KLIENT.dbf", "BUDREX", "Budrex\r\nBcc: spy@example.net"});
    BackgroundProcess otherUser({python, "-c", holdLock, data / "OBROTYD.dbf", "FA/1/03/2026"});
    // The script prints its line only after it holds the lock. Without this wait the run could
    // reach the record first and mail the invoice.
    otherUser.waitUntil([&] { return otherUser.out().ends_with('\n'); });
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});

    const MailedRun run = mailBudrex(data, server);
    EXPECT_EQ(run.result.status, 1) << run.result.err;
    // Met by the hand-over and again by the sending, the lock is told once.
    const std::string notice = "OBROTYD.dbf, " + otherUser.out();
    EXPECT_THAT(run.result.err, HasSubstr(notice));
    // The first and the last place of the notice are the same, so it occurs once. The notice ends
    // with the holder's own line end, which makes it a whole line.
    EXPECT_EQ(run.result.err.find(notice), run.result.err.rfind(notice));
    EXPECT_THAT(run.result.err, HasSubstr("Dokument Faktura FA/1/03/2026 nie został wysłany"));
    EXPECT_THAT(run.result.err, HasSubstr("\nFA/1/03/2026: " + lockedBy(otherUser) + "; not sent\n"));
    EXPECT_THAT(run.result.err,
                EndsWith("\n1 of 2 messages sent; 1 not sent:\n  FA/1/03/2026: " + lockedBy(otherUser) + "\n"));
    const std::vector<ReceivedMail> mails = server.received();
    ASSERT_THAT(mails, SizeIs(1)) << run.result.err;
    for (const ReceivedMail& mail : mails) {
        // The matcher accepts no header beyond those listed, so an added Bcc would fail here even
        // if the subject looked right. In the subject the carriage return and the line feed have
        // each become a blank, hence the two blanks before "Bcc:".
        EXPECT_THAT(mail.headers, UnorderedElementsAre(Key("Return-Path"), Pair("Delivered-To", "biuro@budrex.example"),
                                                       Key("From"), Pair("To", HasSubstr("<biuro@budrex.example>")),
                                                       Pair("Subject", "Budrex  Bcc: spy@example.net"), Key("Date"),
                                                       Key("Message-Id"), Key("MIME-Version"), Key("Content-Type")));
    }
    EXPECT_THAT(run.states, HasSubstr("FA/1/01/2026|2|31-03-2026 12:00:00\n"));
    // The locked record could not even be marked as waiting, so it keeps its old state and note,
    // and its message is not sent.
    EXPECT_THAT(run.states, HasSubstr("FA/1/03/2026|2|dawno\n"));
}

/// Whether the header of a DBF file counts the records that the file holds, and every record can be read.
constexpr const char* checkTable = R"py(
import dbfread, os, struct, sys
with open(sys.argv[1], "rb") as table:
    count, start, size = struct.unpack("<IHH", table.read(12)[4:12])
rows = len(list(dbfread.DBF(sys.argv[1], encoding="cp852", char_decode_errors="strict")))
length = os.path.getsize(sys.argv[1])
print(rows == count and length in (start + count * size, start + count * size + 1))
)py";

// SIGKILL cannot be caught, so the run has no chance to tidy up: whatever the table holds was
// already written when the signal came. That makes this a test of the order of work, in which a
// message is marked before the next one is sent.
TEST(MailedBatch, KilledWhileTheServerTakesAMessageLeavesTheTableTrue) {
    const TemporaryFolder data;
    const TemporaryFolder work;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls, .fault = SmtpFault::StallAfterOne});

    BackgroundProcess run({commandPath(), "print", work.write("job.json", budrexJob(server.settings(), "")), "--data",
                           data.path(), "--out", work / "out"});
    // The first message is in, and the server keeps the second waiting for its answer.
    run.waitUntil([&] { return server.stalled(); });
    ASSERT_THAT(server.received(), SizeIs(1));
    EXPECT_EQ(run.killAtOnce(), 128 + SIGKILL);

    EXPECT_EQ(outputOf({python, "-c", checkTable, data / "OBROTYD.dbf"}), "True\n");
    const std::string after = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
    // The first mark is there although the batch never ended, so marks are not saved up for the
    // end of the run.
    EXPECT_THAT(after, HasSubstr("FA/1/01/2026|2|31-03-2026 12:00:00\n"));
    // The server had not answered for the second message, so it must not count as sent. The test
    // leaves open which other state it has.
    EXPECT_THAT(after, Not(HasSubstr("FA/1/03/2026|2|31-03-2026")));
    EXPECT_THAT(after, HasSubstr("FA/1/02/2026|2|dawno\n"));  // not in the batch
}

TEST(MailedBatch, MarksNothingSentThatTheServerDidNotTakeIn) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    for (const SmtpFault fault : {SmtpFault::Refuse, SmtpFault::Drop, SmtpFault::Silent}) {
        const bool silent = fault == SmtpFault::Silent;
        // A silent server is noticed only when the time limit runs out, so this case gets a limit
        // of one second to keep the test short. The two other faults show themselves at once and
        // need none.
        const TestSmtpServer server(
            {.security = silent ? standin::SmtpSecurity::None : standin::SmtpSecurity::StartTls, .fault = fault});
        const MailedRun run = mailBudrex(data, server, silent ? R"(, "timeoutSeconds": 1)" : "");
        EXPECT_EQ(run.result.status, 1) << run.result.err;
        // A message that the server closed the connection after may have been stored.
        const std::string ending = fault == SmtpFault::Drop ? " may have been delivered: " : ": ";
        // The pattern is anchored at the end and lists both invoices in order, but leaves the
        // reasons open, since they differ with the fault. A dropped connection changes the wording
        // in two places: in the count and behind each number.
        EXPECT_THAT(run.result.err,
                    ContainsRegex("\n0 of 2 messages sent; 2 (not sent|may have been delivered):\n  FA/1/01/2026" +
                                  ending + "[^\n]+\n  FA/1/03/2026" + ending + "[^\n]+\n$"));
        // After a dropped connection the run cannot claim that nothing was sent, so this line is
        // left out in that case.
        EXPECT_EQ(run.result.out, fault == SmtpFault::Drop ? "" : "no message was sent\n");
        EXPECT_THAT(server.received(), IsEmpty());
        // State 3 also covers a message that may have been delivered; only the text on the error
        // stream tells the two apart.
        EXPECT_THAT(run.states, HasSubstr("FA/1/01/2026|3|\n"));
        EXPECT_THAT(run.states, HasSubstr("FA/1/03/2026|3|\n"));
        // The second invoice is not tried again once the server has let the first wait for the whole second.
        if (silent) {
            // One connection for two invoices, yet both are marked 3 above: the second takes over
            // the failure of the first instead of waiting out its own time limit.
            EXPECT_EQ(server.connections(), 1);
        }
    }
}

/// Takes the right to write any file that the user may not write from a program run by root, who otherwise may.
CommandLine asTheFilesAllow() {
    if (geteuid() != 0) return {};
    // Root passes over file permissions by two capabilities, dac_override and dac_read_search.
    // Taken out of the bounding set, they are not given to the program that setpriv starts, so a
    // file that is only readable refuses it as it would refuse an ordinary user. Without this the
    // read-only case would pass unnoticed under root.
    return {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
}

TEST(MailedInvoice, GoesOutOnlyWhenItsMarkCanBeWritten) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});

    std::filesystem::permissions(data / "OBROTYD.dbf", std::filesystem::perms::owner_read);
    const MailedRun readOnly = mailFor(invoiceJob, data, server, "", asTheFilesAllow());
    // The right to write has to come back before the next parts: the lock script opens the table
    // for reading and writing, and the last run has to mark it.
    std::filesystem::permissions(data / "OBROTYD.dbf",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A table that cannot be opened for writing ends the run with status 2, before it mails
    // anything. The locked record further down gives status 1 instead, because there only the one
    // invoice fails.
    EXPECT_EQ(readOnly.result.status, 2) << readOnly.result.err;
    EXPECT_THAT(readOnly.result.err, HasSubstr("OBROTYD.dbf"));
    EXPECT_THAT(readOnly.result.err, HasSubstr("cannot open the file for writing: Permission denied"));
    EXPECT_THAT(server.received(), IsEmpty());

    {
        // The block limits the life of the lock holder, which has to be gone before the last run
        // marks this same record.
        BackgroundProcess otherUser({python, "-c", holdLock, data / "OBROTYD.dbf", "FA/1/03/2026"});
        otherUser.waitUntil([&] { return otherUser.out().ends_with('\n'); });
        const MailedRun locked = mailFor(invoiceJob, data, server);
        EXPECT_EQ(locked.result.status, 1) << locked.result.err;
        EXPECT_THAT(locked.result.err, HasSubstr("OBROTYD.dbf, " + otherUser.out()));
        EXPECT_THAT(locked.result.err, HasSubstr("Dokument Faktura FA/1/03/2026 nie został wysłany"));
        EXPECT_THAT(locked.result.err,
                    EndsWith("\n0 of 1 message sent; 1 not sent:\n  FA/1/03/2026: " + lockedBy(otherUser) + "\n"));
        EXPECT_THAT(server.received(), IsEmpty());
        EXPECT_THAT(locked.states, HasSubstr("FA/1/03/2026|2|dawno\n"));
    }

    const MailedRun sent = mailFor(invoiceJob, data, server);
    EXPECT_EQ(sent.result.status, 0) << sent.result.err;
    // The server is the same one throughout, so this counts the messages of all three runs:
    // neither of the first two got one through.
    EXPECT_THAT(server.received(), SizeIs(1));
    EXPECT_THAT(sent.states, HasSubstr("FA/1/03/2026|2|31-03-2026 12:00:00\n"));
}

TEST(MailedInvoice, ThatTheServerRefusesEndsTheRunWithItsReason) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // The server expects the password sezam, while mailFor puts "mistyped" into the variable that
    // the job names.
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls, .login = "biuro:sezam"});

    const MailedRun run =
        mailFor(invoiceJob, data, server, R"(, "user": "biuro", "passwordVariable": "SELVANE_TEST_PASSWORD")");
    EXPECT_EQ(run.result.status, 1) << run.result.err;
    EXPECT_THAT(run.result.err, EndsWith("\n0 of 1 message sent; 1 not sent:\n  FA/1/03/2026: the server refused the "
                                         "login (535 5.7.8 Authentication credentials invalid)\n"));
    // A refused login is a failed delivery, not a refused run: the invoice had been handed over,
    // so it ends with state 3 and without a date.
    EXPECT_THAT(run.states, HasSubstr("FA/1/03/2026|3|\n"));
}

TEST(MailedBatch, RefusesAtTheStartSettingsThatCannotWork) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // Taken before the runs, for comparison: settings refused at the start must not cost any
    // invoice its old mark.
    const std::string states = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(, "user": "biuro", "passwordVariable": "SELVANE_TEST_UNSET")",
         "mail.smtp.passwordVariable: the environment variable SELVANE_TEST_UNSET is not set"},
        {R"(, "user": "biuro", "passwordVariable": "SELVANE_TEST_PASSWORD")",
         "mail.smtp.user: a password is sent only over TLS"},
    };
    for (const auto& [settings, reason] : cases) {
        std::string job = budrexJob(server.settings(), settings);
        // Only the second case needs a job without TLS. The 8 is the length of "starttls", and the
        // quotation marks around it stay.
        if (reason.find("TLS") != std::string::npos) job.replace(job.find("starttls"), 8, "none");
        const TemporaryFolder work;
        MailedRun run;
        // This does not go through mailFor, which takes a function that makes the job and sets its
        // own password; here the job text has been edited, and the password is right, so that only
        // the settings can be at fault.
        run.result = runProgram(
            {commandPath(), "print", work.write("job.json", job), "--data", data.path(), "--out", work / "out"},
            {.environment = {{"SELVANE_TEST_PASSWORD", "sezam"}}});
        run.states = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
        EXPECT_EQ(run.result.status, 2) << run.result.err;
        EXPECT_THAT(run.result.err, HasSubstr(reason));
        EXPECT_EQ(run.states, states);
    }
    std::string badHost = budrexJob(server.settings(), "");
    // Two dots in a row leave an empty label between them, which no host name may have, so the
    // address can be refused without asking a name server.
    badHost.replace(badHost.find(server.settings().host), server.settings().host.size(), "smtp..example.org");
    const TemporaryFolder work;
    const ProcessResult run = runProgram(
        {commandPath(), "print", work.write("job.json", badHost), "--data", data.path(), "--out", work / "out"});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_THAT(run.err, HasSubstr("mail.smtp.host: cannot be the address of a server"));
    EXPECT_EQ(outputOf({python, "-c", readStates, data / "OBROTYD.dbf"}), states);
    // One server stands behind all three runs, so this shows for each of them that the refusal
    // came before a connection was made.
    EXPECT_EQ(server.connections(), 0);
}

// libcurl would send the mail without logging in.
TEST(MailedBatch, SendsNothingWithoutTheLoginThatItsAccountHas) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls, .offersNoLogin = true});
    const MailedRun run = mailBudrex(data, server, R"(, "user": "biuro", "passwordVariable": "SELVANE_TEST_PASSWORD")");
    EXPECT_EQ(run.result.status, 1) << run.result.err;
    // The reason quotes what the server did offer, and 8BITMIME in that list shows that the run
    // had received the server's extensions and found no login among them.
    EXPECT_THAT(run.result.err, ContainsRegex("^FA/1/01/2026: mail to biuro@budrex.example not sent: the server "
                                              "offers no login, and the account has a user \\(it offers [^)]*"
                                              "8BITMIME[^)]*\\)\n"));
    // The second invoice shares the account and so the reason; it fails without another attempt
    // and is marked 3 like the first.
    EXPECT_THAT(run.result.err, HasSubstr(", earlier in this run: not tried again"));
    EXPECT_EQ(server.accepted(), 0);
    EXPECT_THAT(run.states, HasSubstr("FA/1/01/2026|3|\n"));
    EXPECT_THAT(run.states, HasSubstr("FA/1/03/2026|3|\n"));
}

/// Adds the invoices FA/1/04/2026 to FA/N/04/2026, each a copy of FA/1/03/2026 to BUDREX.
constexpr const char* addAprilInvoices = R"py(
import dbf, sys
folder, count = sys.argv[1], int(sys.argv[2])
def copy(name, change):
    table = dbf.Table(f"{folder}/{name}.dbf")
    table.open(dbf.READ_WRITE)
    model = [{f: row[f] for f in table.field_names} for row in table
             if row.symbol.strip() == "FA" and row.miesiac == 3 and row.numer == 1]
    for number in range(1, count + 1):
        for row in model:
            table.append({**row, "miesiac": 4, "numer": number, **change(number)})
    table.close()
copy("OBROTYD", lambda number: {"faktura": f"FA/{number}/04/2026"})
copy("OBROTYT", lambda number: {})
)py";

// The unused parameter is there so that the function fits JobMaker. The account has no TLS, so it
// goes with servers made without StartTls. Month 4 holds only the copies that addAprilInvoices
// makes, so a test chooses the size of the batch by their number. The subject is the invoice's
// number, which lets a test tell the messages apart.
std::string aprilJob(const standin::SmtpServer& server, const std::string& /*moreSmtp*/) {
    return R"({"call": "DRUKUJFAKTURWIELETERAZ", "today": "2026-04-30",
      "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA", "MIESIAC": 4}}, "zaznaczony": true},
               1, false, "Anna Jaworska", 5],
      "variables": {"cFakturaMailTemat": "%faktura%", "cFakturaMailTresc": "W załączeniu %faktura%."},
      "mail": {"address": "biuro@jawornik.example", "smtp": {"security": "none", "host": ")" +
           server.host + R"(", "port": )" + std::to_string(server.port) + "}}}";
}

// For runs that a test starts itself, in the background or under a tracer. The folder work is the
// caller's: it has to outlive the process, and two runs at the same time each need one of their
// own.
CommandLine mailCommand(JobMaker job, const TemporaryFolder& data, const TemporaryFolder& work,
                        const TestSmtpServer& server) {
    return {commandPath(), "print",     work.write("job.json", job(server.settings(), "")), "--data", data.path(),
            "--out",       work / "out"};
}

/// Each mark is one write, of the state and its date together, and is on the disk before the run goes on: a run killed
/// or a machine stopped after it never leaves a state without its date.
TEST(MailedBatch, WritesEachMarkWholeInOneWriteThatReachesTheDisk) {
    const TemporaryFolder data;
    const TemporaryFolder work;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});
    // The option -y prints the path behind each descriptor, which the pattern below needs to find
    // the table's calls, and -f follows further threads and processes. The record goes into a
    // file, so the run's own error stream stays as it is. strace hands on the exit status of the
    // program, which the ASSERT below checks.
    CommandLine traced{"strace", "-f", "-y", "-qq", "-e", "trace=pwrite64,fdatasync", "-o", work / "calls"};
    const CommandLine mailing = mailCommand(budrexJob, data, work, server);
    traced.insert(traced.end(), mailing.begin(), mailing.end());
    // The leak checker of a sanitized build cannot work under a tracer.
    const ProcessResult run = runProgram(traced, {.environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<std::string> calls;
    std::istringstream lines(readFile(work / "calls"));
    // Group 1 is the call and group 3 the text written. fdatasync has no text, so its entry is the
    // name with a blank after it. Calls on other files do not match and are left out.
    const std::regex ofTable(R"re((pwrite64|fdatasync)\(\d+<[^>]*/OBROTYD\.dbf>(, "([^"]*)")?)re");
    std::smatch call;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, call, ofTable)) calls.push_back(call[1].str() + ' ' + call[3].str());
    }
    // Both invoices are first marked to be sent, then sent; `SENDMAIL` N1 and `SM_INFO` C30 lie side by side.
    const std::string toBeSent = "pwrite64 1" + std::string(30, ' ');
    // The leading 2 is the state, and the date follows it directly: "31-03-2026 12:00:00" has 19
    // characters, and 11 blanks fill the field to 30. One write is thus 1 + 30 = 31 characters,
    // just within the 32 that strace shows of a string by default; a longer one would be cut and
    // no longer match.
    const std::string sent = "pwrite64 231-03-2026 12:00:00" + std::string(11, ' ');
    // The order matters as much as the number: each write is followed by its own fdatasync before
    // the next write. Two writes in a row would mean that the run had gone on with a mark not yet
    // on the disk.
    EXPECT_THAT(calls,
                ElementsAre(toBeSent, "fdatasync ", toBeSent, "fdatasync ", sent, "fdatasync ", sent, "fdatasync "));
}

TEST(MailedBatch, ShowsWhatTheServerSaysWithItsControlsAsEscapes) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // The refusal holds escape sequences for a terminal, a bell, a C1 control encoded in UTF-8, a
    // delete character and a byte that is not UTF-8 at all. Printed as it stands, it could clear
    // the screen of the user who reads it.
    const TestSmtpServer server({.unknownRecipient = "biuro@budrex.example",
                                 .refusal = "550 5.1.1 \x1b[2J\x1b[31mRED\x1b[0m\x07 \xc2\x9b \x7f \xff"});
    outputOf({python, "-c", addAprilInvoices, data.path(), "1"});
    const MailedRun april = mailFor(aprilJob, data, server);
    EXPECT_EQ(april.result.status, 1) << april.result.err;
    const std::string refusal =
        "the server refused the address biuro@budrex.example (550 5.1.1 \\u001b[2J\\u001b[31mRED\\u001b[0m\\u0007 "
        "\\u009b \\u007f \\xFF)";
    // The whole error stream is compared, so the escapes are checked both in the line for the
    // invoice and in the summary.
    EXPECT_EQ(april.result.err, "FA/1/04/2026: mail to biuro@budrex.example not sent: " + refusal +
                                    "\n0 of 1 message sent; 1 not sent:\n  FA/1/04/2026: " + refusal + "\n");
    EXPECT_THAT(april.states, HasSubstr("FA/1/04/2026|3|\n"));
}

TEST(MailedBatch, OfTwoRunsAtOnceTheSecondChangesAndSendsNothing) {
    const TemporaryFolder data;
    const TemporaryFolder work;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    outputOf({python, "-c", addAprilInvoices, data.path(), "20"});
    // Twenty invoices and a slow server keep the first run busy long enough for the second to
    // start and be refused while it works.
    const TestSmtpServer server({.fault = SmtpFault::Slow});

    BackgroundProcess first(mailCommand(aprilJob, data, work, server));
    // Once a message has been accepted, the first run is certainly sending. Started earlier, the
    // second run might be the one that gets the table.
    first.waitUntil([&] { return server.accepted() > 0; });
    const TemporaryFolder otherWork;
    const ProcessResult second = runProgram(mailCommand(aprilJob, data, otherWork, server));
    EXPECT_EQ(second.status, 2) << second.err;
    EXPECT_THAT(second.err, HasSubstr("OBROTYD.dbf: another run is sending mail from this table (process " +
                                      std::to_string(first.pid()) + "); try again when it ends\n"));
    EXPECT_EQ(first.wait(), 0) << first.err();

    // The subject is the invoice's number, so twenty messages with twenty different subjects mean
    // that each invoice went out exactly once. The count alone would miss one sent twice in place
    // of another.
    std::set<std::string> subjects;
    for (const ReceivedMail& mail : server.received()) subjects.insert(mail.headers.at("Subject"));
    EXPECT_EQ(server.accepted(), 20);
    EXPECT_THAT(subjects, SizeIs(20));
    const std::string states = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
    for (int number = 1; number <= 20; ++number) {
        EXPECT_THAT(states, HasSubstr("FA/" + std::to_string(number) + "/04/2026|2|30-04-2026 12:00:00\n"));
    }
}

/// Ctrl-C in the middle of a batch stops it before the next invoice: every message that the server took is marked sent
/// and counted in the last line, and the rest wait for the next run.
TEST(MailedBatch, AStopSignalEndsItBetweenInvoicesWithWhatWentMarkedAndCounted) {
    const TemporaryFolder data;
    const TemporaryFolder work;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    outputOf({python, "-c", addAprilInvoices, data.path(), "20"});
    const TestSmtpServer server({.fault = SmtpFault::Slow});

    BackgroundProcess run(mailCommand(aprilJob, data, work, server));
    // Waiting for the first accepted message makes sure that the signal falls into the sending, so
    // that there is something to mark and to count.
    run.waitUntil([&] { return server.accepted() > 0; });
    ASSERT_EQ(kill(run.pid(), SIGINT), 0);
    EXPECT_EQ(run.wait(), 128 + SIGINT);
    // Read only after the process has ended, when the number can no longer grow.
    const int sent = server.accepted();
    // Without this the test would also pass for a run that ignored the signal until the batch was
    // done. It relies on the slow server.
    EXPECT_LT(sent, 20);
    // Both numbers are the same, since the invoices that were not reached are not part of the
    // total: after three messages the line is "3 of 3 messages sent".
    EXPECT_THAT(run.err(), EndsWith(std::to_string(sent) + " of " + std::to_string(sent) +
                                    (sent == 1 ? " message" : " messages") + " sent\n"));
    const std::string states = outputOf({python, "-c", readStates, data / "OBROTYD.dbf"});
    int marked = 0;
    // The date belongs to the pattern because it shows that this run wrote the mark: the copied
    // rows start with state 2 as well, but with the note "dawno".
    for (std::size_t at = states.find("/04/2026|2|30-04-2026 12:00:00\n"); at != std::string::npos;
         at = states.find("/04/2026|2|30-04-2026 12:00:00\n", at + 1)) {
        ++marked;
    }
    EXPECT_EQ(marked, sent) << states;
}

/// The line that a stop signal says at once while the run waits for the server.
const std::string stopsAfterThis =
    "FA/1/03/2026: the run stops once the server has answered for this message; a second Ctrl-C ends it now\n";

/// A run that waits for the server's answer to a message cannot stop at its next page: a second stop signal ends it
/// at once, as it would end without a handler, well before the server's time is up, with a line for the invoice that
/// the server had whole.
TEST(MailedInvoice, ASecondStopSignalEndsARunThatWaitsForTheServer) {
    for (const int second : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(second);
        // Each run leaves its invoice noted in flight, which the next would not send.
        const TemporaryFolder data;
        outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
        const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls, .fault = SmtpFault::Stall});
        const TemporaryFolder work;
        // The limit of 30 seconds is twice the 15 allowed below. A run that ends within those 15
        // was ended by the signal and not by its own limit.
        const std::string job =
            work.write("job.json", invoiceJob(server.settings(), R"(, "deliveryTimeoutSeconds": 30)"));
        BackgroundProcess run({commandPath(), "print", job, "--data", data.path(), "--out", work / "out"});
        run.waitUntil([&] { return server.stalled(); });
        ASSERT_EQ(kill(run.pid(), SIGINT), 0);
        // Two signals of one kind that are both pending are one: the first is let in before the second comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(kill(run.pid(), second), 0);
        const auto sent = std::chrono::steady_clock::now();
        // The first signal is SIGINT in both rounds, so the status shows that the second one
        // decides: 130 for SIGINT and 143 for SIGTERM.
        EXPECT_EQ(run.wait(), 128 + second);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(15));
        EXPECT_THAT(run.err(), EndsWith(stopsAfterThis +
                                        "FA/1/03/2026: mail to biuro@budrex.example may have been delivered: the run "
                                        "was ended while the server had the whole message; check before sending it "
                                        "again\n"));
    }
}

TEST(MailedInvoice, SaysAtOnceThatAStopSignalStopsItAfterTheMessageThatWaitsForTheServer) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    outputOf({python, "-c", addAprilInvoices, data.path(), "1"});
    // Silent has to come first, because both rounds use the same tables. A run ended before its
    // message was complete leaves no note, so the invoice can be sent again. The Stall round
    // leaves it noted in flight, and a run after that would not send it.
    for (const SmtpFault fault : {SmtpFault::Silent, SmtpFault::Stall}) {
        SCOPED_TRACE(static_cast<int>(fault));
        const TestSmtpServer server({.security = standin::SmtpSecurity::None, .fault = fault});
        const TemporaryFolder work;
        BackgroundProcess run(mailCommand(aprilJob, data, work, server));
        // The silent server does not get as far as a message, so a connection is all that can be
        // waited for; the stalling one has the message and owes only its answer.
        run.waitUntil([&] { return fault == SmtpFault::Silent ? server.connections() > 0 : server.stalled(); });
        ASSERT_EQ(kill(run.pid(), SIGINT), 0);
        // Well before the server's time is up, which is 30 s and 600 s.
        const auto asked = std::chrono::steady_clock::now();
        run.waitUntil([&] { return run.err().find("FA/1/04/2026: the run stops once") != std::string::npos; });
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
        EXPECT_THAT(run.err(), HasSubstr("FA/1/04/2026: the run stops once the server has answered for this message; "
                                         "a second Ctrl-C ends it now\n"));
        // After the first signal the server may still answer, so the run must not yet say anything
        // about the delivery.
        EXPECT_THAT(run.err(), Not(HasSubstr("may have been delivered")));
        ASSERT_EQ(kill(run.pid(), SIGINT), 0);
        EXPECT_EQ(run.wait(), 128 + SIGINT);
        // Only the message whose end has gone may have been delivered.
        const std::string ended =
            "FA/1/04/2026: mail to biuro@budrex.example may have been delivered: the run was "
            "ended while the server had the whole message; check before sending it again\n";
        if (fault == SmtpFault::Stall) {
            EXPECT_THAT(run.err(), EndsWith(ended));
        } else {
            EXPECT_THAT(run.err(), Not(HasSubstr("may have been delivered")));
        }
    }
}

TEST(MailedInvoice, IsMarkedSentOnceTheServerHasTakenItWhateverBecomesOfQuit) {
    const TemporaryFolder data;
    const TemporaryFolder work;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls, .fault = SmtpFault::SilentQuit});

    BackgroundProcess run(mailCommand(invoiceJob, data, work, server));
    // The server has taken the message but leaves QUIT without an answer, and the kill comes while
    // the run waits for it. The mark can only be in the table if it was written before the run
    // went on to QUIT. If it came after the end of the connection, a delivered invoice would be
    // left without its mark.
    run.waitUntil([&] { return server.quits() > 0; });
    EXPECT_EQ(run.killAtOnce(), 128 + SIGKILL);
    EXPECT_EQ(server.accepted(), 1);
    EXPECT_THAT(outputOf({python, "-c", readStates, data / "OBROTYD.dbf"}),
                HasSubstr("FA/1/03/2026|2|31-03-2026 12:00:00\n"));
}

/// Killed once the server has stored the message, before the run could mark it: the next run does not send it again.
TEST(MailedInvoice, KilledBeforeItsMarkIsNotSentAgainByTheNextRun) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // The server stores the message but keeps back its answer for 30 seconds. This opens the gap
    // that the test needs: the message is delivered, and the run does not know it yet.
    const TestSmtpServer holding(
        {.security = standin::SmtpSecurity::StartTls, .hold = std::chrono::milliseconds(30'000)});
    const TemporaryFolder work;
    BackgroundProcess killed(mailCommand(invoiceJob, data, work, holding));
    killed.waitUntil([&] { return holding.accepted() > 0; });
    // Taken before the kill, since the next run names this process as the one that may have
    // delivered the message.
    const pid_t process = killed.pid();
    EXPECT_EQ(killed.killAtOnce(), 128 + SIGKILL);
    // The table alone does not show that anything happened: the old mark is still there. What the
    // next run knows has to come from the note that the killed run left beside the table.
    EXPECT_THAT(outputOf({python, "-c", readStates, data / "OBROTYD.dbf"}), HasSubstr("FA/1/03/2026|2|dawno\n"));

    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});
    const MailedRun next = mailFor(invoiceJob, data, server);
    EXPECT_EQ(next.result.status, 1) << next.result.err;
    const std::string reason = "may have been delivered by an earlier run \\(process " + std::to_string(process) +
                               ", [0-9-]+ [0-9:]+\\) that ended before marking it; check before sending it again";
    EXPECT_THAT(next.result.err, ContainsRegex("^FA/1/03/2026: mail to biuro@budrex.example " + reason + "\n"));
    EXPECT_THAT(next.result.err,
                ContainsRegex("\n0 of 1 message sent; 1 may have been delivered:\n  FA/1/03/2026 " + reason + "\n$"));
    // The earlier note is enough to hold the message back, so the server is not even contacted.
    EXPECT_EQ(server.connections(), 0);
    EXPECT_THAT(next.states, HasSubstr("FA/1/03/2026|3|\n"));

    // Told once: the user who sends it again knows what he does.
    const MailedRun again = mailFor(invoiceJob, data, server);
    EXPECT_EQ(again.result.status, 0) << again.result.err;
    // This is the first message that the second server gets; the run before did not reach it.
    EXPECT_EQ(server.accepted(), 1);
    EXPECT_THAT(again.states, HasSubstr("FA/1/03/2026|2|31-03-2026 12:00:00\n"));
}

/// A batch hands its invoices over again before it sends them: the one that an earlier run had sent stays unsent.
TEST(MailedBatch, KilledBeforeAMarkLeavesThatInvoiceUnsentByTheNextBatch) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    outputOf({python, "-c", addAprilInvoices, data.path(), "3"});
    // Only the second message is held, so the first invoice gets its answer and its mark, while
    // the second is stored without one and the third is not reached when the run is killed.
    const TestSmtpServer holding({.heldMessage = 2, .hold = std::chrono::milliseconds(30'000)});
    const TemporaryFolder work;
    BackgroundProcess killed(mailCommand(aprilJob, data, work, holding));
    killed.waitUntil([&] { return holding.accepted() > 1; });
    const pid_t process = killed.pid();
    EXPECT_EQ(killed.killAtOnce(), 128 + SIGKILL);

    const TestSmtpServer server;
    const MailedRun next = mailFor(aprilJob, data, server);
    EXPECT_EQ(next.result.status, 1) << next.result.err;
    EXPECT_THAT(next.result.err,
                ContainsRegex("\n2 of 3 messages sent; 1 may have been delivered:\n  FA/2/04/2026 may have been "
                              "delivered by an earlier run \\(process " +
                              std::to_string(process) +
                              ", [^)]+\\) that ended before marking it; check before "
                              "sending it again\n$"));
    // The job lists all three invoices again, and handing them over sets them back to waiting, so
    // FA/1/04 goes out once more although it was marked. Only FA/2/04, which has a note and no
    // mark, is held back. The two messages are therefore those of invoices 1 and 3.
    EXPECT_EQ(server.accepted(), 2);
    EXPECT_THAT(next.states, HasSubstr("FA/1/04/2026|2|30-04-2026 12:00:00\n"));
    EXPECT_THAT(next.states, HasSubstr("FA/2/04/2026|3|\n"));
    EXPECT_THAT(next.states, HasSubstr("FA/3/04/2026|2|30-04-2026 12:00:00\n"));
}

// A message whose note cannot be written would leave no trace of itself if the run were killed after the server took
// it.
TEST(MailedBatch, SendsNothingThatItCannotNoteInFlight) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // The directory takes a name that the run needs to write its note, so the write fails with "Is
    // a directory". This works under root too, where taking away permissions would not.
    std::filesystem::create_directory(data / ".OBROTYD.dbf.sending.new");
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls});
    const MailedRun run = mailBudrex(data, server);
    EXPECT_EQ(run.result.status, 1) << run.result.err;
    const std::string reason =
        (data / ".OBROTYD.dbf.sending").string() + ": cannot note the message in flight: Is a directory";
    EXPECT_THAT(run.result.err, EndsWith("0 of 2 messages sent; 2 not sent:\n  FA/1/01/2026: " + reason +
                                         "\n  FA/1/03/2026: " + reason + "\n"));
    // The note comes before the message: if it cannot be written, nothing is delivered, and both
    // invoices fail with the same reason.
    EXPECT_EQ(server.accepted(), 0);
    EXPECT_THAT(run.states, HasSubstr("FA/1/01/2026|3|\n"));
    EXPECT_THAT(run.states, HasSubstr("FA/1/03/2026|3|\n"));
}

/// A run killed before the end of a message went leaves no note: the next run sends it.
TEST(MailedInvoice, KilledBeforeTheEndOfItsMessageIsSentByTheNextRun) {
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    outputOf({python, "-c", addAprilInvoices, data.path(), "1"});
    const TestSmtpServer silent({.fault = SmtpFault::Silent});
    const TemporaryFolder work;
    BackgroundProcess killed(mailCommand(aprilJob, data, work, silent));
    // This server never takes a message, so the kill comes before the end of one has gone out.
    // That is the difference from a held answer, after which the next run must not send.
    killed.waitUntil([&] { return silent.connections() > 0; });
    EXPECT_EQ(killed.killAtOnce(), 128 + SIGKILL);

    const TestSmtpServer server;
    const MailedRun next = mailFor(aprilJob, data, server);
    EXPECT_EQ(next.result.status, 0) << next.result.err;
    EXPECT_EQ(server.accepted(), 1);
    EXPECT_THAT(next.states, HasSubstr("FA/1/04/2026|2|30-04-2026 12:00:00\n"));
}

TEST(MailedBatch, NamesAnInvoiceThatWentOutButCouldNotBeMarked) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file immutable";
    const TemporaryFolder data;
    outputOf({python, "-c", writeTables, sourcePath("demo/company/tables"), data.path()});
    // The server makes the table immutable in the course of the batch. The states below show when:
    // the mark of the first invoice was still written, that of the second was not. An immutable
    // file refuses writes even from root and through a descriptor that is already open, which is
    // why permissions would not do here.
    const TestSmtpServer server({.security = standin::SmtpSecurity::StartTls, .freeze = data / "OBROTYD.dbf"});

    const MailedRun run = mailBudrex(data, server);
    // The flag has to go before the end of the test, since an immutable file cannot be deleted
    // with its temporary folder. It is taken off right after the run, before any check.
    outputOf({"chattr", "-i", data / "OBROTYD.dbf"});
    // Status 2 although both messages were delivered: the table no longer tells the truth, and
    // that must not look like success.
    EXPECT_EQ(run.result.status, 2) << run.result.err;
    EXPECT_EQ(server.accepted(), 2);
    const std::string failure = "DRUKUJFAKTURWIELETERAZ: " + (data / "OBROTYD.dbf").string() +
                                ", record 10, field SENDMAIL: cannot write to the file: Operation not permitted";
    // The same failure is told twice, as the error that ended the run and beside the invoice
    // concerned. The user needs the second, because the table still shows that invoice as waiting
    // and a new batch would send it again.
    EXPECT_EQ(run.result.err, "selvane: " + failure +
                                  "\n2 of 2 messages sent:\n  FA/1/03/2026 was delivered, but its mark could not be "
                                  "written (" +
                                  failure + "); mark it before sending again\n");
    EXPECT_THAT(run.states, HasSubstr("FA/1/01/2026|2|31-03-2026 12:00:00\n"));
    EXPECT_THAT(run.states, HasSubstr("FA/1/03/2026|1|\n"));
}

}  // namespace
}  // namespace selvane::test

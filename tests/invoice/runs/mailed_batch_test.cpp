#include <gmock/gmock.h>

#include "support/paths.h"
#include "support/smtp_server.h"

// The whole way, with other people's programs at both ends: DBF files in, messages out.
namespace selvane::test {
namespace {

using namespace testing;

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

constexpr const char* readStates = R"py(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1], encoding="cp852"):
    if row["SYMBOL"] == "FA":
        print(row["FAKTURA"], row["SENDMAIL"], row["SM_INFO"], sep="|")
)py";

/// Two of the eight invoices are not in the list. The user interrupts the fourth delivery.
std::string jobFor(const standin::SmtpServer& server) {
    return R"({"call": "DRUKUJFAKTURWIELETERAZ", "today": "2026-03-31",
      "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA",
                  "DATA_FAKT": [{"to": "2026-01-31"}, "2026-02-12", {"from": "2026-03-06"}]}},
                "zaznaczony": true}, 1, false, "Anna Jaworska", 5],
      "variables": {"cFakturaMailTemat": "%faktura%", "cFakturaMailTresc": "Do zapłaty: %wartoscFaktury% %waluta%"},
      "mail": {"address": "biuro@jawornik.example", "outcomes": ["Wyslany", "Wyslany", "Wyslany", "Przerwany"],
               "smtp": {"security": "starttls", "host": ")" +
           server.host + R"(", "port": )" + std::to_string(server.port) + R"(, "caFile": ")" + server.caFile.string() +
           "\"}}}";
}

/// The numbers of the invoices on the first pages in a PDF file.
std::vector<std::string> invoicesIn(const std::string& pdf) {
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
    const TestSmtpServer server(
        {.security = standin::SmtpSecurity::StartTls, .unknownRecipient = "biuro@dekarz.example"});

    const ProcessResult run = runProgram({commandPath(), "print", work.write("job.json", jobFor(server.settings())),
                                          "--data", data.path(), "--out", work / "out"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Przerwano wysyłanie faktur."));

    const std::vector<ReceivedMail> mails = server.received();
    ASSERT_THAT(mails, SizeIs(2)) << run.err;
    EXPECT_EQ(mails[0].headers.at("Delivered-To"), "biuro@budrex.example");
    EXPECT_EQ(mails[0].headers.at("Subject"), "Faktura FA/1/01/2026");
    EXPECT_THAT(mails[0].body, StartsWith("Do zapłaty: 7 677,66 PLN"));
    EXPECT_THAT(invoicesIn(mails[0].attachment), ElementsAre("FA/1/01/2026"));
    EXPECT_EQ(mails[1].headers.at("Delivered-To"), "biuro@domlux.example");
    EXPECT_EQ(mails[1].attachmentName, "Faktura FA-2-03-2026.pdf");
    EXPECT_THAT(invoicesIn(mails[1].attachment), ElementsAre("FA/2/03/2026"));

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

}  // namespace
}  // namespace selvane::test

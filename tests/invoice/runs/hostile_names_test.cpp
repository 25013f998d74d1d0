/*
 * Puts line breaks, slashes, bars and overlong text into the names of buyers and of the company,
 * and checks what becomes of them on pages, in mail headers, in file names and in a transfer's QR
 * code. The first test runs a list of demo jobs through Trial. The second runs the command on a
 * changed copy of the demo company and reads the QR code back from a saved PDF.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/checks.h"
#include "support/hostile_text.h"
#include "support/paths.h"
#include "support/process.h"

// Whatever a user types into a buyer's record is printed or mailed as text, and never becomes a header or a path.
namespace selvane::test {
namespace {

using namespace testing;

const char* const jobs[] = {
    "invoiceruns/one_invoice",
    "invoiceruns/one_invoice_mail",
    "invoiceruns/batch",
    "invoiceruns/batch_mail",
    "invoiceruns/batch_window",
    "invoiceruns/by_key_pdf",
    "invoiceruns/subscription_invoices",
};

bool nameOfAFile(const Text& name) {
    return lineFree(name) && !name.contains("/") && !name.contains("\\");
}

TEST(HostileBuyers, AreOnlyEverPrintedOrMailedAsText) {
    for (const char* job : jobs) {
        SCOPED_TRACE(job);
        Trial trial(demoJob(job), R"({"variables": {"cFakturaMailTemat": "%nazwaNabywcy% %faktura%"}})");
        trial.update(table::KLIENT, {},
                     {NAZWA_PEL.is(hostile("Alfa#")), ADRES.is(hostile("ul. ")), MIASTO.is(hostile("/tmp/")),
                      OSOBA_FAKT.is(hostile("Osoba")), EMAIL.is(hostile("a@b.example"))});
        // KLIENT and OBROTYD get the same short name, so that the documents still carry the name
        // of their buyer's record.
        trial.update(table::KLIENT, {NAZWA_SKR.is("BUDREX")}, {NAZWA_SKR.is(hostile("../B|"))});
        trial.update(table::OBROTYD, {NAZWA_SKR.is("BUDREX")}, {NAZWA_SKR.is(hostile("../B|"))});
        trial.run();

        // The loops below also pass when a job gives no mail or no document; this line shows that
        // the buyer's name did reach the printout.
        EXPECT_THAT(trial.texts(), Contains(HasSubstr("Alfa")));
        for (const Mail& mail : trial.mails()) {
            const MailMessage& message = mail.message;
            EXPECT_TRUE(lineFree(message.address) && lineFree(message.recipientName) && lineFree(message.subject))
                << message.subject;
            EXPECT_TRUE(nameOfAFile(message.fileName)) << message.fileName;
        }
        for (const Document& document : trial.documents()) {
            EXPECT_TRUE(nameOfAFile(Text::fromBytes(document.name))) << document.name;
        }
        for (const auto& dialog : trial.printerLog().dialogs) EXPECT_TRUE(nameOfAFile(dialog.name)) << dialog.name;
        expectHostAtRest(trial);
    }
}

/// Gives the company, and the contractor BUDREX with its documents, names as long as their fields allow.
constexpr const char* spoilTables = R"py(
import json, sys
hostile = "\r\n../..|x\0" + "W" * 10000
def change(name, field, edit):
    path = f"{sys.argv[1]}/tables/{name}.json"
    table = json.load(open(path, encoding="utf-8"))
    width = int(table["fields"][field][1:])
    for row in table["rows"]:
        if edit(row):
            row[field] = (edit(row) + hostile)[:width]
    json.dump(table, open(path, "w", encoding="utf-8"), ensure_ascii=False)
change("FIRMA", "NAZWAPELNA", lambda row: "Alfa#")
for name in ["KLIENT", "OBROTYD"]:
    change(name, "NAZWA_SKR", lambda row: row.get("NAZWA_SKR") == "BUDREX" and "../B|")
)py";

/// March's invoices to BUDREX and GMINA, each saved as a file with a transfer's QR code.
constexpr const char* batchToFiles = R"json({"call": "DRUKUJFAKTURWIELETERAZ",
  "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA", "MIESIAC": 3, "NUMER": [1, 5]}},
            "zaznaczony": true}, 1, false, "Anna Jaworska", 4],
  "settings": {"DrukujPrzelewQRNaFakturze": true}})json";

TEST(HostileBuyers, NameFilesInTheirFolderAndKeepTheQrFieldsApart) {
    const TemporaryFolder data;
    // The script rewrites the tables in place, so it gets a copy of the demo company.
    std::filesystem::copy(sourcePath("demo/company"), data.path(), std::filesystem::copy_options::recursive);
    outputOf({"/usr/bin/python3", "-c", spoilTables, data.path()});
    const TemporaryFolder work;
    outputOf(
        {commandPath(), "print", work.write("job.json", batchToFiles), "--data", data.path(), "--out", work / "out"});

    const std::vector<std::string> files = work.files();
    ASSERT_THAT(files, SizeIs(3));  // the job and two invoices
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // A name that climbed one folder would put its file beside job.json, where this catches
        // it. One that climbed further would be missing from the three files counted above.
        EXPECT_TRUE(file == "job.json" || file.starts_with("out/")) << "a file outside its folder";
        // The size is in bytes, not characters, as is the limit of 255 that common Linux file
        // systems set.
        EXPECT_LE(std::filesystem::path(file).filename().string().size(), 255U);
        EXPECT_TRUE(nameOfAFile(Text::fromBytes(std::filesystem::path(file).filename().string())));
    }

    // This relies on a listing in name order: job.json, then out/, then the page image. So
    // files[1] is the first invoice, and the last entry of the new listing is the image.
    outputOf({"pdftoppm", "-r", "200", "-gray", work / files[1], work / "page"});
    const std::string payload =
        outputOf({"zbarimg", "-q", "--raw", "--oneshot", "-Sbinary", work / work.files().back()});
    // The name is cut to its field's 44 characters, each control character among them a blank.
    EXPECT_EQ(payload, "6189044178||96999100080000020041007701|434628|Alfa   ../..x " + std::string(29, 'W') +
                           "|Płatność za fakturę FA/1/03/2026|||");
}

}  // namespace
}  // namespace selvane::test

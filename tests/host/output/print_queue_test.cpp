/*
 * Prints through a FileOutput to a queue on a test CUPS server and reads back the jobs that the
 * server holds. One test checks which documents become jobs and in what form, the other that a
 * failure surfaces as an Error naming the printer and leaves no job behind. Server, folder and
 * output are new for each test, so job numbers start at 1.
 */
#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/cups_server.h"
#include "support/handmade_sheets.h"

namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;

class PrintQueue : public Test {
protected:
    TestCupsServer cups;
    TemporaryFolder folder;
    FileOutput output{{.folder = folder.path(), .printerName = TestCupsServer::queue}};
};

TEST_F(PrintQueue, SpoolsWholeDocumentsOnly) {
    print(output, "empty", {});
    // The sink dies at the end of this statement without finish(), so its sheet must not become a
    // job.
    output.open("abandoned", Destination::Printer)->add(sheetSaying("x"));
    print(output, Text("Żółć\n").repeated(500), {sheetSaying("Zażółć")});
    output.printText("", {{"Łódź", "b"}, {"c"}});

    const auto jobs = cups.jobs();
    ASSERT_THAT(jobs, SizeIs(2));
    EXPECT_THAT(outputOf({"pdftotext", "-", "-"}, {.input = jobs[0]}), StartsWith("Zażółć"));
    // The literal is split before the d, which would otherwise be read as one more hex digit of
    // \xA2. Lines end in CR LF, pages in a form feed.
    EXPECT_EQ(jobs[1],
              "\x9D\xA2"
              "d\xAB\r\nb\r\n\fc\r\n\f");
    EXPECT_THAT(output.dispatched(), ElementsAre("printer Biuro, job 1", "printer Biuro, job 2"));
    EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(PrintQueue, AnUnknownOrRejectingPrinterIsNamedInTheError) {
    FileOutput unknown({.printerName = "Magazyn"});
    EXPECT_THAT([&] { print(unknown, "a", {sheetSaying("x")}); },
                ThrowsMessage<Error>(StartsWith("cannot print on \"Magazyn\": ")));
    // The name comes from the command line: what cannot be seen is written out, and nothing cuts it short.
    FileOutput hidden({.printerName = std::string("Mag\0\nazyn", 9)});
    EXPECT_THAT([&] { print(hidden, "a", {sheetSaying("x")}); },
                ThrowsMessage<Error>(StartsWith("cannot print on \"Mag\\u0000\\u000aazyn\": ")));

    // From here on the queue exists but refuses jobs, unlike the names above.
    outputOf({"/usr/sbin/cupsreject", "-h", cups.address(), TestCupsServer::queue});
    EXPECT_THAT([&] { output.printText("a", {{"x"}}); },
                ThrowsMessage<Error>(StartsWith("cannot print on \"Biuro\": ")));
    EXPECT_THAT(cups.jobs(), IsEmpty());
    EXPECT_THAT(output.dispatched(), IsEmpty());
}

}  // namespace
}  // namespace selvane::test

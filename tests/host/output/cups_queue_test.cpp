/*
 * Prints through FileOutput to a queue on a test CUPS server and checks what the server has
 * recorded. Each test has a server of its own, so job numbers start at 1. CUPS's own command-line
 * tools change the queue between jobs while the same FileOutput stays in use.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "platform/error.h"
#include "support/cups_server.h"
#include "support/handmade_sheets.h"

// Jobs as a CUPS server takes them.
namespace selvane::test {
namespace {

using namespace standin;
using namespace testing;

TEST(CupsQueue, AJobHasTheDocumentsPaperWhichWayItLiesAndItsName) {
    const TestCupsServer cups;
    const TemporaryFolder folder;
    FileOutput output({.folder = folder.path(), .printerName = TestCupsServer::queue});
    struct Case {
        Size sheet;
        std::string media;
        std::string orientation;
    };
    // Sizes are in tenths of a millimetre. A lying sheet keeps the name of the upright one and
    // differs only in orientation, so a custom size names its shorter side first: 2105 by 995 is
    // 99.5x210.5mm.
    const std::vector<Case> cases{
        {{2100, 2970}, "A4", "portrait"},
        {{2970, 2100}, "A4", "landscape"},
        {{1480, 2100}, "A5", "portrait"},
        {{1000, 1500}, "Custom.100x150mm", "portrait"},
        {{2105, 995}, "Custom.99.5x210.5mm", "landscape"},
    };
    int job = 0;
    for (const auto& [size, media, orientation] : cases) {
        Sheet sheet = sheetSaying("Zażółć");
        sheet.size = size;
        print(output, "Faktura FA-1-03-2026 - BUDREX", {sheet});
        const auto attributes = cups.attributesOf(++job);
        EXPECT_EQ(attributes.at("media"), media);
        EXPECT_EQ(attributes.at("orientation-requested"), orientation);
        EXPECT_EQ(attributes.at("job-name"), "Faktura FA-1-03-2026 - BUDREX");
    }
}

TEST(CupsQueue, APrinterThatDoesNotExistIsSaidToBeMissingWithThoseThatDo) {
    const TestCupsServer cups;
    FileOutput output({.printerName = "NieMaTakiej"});
    // The message lists the server's queues, so that the user can see a mistyped name.
    EXPECT_THAT([&] { print(output, "a", {sheetSaying("x")}); },
                ThrowsMessage<Error>("cannot print on \"NieMaTakiej\": there is no such printer; there are Biuro"));

    // Deletes the only queue. The same output must now say that there is none, so it cannot rely
    // on the list from the first attempt.
    outputOf({"/usr/sbin/lpadmin", "-h", cups.address(), "-x", TestCupsServer::queue});
    EXPECT_THAT([&] { print(output, "a", {sheetSaying("x")}); },
                ThrowsMessage<Error>("cannot print on \"NieMaTakiej\": there is no such printer, nor any other, at " +
                                     cups.address()));
    EXPECT_THAT(cups.jobs(), IsEmpty());
}

TEST(CupsQueue, AStoppedPrinterTakesTheJobAndTheRunSaysThatItWaits) {
    const TestCupsServer cups;
    std::ostringstream diagnostics;
    FileOutput output({.printerName = TestCupsServer::queue, .diagnostics = &diagnostics});
    // cupsdisable stops the printing but not the acceptance of jobs: the job gets its number and
    // waits, which is a notice and no error.
    outputOf({"/usr/sbin/cupsdisable", "-h", cups.address(), TestCupsServer::queue});
    print(output, "Faktura FA-1-03-2026 - BUDREX", {sheetSaying("x")});
    EXPECT_THAT(output.dispatched(), ElementsAre("printer Biuro, job 1"));
    EXPECT_EQ(diagnostics.str(), "printer Biuro is stopped; the job waits until the queue is started\n");
    EXPECT_EQ(cups.attributesOf(1).at("job-name"), "Faktura FA-1-03-2026 - BUDREX");

    outputOf({"/usr/sbin/cupsenable", "-h", cups.address(), TestCupsServer::queue});
    // Empties the stream, so that the check below sees only what the second job says.
    diagnostics.str("");
    print(output, "Faktura FA-1-03-2026 - BUDREX", {sheetSaying("x")});
    EXPECT_EQ(diagnostics.str(), "");
}

}  // namespace
}  // namespace selvane::test

#include <gmock/gmock.h>

#include "support/paths.h"
#include "support/png_files.h"
#include "support/process.h"

namespace selvane::test {
namespace {

/// The sample invoice with `logo` at its top, printed to each output in a folder of its own.
std::vector<std::pair<ProcessResult, std::vector<std::string>>> printedWith(const std::filesystem::path& logo,
                                                                            const TemporaryFolder& inputs) {
    const auto job = inputs.write("job.json", R"({"base": ")" + sourcePath("demo/jobs/invoice/vat_invoice.json") +
                                                  R"(", "logos": {"top": ")" + logo.string() + "\"}}");
    std::vector<std::pair<ProcessResult, std::vector<std::string>>> runs;
    for (const char* output : {"pdf", "png", "dump"}) {
        const TemporaryFolder folder;
        ProcessResult run = runProgram({commandPath(), "print", job, "--to", output}, {.folder = folder.path()});
        runs.emplace_back(std::move(run), folder.files());
    }
    return runs;
}

/// What libpng would refuse only when the pictures are painted, after the printout has returned, is refused as the
/// logo is read, within the entry point and whatever the output.
TEST(DamagedLogo, IsNamedWithTheEntryPointForEveryOutput) {
    const TemporaryFolder inputs;
    const PngLayout palette{.width = 40, .height = 10, .colourType = 3};
    const PngLayout grey{.width = 40, .height = 10};
    std::string badChecksum = pngFile(grey, deflated(blackRows(grey)));
    badChecksum[badChecksum.size() - 13] ^= 0x01;  // the last byte of the image data's checksum
    const std::pair<std::string, std::string> logos[] = {
        {pngFile(palette, deflated(blackRows(palette))), "damaged: it has no PLTE chunk before its image data"},
        {badChecksum, "damaged: its IDAT chunk fails its checksum"},
    };
    for (const auto& [bytes, reason] : logos) {
        SCOPED_TRACE(reason);
        const auto logo = inputs.write("logo.png", bytes);
        for (const auto& [run, files] : printedWith(logo, inputs)) {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "selvane: DRUKUJMFAKTURETERAZSAMAFAKTURA: logo " + logo.string() + ": " + reason + "\n");
            EXPECT_THAT(files, testing::IsEmpty());
        }
    }
}

/// PNG readers skip a chunk that may be skipped when its checksum fails, and so does every output.
TEST(DamagedLogo, OfAChunkThatMayBeSkippedIsPrintedForEveryOutput) {
    const TemporaryFolder inputs;
    const PngLayout grey{.width = 40, .height = 10};
    std::string comment = pngChunk("tEXt", std::string("Comment\0logo", 12));
    comment.back() ^= 0x01;
    const auto logo = inputs.write("logo.png", pngFile(grey, deflated(blackRows(grey))).insert(8 + 25, comment));
    for (const auto& [run, files] : printedWith(logo, inputs)) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_THAT(files, testing::SizeIs(testing::Gt(0)));
    }
}

}  // namespace
}  // namespace selvane::test

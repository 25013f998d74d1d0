#include <gmock/gmock.h>

#include "support/paths.h"
#include "support/png_files.h"
#include "support/process.h"

namespace selvane::test {
namespace {

/// What libpng would refuse only when the pictures are painted, after the printout has returned, is refused as the
/// logo is read, within the entry point and whatever the output.
TEST(DamagedLogo, IsNamedWithTheEntryPointForEveryOutput) {
    const TemporaryFolder inputs;
    const PngLayout palette{.width = 40, .height = 10, .colourType = 3};
    const auto logo = inputs.write("logo.png", pngFile(palette, deflated(blackRows(palette))));
    const auto job = inputs.write("job.json", R"({"base": ")" + sourcePath("demo/jobs/invoice/vat_invoice.json") +
                                                  R"(", "logos": {"top": ")" + logo.string() + "\"}}");
    for (const char* output : {"pdf", "png", "dump"}) {
        SCOPED_TRACE(output);
        const TemporaryFolder folder;
        const ProcessResult run = runProgram({commandPath(), "print", job, "--to", output}, {.folder = folder.path()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "selvane: DRUKUJMFAKTURETERAZSAMAFAKTURA: logo " + logo.string() +
                               ": damaged: it has no PLTE chunk before its image data\n");
        EXPECT_THAT(folder.files(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace selvane::test

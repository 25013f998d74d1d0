#include "host/modules/module.h"

#include <gmock/gmock.h>

#include "host/mail/mail_module.h"
#include "host/modules/seal.h"
#include "host/printer/cups_queue.h"
#include "platform/error.h"
#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Modules, AreFoundWhereTheBuildPutThem) {
    EXPECT_NE(standin::module<standin::MailModule>("mail").composeMime, nullptr);
    EXPECT_NE(standin::module<standin::PrintQueueModule>("cups").spool, nullptr);
}

TEST(Modules, AMissingOneIsNamedWithTheFoldersLookedIn) {
    EXPECT_THAT([] { standin::moduleTable("fax"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("selvane_fax.so"), HasSubstr("/tests"))));
}

/// Loading a copy cut short died of SIGBUS, and one overwritten in the middle of SIGSEGV or SIGILL. A file sealed
/// anew after the damage, or without a seal, is still refused when it is cut short of what its headers name, or is
/// of another machine.
TEST(Modules, ADamagedOneIsRefusedBeforeItIsLoaded) {
    const TemporaryFolder folder;
    for (const std::string name : {"raster", "mail", "cups"}) {
        const std::string built =
            readFile(std::filesystem::path(SELVANE_COMMAND).parent_path() / ("selvane_" + name + ".so"));
        std::string flipped = built;
        for (std::size_t i = flipped.size() / 2 - 2048; i < flipped.size() / 2 + 2048; ++i) flipped[i] ^= 0xFF;
        const std::string unsealed = built.substr(0, built.size() - sizeof(standin::ModuleSeal));
        std::string otherMachine = unsealed;
        otherMachine[18] ^= 0x01;  // e_machine
        const std::string cut = unsealed.substr(0, 1000);
        for (const auto& [damage, bytes] : {std::pair{"cut", built.substr(0, 1000)},
                                            {"flipped", flipped},
                                            {"empty", std::string()},
                                            {"cut_unsealed", cut},
                                            {"cut_and_sealed", cut + standin::sealFor(cut)},
                                            {"other_machine_unsealed", otherMachine},
                                            {"other_machine", otherMachine + standin::sealFor(otherMachine)}}) {
            const std::filesystem::path copy = folder.write(damage + std::string("_") + name + ".so", bytes);
            EXPECT_THAT([&] { standin::moduleTableIn(copy, name); },
                        ThrowsMessage<Error>("the module " + copy.string() + " is damaged; reinstall"))
                << damage << " " << name;
        }
    }
}

/// Stripping, as packaging does, drops the seal with the symbols: the copy is sound, and loads.
TEST(Modules, AStrippedOneIsCheckedByItsHeadersAndLoads) {
    const TemporaryFolder folder;
    const std::filesystem::path built = std::filesystem::path(SELVANE_COMMAND).parent_path() / "selvane_cups.so";
    const std::filesystem::path stripped = folder.path() / "stripped_cups.so";
    ASSERT_EQ(runProgram({"strip", "--strip-unneeded", "-o", stripped, built}).status, 0);
    ASSERT_FALSE(standin::hasSeal(readFile(stripped)));
    const auto* table = static_cast<const standin::PrintQueueModule*>(standin::moduleTableIn(stripped, "cups"));
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->spool, nullptr);
}

TEST(Modules, ADamagedOneBesideTheProgramEndsARunWithOneLine) {
    const TemporaryFolder folder;
    const std::filesystem::path built = std::filesystem::path(SELVANE_COMMAND).parent_path();
    std::filesystem::copy_file(SELVANE_COMMAND, folder / "selvane");
    std::filesystem::permissions(folder / "selvane", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    folder.write("selvane_raster.so", readFile(built / "selvane_raster.so").substr(0, 1000));
    const ProcessResult result =
        runProgram({folder / "selvane", "print", sourcePath("demo/jobs/invoice/vat_invoice.json"), "--to", "png",
                    "--data", sourcePath("demo/company"), "--out", folder / "out"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "selvane: the module " + (folder / "selvane_raster.so").string() + " is damaged; reinstall\n");
}

}  // namespace
}  // namespace selvane::test

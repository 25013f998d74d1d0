#include "host/tables/fingerprints.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace selvane::standin::db {
namespace {

/// A block of parts, as a job reads it and as another program may have left it since.
struct Block {
    std::vector<std::string> parts;

    auto part() const {
        return [this](std::size_t place) { return std::string_view(parts[place]); };
    }
};

bool changedOnReading(Fingerprints& fingerprints, const Block& block, bool whole) {
    try {
        fingerprints.note(0, block.parts.size(), block.part(), whole);
        return false;
    } catch (const TableChanged&) {
        return true;
    }
}

TEST(Fingerprints, ABlockReadWholeFindsAChangeToAnyPartAndToTheirOrder) {
    const Block first{{"ab", "cd", "ef"}};
    const std::vector<Block> cases{{{"ab", "cd", "eg"}}, {{"xb", "cd", "ef"}}, {{"cd", "ab", "ef"}}};
    for (const Block& now : cases) {
        Fingerprints fingerprints;
        EXPECT_FALSE(changedOnReading(fingerprints, first, true));
        EXPECT_FALSE(changedOnReading(fingerprints, first, true));
        EXPECT_TRUE(changedOnReading(fingerprints, now, true)) << now.parts[0];
    }
}

TEST(Fingerprints, ABlockReadInPartsFindsAChangeOnlyToThePartsUsed) {
    Fingerprints fingerprints;
    const Block first{{"ab", "cd", "ef"}};
    EXPECT_FALSE(changedOnReading(fingerprints, first, false));
    fingerprints.use(0, 3, 1, "cd");
    EXPECT_TRUE(fingerprints.isUsed(0, 1));
    EXPECT_FALSE(fingerprints.isUsed(0, 2));
    EXPECT_FALSE(changedOnReading(fingerprints, {{"xx", "cd", "yy"}}, false));
    EXPECT_TRUE(changedOnReading(fingerprints, {{"ab", "cx", "ef"}}, false));
}

TEST(Fingerprints, PartsUsedBeforeTheirBlockIsReadAreReadInParts) {
    // As the texts of a memo file are: each read alone, where it starts.
    Fingerprints fingerprints;
    fingerprints.use(7, 4, 2, "tekst");
    EXPECT_TRUE(fingerprints.isUsed(7, 2));
    EXPECT_FALSE(fingerprints.isUsed(7, 0));
    const auto textAt = [](std::string text) {
        return [text](std::size_t place) { return place == 2 ? std::string_view(text) : std::string_view("inny"); };
    };
    EXPECT_NO_THROW(fingerprints.note(7, 4, textAt("tekst"), false));
    EXPECT_THROW(fingerprints.note(7, 4, textAt("tekst!"), false), TableChanged);
}

TEST(Fingerprints, TheJobsOwnWriteIsNoChange) {
    Fingerprints fingerprints;
    EXPECT_FALSE(changedOnReading(fingerprints, {{"ab", "cd"}}, true));
    fingerprints.rewrite(0, 1, "cd", "CD");
    EXPECT_FALSE(changedOnReading(fingerprints, {{"ab", "CD"}}, true));
    EXPECT_TRUE(changedOnReading(fingerprints, {{"ab", "cd"}}, true));
}

}  // namespace
}  // namespace selvane::standin::db

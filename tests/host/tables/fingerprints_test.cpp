#include "host/tables/fingerprints.h"

#include <gmock/gmock.h>

#include <optional>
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

/// Whether the run of `block` from place `from` to `to`, read alone, is found changed; nothing when it could not be
/// compared on its own.
std::optional<bool> changedInRun(Fingerprints& fingerprints, const Block& block, std::size_t from, std::size_t to) {
    try {
        if (!fingerprints.noteRun(0, block.parts.size(), from, to, block.part())) return std::nullopt;
        return false;
    } catch (const TableChanged&) {
        return true;
    }
}

TEST(Fingerprints, ARunReadAgainIsComparedOnItsOwnByThePartsUsed) {
    // Runs of two places: 0-1, 2-3, and the block's last, 4, alone.
    const Block first{{"ab", "cd", "ef", "gh", "ij"}};
    struct Case {
        Block now;
        std::size_t from;
        std::size_t to;
        bool changed;
    };
    const std::vector<Case> cases{
        {first, 0, 2, false},
        {{{"xx", "cd", "ef", "gh", "ij"}}, 0, 2, false},  // a part that the job has not used
        {{{"ab", "cx", "ef", "gh", "ij"}}, 0, 2, true},
        {{{"ab", "cx", "ef", "gh", "ij"}}, 2, 4, false},  // another run's change is not this one's
        {{{"ab", "cd", "ef", "gx", "ij"}}, 2, 4, true},
        {{{"ab", "cd", "ef", "gh", "ix"}}, 4, 5, true},
        {{{"ab", "cd", "ef", "gh", "ix"}}, 0, 4, false},
    };
    for (const Case& read : cases) {
        Fingerprints fingerprints(2);
        EXPECT_EQ(changedInRun(fingerprints, first, 0, 2), false);
        for (const std::size_t place : std::vector<std::size_t>{1, 3, 4})
            fingerprints.use(0, 5, place, first.parts[place]);
        EXPECT_EQ(changedInRun(fingerprints, read.now, read.from, read.to), read.changed)
            << read.from << "-" << read.to << " " << read.now.parts[read.from];
    }
}

TEST(Fingerprints, ABlockReadWholeIsRefinedIntoRunsOfEveryPart) {
    const Block first{{"ab", "cd", "ef", "gh"}};
    const Block changedFirst{{"xb", "cd", "ef", "gh"}};
    const Block changedLast{{"ab", "cd", "ef", "gx"}};
    Fingerprints fingerprints(2);
    EXPECT_FALSE(changedOnReading(fingerprints, first, true));
    EXPECT_TRUE(fingerprints.isSummedWhole(0));
    // Only the whole block can be compared with its sum: a run alone is not, changed or not.
    EXPECT_EQ(changedInRun(fingerprints, changedFirst, 0, 2), std::nullopt);
    EXPECT_THROW(fingerprints.refine(0, 4, changedFirst.part()), TableChanged);

    fingerprints.refine(0, 4, first.part());
    EXPECT_FALSE(fingerprints.isSummedWhole(0));
    EXPECT_TRUE(fingerprints.isUsed(0, 0));
    EXPECT_EQ(changedInRun(fingerprints, first, 2, 4), false);
    EXPECT_EQ(changedInRun(fingerprints, changedFirst, 0, 2), true);
    EXPECT_EQ(changedInRun(fingerprints, changedFirst, 2, 4), false);
    EXPECT_EQ(changedInRun(fingerprints, changedLast, 2, 4), true);
}

TEST(Fingerprints, ARecordLongerThanARunIsARunOfItsOwn) {
    // Runs of one place, as records longer than the bytes of a run are read.
    const Block first{{"ab", "cd", "ef"}};
    Fingerprints fingerprints(1);
    EXPECT_EQ(changedInRun(fingerprints, first, 1, 2), false);
    fingerprints.use(0, 3, 1, "cd");
    fingerprints.use(0, 3, 2, "ef");
    EXPECT_EQ(changedInRun(fingerprints, {{"xx", "cx", "ef"}}, 0, 1), false);
    EXPECT_EQ(changedInRun(fingerprints, {{"ab", "cx", "ef"}}, 2, 3), false);
    EXPECT_EQ(changedInRun(fingerprints, {{"ab", "cx", "ef"}}, 1, 2), true);
    EXPECT_EQ(changedInRun(fingerprints, {{"ab", "cd", "ex"}}, 1, 3), true);
}

}  // namespace
}  // namespace selvane::standin::db

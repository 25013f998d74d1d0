#include "host/tables/reading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memory_records.h"

namespace selvane::standin::db {
namespace {

using test::MemoryRecords;
using testing::ElementsAre;
using testing::IsEmpty;

Schema lineSchema() {
    return Schema({{.name = "SYMBOL", .width = 2}, {.name = "NUMER", .type = ColumnType::Number, .width = 3}});
}

std::string line(std::string_view symbol, std::string_view number) {
    return " " + std::string(symbol) + std::string(number);
}

/// Ten lines: FA 1 to 4, twice over, and WZ 1; "~" is kept otherwise than it is stored, as "A" and " ".
std::vector<std::string> tenLines() {
    return {line("FA", "  1"), line("FA", "  2"), line("WZ", "  1"), line("F~", "  1"), line("FA", "  3"),
            line("FA", " ~1"), line("FA", "  4"), line("WZ", "  1"), line("FA", "  1"), line("F~", "  2")};
}

struct TenRecords : MemoryRecords {
    TenRecords() : MemoryRecords(lineSchema(), tenLines()) {
        keepAs(4, line("FA", "  1"));
        keepAs(6, line("FA", "  1"));
        keepAs(10, line("FA", "  2"));
    }
};

/// The question of FA 1, whose leading probe is the symbol's, with at most `most` records of FA kept.
Question fa1(const Records& records, std::size_t most) {
    Question question = questionOf(records, {0, 1}, std::vector<Value>{Text("FA"), 1.0});
    question.most = most;
    return question;
}

/// Judges the records from `first` to `last` as a reading of their own, leaving those asked about to `asked`.
Reading readingOf(const Records& records, const Question& question, int first, int last, std::vector<int>& asked) {
    Reading reading(records, question);
    for (int record = first; record <= last; ++record) {
        if (reading.judgeStored(record, records.stored(record).bytes()) == Verdict::Ask) asked.push_back(record);
    }
    return reading;
}

TEST(Reading, KeepsTheRecordsOfTheLeadingProbesWhileTheyAreFew) {
    const TenRecords records;
    const Question question = fa1(records, 8);
    ASSERT_EQ(question.leading.size(), 1U);
    ASSERT_EQ(question.rest.size(), 1U);
    std::vector<int> asked;
    Reading reading = readingOf(records, question, 1, 10, asked);
    EXPECT_THAT(asked, ElementsAre(4, 6, 10));
    EXPECT_THAT(reading.found, ElementsAre(1, 9));
    EXPECT_THAT(reading.leading, ElementsAre(1, 2, 5, 7, 9));
    // Record 6 is of FA by its stored bytes, but its number only the record as kept tells.
    for (const int record : asked) reading.judgeKept(record);
    EXPECT_THAT(reading.found, ElementsAre(1, 9, 4, 6));
    EXPECT_THAT(reading.leading, ElementsAre(1, 2, 5, 7, 9, 4, 6, 10));
    EXPECT_TRUE(reading.fewLeading);
    // One more is too many: they are given up, and the rest is judged by all probes.
    reading.judgeKept(1);
    EXPECT_FALSE(reading.fewLeading);
    EXPECT_THAT(reading.leading, IsEmpty());
    reading.judgeKept(9);
    EXPECT_THAT(reading.found, ElementsAre(1, 9, 4, 6, 1, 9));
}

TEST(Reading, OfPartsAddsUpToWhatOneReadingFinds) {
    // The parts 1-3, 4-7 and 8-10, each with records asked about; at most 8, 7 and 1 records of FA kept: all of them,
    // too many once the last part is added, and too many within the second.
    const TenRecords records;
    for (const std::size_t most : {8U, 7U, 1U}) {
        const Question question = fa1(records, most);
        Reading whole(records, question);
        for (int record = 1; record <= 10; ++record) {
            if (whole.judgeStored(record, records.stored(record).bytes()) == Verdict::Ask) whole.judgeKept(record);
        }
        Reading added(records, question);
        for (const auto& [first, last] : {std::pair(1, 3), std::pair(4, 7), std::pair(8, 10)}) {
            std::vector<int> asked;
            const Reading part = readingOf(records, question, first, last, asked);
            Reading ofAsked(records, question, added.fewLeading && part.fewLeading);
            for (const int record : asked) ofAsked.judgeKept(record);
            added.add(part);
            added.add(ofAsked);
        }
        EXPECT_THAT(added.found, ElementsAre(1, 4, 6, 9)) << most;
        EXPECT_EQ(added.found, whole.found) << most;
        EXPECT_EQ(added.leading, whole.leading) << most;
        EXPECT_EQ(added.fewLeading, whole.fewLeading) << most;
        EXPECT_EQ(added.fewLeading, most == 8) << most;
    }
}

TEST(Reading, OfAQuestionOnOneColumnOrOfRecordsHeldInMemoryKeepsNoLeadingRecords) {
    const TenRecords records;
    const Question symbol = questionOf(records, {0}, std::vector<Value>{Text("FA")});
    EXPECT_THAT(symbol.rest, IsEmpty());
    EXPECT_EQ(symbol.most, 0U);
    const MemoryRecords held(lineSchema(), {});
    EXPECT_THAT(questionOf(held, {0, 1}, std::vector<Value>{Text("FA"), 1.0}).rest, IsEmpty());
}

TEST(RecordsInMemory, RefuseTheBytesOfARecordAfterTheNextCall) {
    // As those of a table, which the next call may have read another record into: so a reader that keeps them past
    // it fails its tests.
    const TenRecords records;
    using Read = HeldRecord (MemoryRecords::*)(int) const;
    for (const Read read : {&MemoryRecords::stored, &MemoryRecords::kept}) {
        const HeldRecord first = (records.*read)(1);
        EXPECT_EQ(first.bytes(), line("FA", "  1"));
        static_cast<void>((records.*read)(2));
        EXPECT_FALSE(first.isCurrent());
        EXPECT_THAT([&] { static_cast<void>(first.bytes()); },
                    testing::ThrowsMessage<InternalFault>(
                        "internal error: a record's bytes were used after their place had been read into again"));
    }
}

}  // namespace
}  // namespace selvane::standin::db

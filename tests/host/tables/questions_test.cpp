#include "host/tables/questions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "memory_records.h"

namespace selvane::standin::db {
namespace {

using test::MemoryRecords;
using testing::ElementsAre;
using testing::ElementsAreArray;

Schema lineSchema() {
    return Schema({{.name = "SYMBOL", .width = 2},
                   {.name = "NUMER", .type = ColumnType::Number, .width = 3},
                   {.name = "NAZWA", .width = 495}});
}

/// A line of 501 bytes with its deletion mark.
std::string line(std::string_view symbol, int number, std::string_view name = "", char mark = ' ') {
    const std::string digits = std::to_string(number);
    return mark + std::string(symbol) + std::string(2 - symbol.size(), ' ') + std::string(3 - digits.size(), ' ') +
           digits + std::string(name) + std::string(495 - name.size(), ' ');
}

std::vector<int> ask(Questions& questions, std::string_view symbol, int number) {
    return questions.matches({0, 1}, std::vector<Value>{Text(std::string(symbol).c_str()), double(number)});
}

/// The five lines each of invoices 1 to 4, and 300 lines of warehouse issues 1 to 60 after them.
std::vector<std::string> invoicesAndIssues() {
    std::vector<std::string> records;
    for (int i = 0; i < 20; ++i) records.push_back(line("FA", 1 + i / 5));
    for (int i = 0; i < 300; ++i) records.push_back(line("WZ", 1 + i / 5));
    return records;
}

TEST(Questions, AreAnsweredByReadingTheRecordsThroughInTheFirstOrder) {
    MemoryRecords records(
        lineSchema(), {line("FA", 1, "c"), line("WZ", 1), line("FA", 2), line("FA", 1, "", '*'), line("FA", 1, "a")});
    records.add(line("FA", 1, "b"));  // the table's own, which it has never stored
    Questions questions(records);
    EXPECT_THAT(ask(questions, "FA", 1), ElementsAre(1, 5, 6));
    EXPECT_EQ(records.storedReads, 5) << "each stored record read once";
    EXPECT_EQ(records.keptReads, 1) << "the added record alone as kept";

    records.firstOrder = {2};
    Questions byName(records);
    EXPECT_THAT(ask(byName, "FA", 1), ElementsAre(5, 6, 1));
}

TEST(Questions, TheFirstTwoOnSomeColumnsReadTheRecordsThroughAndTheOthersAnIndex) {
    MemoryRecords records(lineSchema(), invoicesAndIssues());
    Questions questions(records);
    const auto issue = [&](int number) { return questions.matches({1}, std::vector<Value>{double(number)}); };
    EXPECT_THAT(issue(1), ElementsAre(1, 2, 3, 4, 5, 21, 22, 23, 24, 25));
    EXPECT_THAT(issue(2), ElementsAre(6, 7, 8, 9, 10, 26, 27, 28, 29, 30));
    EXPECT_EQ(records.storedReads, 2 * 320);
    EXPECT_EQ(records.keptReads, 0);
    EXPECT_THAT(issue(60), ElementsAre(316, 317, 318, 319, 320));
    EXPECT_EQ(records.storedReads, 2 * 320) << "the third is answered by an index";
    const int keyed = records.keptReads;
    EXPECT_GE(keyed, 320);
    EXPECT_THAT(issue(59), ElementsAre(311, 312, 313, 314, 315));
    EXPECT_THAT(issue(61), testing::IsEmpty());
    EXPECT_EQ(records.storedReads, 2 * 320);
    EXPECT_EQ(records.keptReads, keyed) << "from the index built before";
}

TEST(Questions, ThatDifferInTheLastColumnAloneAreAnsweredFromTheRecordsThatAReadingFoundForTheOthers) {
    // Of 320 records, the 20 of FA are at most a sixteenth, and so are kept; the 300 of WZ are not.
    MemoryRecords records(lineSchema(), invoicesAndIssues());
    Questions questions(records);
    EXPECT_THAT(ask(questions, "FA", 1), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(records.storedReads, 320);
    EXPECT_THAT(ask(questions, "FA", 2), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(ask(questions, "FA", 4), ElementsAre(16, 17, 18, 19, 20));
    EXPECT_THAT(ask(questions, "FA", 5), testing::IsEmpty());
    EXPECT_EQ(records.storedReads, 320) << "not read through again";
    EXPECT_LE(records.keptReads, 2 * 20) << "the invoices' lines were read again, and no others";

    EXPECT_THAT(ask(questions, "WZ", 7), ElementsAre(51, 52, 53, 54, 55));
    EXPECT_EQ(records.storedReads, 2 * 320);
    EXPECT_THAT(ask(questions, "WZ", 8), ElementsAre(56, 57, 58, 59, 60));
}

TEST(Questions, TheAnswersKeptAndTheRecordsNarrowedToAreDroppedWhenARecordChanges) {
    MemoryRecords records(lineSchema(), invoicesAndIssues());
    Questions questions(records);
    EXPECT_THAT(ask(questions, "FA", 1), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(ask(questions, "FA", 1), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(records.storedReads, 320) << "the answer was kept";

    // Neither the answer kept nor the lines of FA found by the reading answer for the table as it is now.
    records.change(100, line("FA", 1));
    EXPECT_THAT(ask(questions, "FA", 1), ElementsAre(1, 2, 3, 4, 5, 100));
    records.change(3, line("FA", 2));
    EXPECT_THAT(ask(questions, "FA", 2), ElementsAre(3, 6, 7, 8, 9, 10));
    EXPECT_THAT(ask(questions, "FA", 1), ElementsAre(1, 2, 4, 5, 100));
}

TEST(Questions, AVerdictOfTheStoredBytesThatOnlyTheRecordAsKeptCanGiveIsTakenFromIt) {
    // "~" is kept otherwise than it is stored: in the first and third records' symbols, and in the fourth's number.
    std::string fourth = line("WZ", 7);
    fourth[4] = '~';
    MemoryRecords records(lineSchema(), {line("F~", 7), line("FA", 7), line("~~", 7), fourth});
    records.keepAs(1, line("FA", 7));
    records.keepAs(3, line("WZ", 7));
    records.keepAs(4, line("WZ", 7));
    Questions questions(records);
    const auto symbol = [&](const char* sought) { return questions.matches({0}, std::vector<Value>{Text(sought)}); };
    EXPECT_THAT(symbol("FA"), ElementsAre(1, 2));
    EXPECT_THAT(records.keptRecords(), ElementsAre(1, 3)) << "those whose symbols the stored bytes cannot tell";
    EXPECT_THAT(symbol("WZ"), ElementsAre(3, 4));
    EXPECT_THAT(symbol("F~"), testing::IsEmpty());
    EXPECT_THAT(questions.matches({1}, std::vector<Value>{7.0}), ElementsAre(1, 2, 3, 4));
}

/// 24,000 records of 501 bytes, 12 MB, read in three parts that meet near records 8,000 and 16,000. The lines of FA 7
/// and FA 8 lie at both ends and about the joints; some are stored otherwise than they are kept, one is deleted, one
/// is changed to be of FA 8 and one added after the file's.
struct LargeTable {
    static constexpr int count = 24'000;

    explicit LargeTable(bool inParts) : records(lineSchema(), stored()) {
        records.inParts = inParts;
        records.keepAs(7'999, line("FA", 7));
        records.keepAs(16'001, line("FA", 8));
        records.change(12'000, line("FA", 8));
        records.add(line("FA", 8));
    }

    static std::vector<std::string> stored() {
        std::vector<std::string> lines(count, line("WZ", 1));
        for (const int record : {1, 7'990, 8'000, 8'001, 15'999, 16'000, 23'000, 24'000})
            lines[record - 1] = line("FA", 7);
        for (const int record : {2, 8'002, 16'002, 23'999}) lines[record - 1] = line("FA", 8);
        lines[7'999 - 1] = line("F~", 7);
        lines[16'001 - 1] = line("FA", 8, "~");
        lines[16'001 - 1][1] = '~';
        lines[20'000 - 1] = line("FA", 7, "", '*');
        return lines;
    }

    MemoryRecords records;
    Questions questions{records};
};

TEST(Questions, AReadingInPartsFindsWhatAReadingInTurnFinds) {
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "fewer processors read in fewer parts";
    LargeTable inTurn(false);
    LargeTable inParts(true);
    const std::vector<int> fa7{1, 7'990, 7'999, 8'000, 8'001, 15'999, 16'000, 23'000, 24'000};
    const std::vector<int> fa8{2, 8'002, 12'000, 16'001, 16'002, 23'999, 24'001};
    for (LargeTable* large : {&inTurn, &inParts}) {
        EXPECT_THAT(ask(large->questions, "FA", 7), ElementsAreArray(fa7));
        const int read = large->records.storedReads;
        EXPECT_THAT(ask(large->questions, "FA", 8), ElementsAreArray(fa8)) << "from the lines of FA found";
        EXPECT_EQ(large->records.storedReads, read);
        EXPECT_THAT(large->questions.matches({1}, std::vector<Value>{7.0}), ElementsAreArray(fa7));
    }
    EXPECT_EQ(inTurn.records.readers(), 0U);
    EXPECT_GT(inParts.records.readers(), 1U);
}

}  // namespace
}  // namespace selvane::standin::db

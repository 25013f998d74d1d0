#include "database_fixture.h"
#include "dbf_writer.h"
#include "support/paths.h"

namespace selvane::standin {
namespace {

using test::DbfField;

class Appending : public DatabaseFixture {};

TEST_F(Appending, AddsRecordsToADbfTableInMemoryAndNeverWritesTheFile) {
    const std::vector<DbfField> fields{{"NAZWA_SKR", 'C', 10}, {"ZAZNACZONY", 'L', 1}, {"UWAGI", 'M', 10}};
    const auto file = folder.write("KLIENT.dbf", test::dbfFile(fields, {"ALFA      T          "}));
    // Its memo file holds no memo: the next block free is the first after the header.
    const auto memos = folder.write("KLIENT.dbt", '\x01' + std::string(511, '\0'));
    const std::string written = test::readFile(file);
    database.addFolder(folder.path());

    database.append("KLIENT", {NAZWA_SKR.is("NOWY"), ZAZNACZONY.is(true), UWAGI.is("Płatne przelewem")});
    database.append("klient", {NAZWA_SKR.is("BETA")});
    const AreaNumber area = query("KLIENT", {NAZWA_SKR.is("NOWY")});
    ASSERT_NE(area, 0);
    EXPECT_EQ(database.RECNO(area), 2);
    EXPECT_EQ(get(area, "UWAGI"), "Płatne przelewem");
    EXPECT_EQ(get(area, "ZAZNACZONY"), true);
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "UWAGI"), "");
    EXPECT_EQ(test::readFile(file), written);
    EXPECT_EQ(test::readFile(memos), '\x01' + std::string(511, '\0'));

    // A mark cleared in all is written where the file holds the record, and in memory where the table does.
    database.replaceAll("KLIENT", "ZAZNACZONY", false);
    EXPECT_EQ(walk(query("KLIENT", {ZAZNACZONY.is(false)})), (std::vector<int>{1, 2, 3}));
    std::string cleared = written;
    cleared[32 * 4 + 1 + 1 + 10] = 'F';
    EXPECT_EQ(test::readFile(file), cleared);
}

TEST_F(Appending, RecordsAddedToALargeFileAreFoundByEveryReadingOfIt) {
    // 90,000 records of 101 bytes, 9 MB: read through in parts, and indexed in parts from the third question on.
    const std::vector<DbfField> fields{{"SYMBOL", 'C', 3}, {"NUMER", 'N', 3}, {"NAZWA", 'C', 94}};
    const auto record = [](const char* symbol, const char* number) {
        return std::string(symbol) + number + std::string(94, ' ');
    };
    std::vector<std::string> records(90'000, record("WZ ", "  1"));
    records.front() = records.back() = record("FA ", "  7");
    folder.write("T.dbf", test::dbfFile(fields, records));
    database.addFolder(folder.path());
    database.append("T", {SYMBOL.is("FA"), NUMER.is(7)});
    database.append("T", {SYMBOL.is("FA"), NUMER.is(8)});

    for (int question = 1; question <= 3; ++question) {
        EXPECT_EQ(walk(query("T", {SYMBOL.is("FA"), NUMER.is(7)})), (std::vector<int>{1, 90'000, 90'001})) << question;
        EXPECT_EQ(walk(query("T", {NUMER.is(8)})), (std::vector<int>{90'002})) << question;
    }
}

}  // namespace
}  // namespace selvane::standin

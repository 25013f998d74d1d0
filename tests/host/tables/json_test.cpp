#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>

#include "database_fixture.h"
#include "dbf_writer.h"
#include "host/tables/json_table.h"

/// Where it is set, whether a reading of a file at an offset fails, as where a disk cannot read a sector.
std::function<bool(off_t offset)> readFails;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// This program's readings of files at an offset go through here.
extern "C" ssize_t pread(int descriptor, void* bytes, size_t count, off_t offset) {
    if (readFails && readFails(offset)) {
        errno = EIO;
        return -1;
    }
    return syscall(SYS_pread64, descriptor, bytes, count, offset);
}

namespace selvane::standin {
namespace {

using JsonTables = DatabaseFixture;

TEST_F(JsonTables, FieldsAreInferredFromTheRows) {
    const std::string longText(300, 'x');
    add("T", R"([{"NAZWA": "Żółć", "SYMBOL": "FA", "CENA": 2, "DATA": "", "LPARA": null, "NUMER_DOK": "2026-03-05"},
                 {"nazwa": "12345678901234567890", "CENA": -123456789012.125, "DATA": "2026-03-05", "LPARA": true,
                  "NUMER_DOK": "7/26", "OPIS": ")" +
                 longText + R"("}])");
    const AreaNumber area = database.open("T");
    EXPECT_EQ(get(area, "NAZWA"), Text("Żółć").paddedRight(40));
    EXPECT_EQ(get(area, "SYMBOL"), "FA ");
    EXPECT_EQ(get(area, "DATA"), Date());
    EXPECT_EQ(get(area, "LPARA"), false);
    EXPECT_EQ(get(area, "NUMER_DOK"), Text("2026-03-05").paddedRight(20));
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "CENA"), -123456789012.125);
    EXPECT_EQ(get(area, "DATA"), Date(2026, 3, 5));
    EXPECT_EQ(get(area, "OPIS"), longText.c_str());
    EXPECT_EQ(database.FIELDPOS(area, "KURS"), 0);
    // Names are case-blind, and a position that FIELDPOS gives reads the same field.
    EXPECT_EQ(get(area, "cena"), -123456789012.125);
    EXPECT_EQ(database.fieldAt(area, database.FIELDPOS(area, "Numer_Dok")), Text("7/26").paddedRight(20));
    EXPECT_THROW(database.fieldAt(area, 0), Error);
}

TEST_F(JsonTables, AnInlineTableTakesTheShapeOfTheFoldersTable) {
    folder.write("towar.JSON", R"({"fields": {"INDEX": "C4", "JM": "C3", "CENA": "N5.2", "WAGA": "N6.1"},
                                   "orders": [["INDEX"]], "rows": [{"INDEX": "OLD"}]})");
    folder.write("never used.json", "[not json");
    database.addFolder(folder.path());
    add("TOWAR", R"([{"INDEX": "B"}, {"INDEX": "A", "JM": "sztuka", "CENA": 1234.567, "KURS": 4.25}])");

    const AreaNumber area = database.open("Towar");
    EXPECT_EQ(get(area, "INDEX"), "A   ");
    EXPECT_EQ(get(area, "JM").text().trimmed(), "sztuka");
    EXPECT_EQ(get(area, "CENA"), 1234.567);
    EXPECT_EQ(get(area, "WAGA"), 0);
    EXPECT_EQ(get(area, "KURS"), 4.25);
    EXPECT_THAT(walk(area), ElementsAre(2, 1));
}

TEST_F(JsonTables, SoughtTablesHaveTheirFirstOrderBuiltIn) {
    add("Zaplat", R"([{"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 10, "NUMER": 1},
                      {"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 9, "NUMER": 12},
                      {"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 9, "NUMER": 1}])");
    database.OTWORZZBIOR("ZAPLAT", 1);
    ASSERT_TRUE(database.DBSEEK(database.SELECT(), database.key("ZAPLAT", {2026, "FA", 9, 12})));
    EXPECT_THAT(walk(database.SELECT()), ElementsAre(2, 1));
}

TEST_F(JsonTables, WritesLeaveTheFileAlone) {
    const std::string content = R"([{"ZAZNACZONY": true}])";
    const auto file = folder.write("KLIENT.json", content);
    database.addFolder(folder.path());
    database.replaceAll("KLIENT", "ZAZNACZONY", false);
    EXPECT_EQ(get(database.open("KLIENT"), "ZAZNACZONY"), false);
    EXPECT_EQ(test::readFile(file), content);
}

TEST_F(JsonTables, MistakesAreNamed) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"row": []})", R"(table T: unknown key "row")"},
        {R"([1])", "table T: the rows must be"},
        {R"({"fields": {"A": "N3.2"}})", "table T: field A needs a type"},
        {R"({"fields": {"A": "C0"}})", "table T: field A needs a type"},
        {R"({"fields": {"A": "L", "a": "D"}})", "table T: there are two fields"},
        {R"({"fields": {"A": "L"}, "orders": ["A"]})", R"(table T: "orders" must)"},
        {R"({"fields": {"A": "L"}, "orders": [["B"]]})", "table T: there is no field B"},
        {R"({"fields": {"A": "L"}, "rows": [{}, {"B": 1}]})", "table T, record 2: there is no field B"},
        {R"({"fields": {"A": "C2"}, "rows": [{"A": "abc"}]})", "table T, record 1, field A: the text is longer"},
        {R"({"fields": {"A": "N2"}, "rows": [{"A": -10}]})", "table T, record 1, field A: -10 is wider"},
        {R"({"fields": {"A": "D"}, "rows": [{"A": "2026-02-30"}]})", "table T, record 1, field A: expected a date"},
        {R"([{"A": 1}, {"A": "x"}])", "table T, record 2, field A: "},
        {R"([{"A": "€"}])", "table T, record 1, field A: "},
        {R"([{"A": [1]}])", "table T, record 1, field A: "},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(errorOf([&] { add("T", mistake.first); }), testing::StartsWith(mistake.second));
    }
}

TEST_F(JsonTables, UnusableFilesAreNamed) {
    folder.write("A.json", "[{");
    folder.write("B.json", "[]");
    folder.write("b.dbf", "");
    folder.write("C.dbf/inside", "");
    database.addFolder(folder.path());
    EXPECT_THAT(errorOf([&] { database.open("A"); }), HasSubstr("A.json: "));
    EXPECT_THAT(errorOf([&] { database.open("B"); }), HasSubstr("b.dbf are the same table"));
    EXPECT_THAT(errorOf([&] { database.open("C"); }), HasSubstr("C.dbf: not a regular file"));
    EXPECT_THAT(errorOf([&] { database.addFolder(folder / "absent"); }), HasSubstr("absent: cannot read"));
}

TEST_F(JsonTables, ATableInTheFolderAndInItsTablesIsGivenTwice) {
    folder.write("KLIENT.dbf", test::dbfFile({{"NAZWA_SKR", 'C', 10}}, {"ALFA      "}));
    folder.write("tables/klient.json", R"([{"NAZWA_SKR": "BETA"}])");
    folder.write("OBROTYD.dbf", test::dbfFile({{"NUMER", 'N', 3}}, {"  1"}));
    folder.write("tables/OBROTYD.fpt", "");
    folder.write("tables/TOWAR.json", R"([{"INDEX": "A"}])");
    database.addFolder(folder.path());
    database.addFolder(folder / "tables");
    EXPECT_EQ(
        errorOf([&] { database.open("KLIENT"); }),
        (folder / "KLIENT.dbf").string() + " and " + (folder / "tables/klient.json").string() + " are the same table");
    // A file that is no table, and a table in one of the folders alone, are read as before.
    EXPECT_EQ(get(database.open("OBROTYD"), "NUMER"), 1);
    EXPECT_EQ(get(database.open("TOWAR"), "INDEX").text().trimmed(), "A");
}

TEST_F(JsonTables, AFileThatGivesAKeyTwiceIsRefused) {
    // Each row is an object of its own, in which its fields may come again.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"([{"NAZWA": "a", "CENA": 1}, {"NAZWA": "b", "CENA": 2, "NAZWA": "c"}])", "NAZWA"},
        {R"({"fields": {"NAZWA": "C10", "NAZWA": "C20"}, "rows": []})", "NAZWA"},
        {R"({"rows": [], "rows": [{"NAZWA": "a"}]})", "rows"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) folder.write("T" + std::to_string(i) + ".json", cases[i].first);
    database.addFolder(folder.path());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto file = folder / ("T" + std::to_string(i) + ".json");
        EXPECT_THAT(
            errorOf([&] { database.open("T" + std::to_string(i)); }),
            testing::EndsWith(file.string() + ": the key \"" + cases[i].second + "\" is given twice in one object"));
    }
}

TEST_F(JsonTables, AFileThatGivesAKeyTwiceInTwoCasesIsRefused) {
    // The names of fields are case-blind, and so is a table's own key.
    folder.write("T.json", R"([{"NAZWA": "a"}, {"NAZWA": "b", "CENA": 2, "nazwa": "c"}])");
    folder.write("U.json", R"({"rows": [], "Rows": [{"NAZWA": "a"}]})");
    database.addFolder(folder.path());
    EXPECT_EQ(errorOf([&] { database.open("T"); }),
              (folder / "T.json").string() +
                  R"(: the key "nazwa" is given twice in one object ("NAZWA" and "nazwa" are one name))");
    EXPECT_EQ(errorOf([&] { database.open("U"); }),
              (folder / "U.json").string() +
                  R"(: the key "Rows" is given twice in one object ("rows" and "Rows" are one name))");
}

/// The time of this thread, which other work on the machine does not lengthen.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(JsonTableFiles, TakeTimeThatGrowsAsTheirRows) {
    const auto secondsFor = [](int rows, std::size_t readWholeUpTo) {
        db::FileBytes file{.path = "OBROTYT.json", .bytes = "["};
        for (int row = 1; row <= rows; ++row) {
            file.bytes +=
                std::string(row > 1 ? ",\n" : "") + R"({"SYMBOL": "FA", "NUMER": )" + std::to_string(row) + "}";
        }
        file.bytes += "]";
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const double start = threadSeconds();
            EXPECT_EQ(db::parseJsonTable(file, readWholeUpTo)->size(), rows);
            best = std::min(best, threadSeconds() - start);
        }
        return best;
    };
    // Ten times the rows take about ten times as long; the square of them would take a hundred times. So it is read
    // whole, and a row at a time.
    for (const std::size_t readWholeUpTo : {std::string::npos, std::size_t{0}}) {
        const double few = secondsFor(2'000, readWholeUpTo);
        const double many = secondsFor(20'000, readWholeUpTo);
        EXPECT_LT(many, 30 * few) << few << " s for 2,000 rows, " << many << " s for 20,000";
    }
}

/// What a table of a file is: its fields and records, or the error that refuses it.
std::string readingOf(const std::string& text, std::size_t readWholeUpTo) {
    try {
        const auto table = db::parseJsonTable({.path = "T.json", .bytes = text}, readWholeUpTo);
        std::string seen;
        for (const db::Column& column : table->schema().columns()) {
            seen += column.name + " " + std::to_string(static_cast<int>(column.type)) + " " +
                    std::to_string(column.width) + "." + std::to_string(column.decimals) + "; ";
        }
        for (int record = 1; record <= table->size(); ++record) seen += "\n" + std::string(table->kept(record).bytes());
        return seen + "\norders " + std::to_string(table->orders().size());
    } catch (const Error& error) {
        return std::string("error: ") + error.what();
    }
}

TEST(JsonTableFiles, ReadARowAtATimeAsTheyAreReadWhole) {
    const std::vector<std::string> texts{
        R"({"orders": [["NUMER"]], "rows": [{"NAZWA": "Żółć", "NUMER": 2, "DATA": "2026-03-05", "OPIS": null},
                                            {"nazwa": "b", "NUMER": 1.25, "LPARA": true, "DATA": ""}]})",
        R"([{"A": 1}, {"B": "x"}, {"A": -20.5, "C": "2026-12-31"}])",
        R"({"rows": [{"A": "ab"}], "fields": {"A": "C5", "B": "N4"}})",
        R"({"fields": {"A": "L"}})",
        "[]",
        "[1]",
        R"({"row": []})",
        R"({"rows": 5})",
        R"({"rows": [{"A": 1}, "B"]})",
        R"([{"A": 1}, {"A": "x"}])",
        R"([{"A": 1}, {"B": 1, "b": 2}])",
        R"({"rows": [], "Rows": []})",
        R"({"fields": {"A": "C2"}, "rows": [{"A": "abc"}]})",
        R"({"fields": {"A": "L"}, "rows": [{"B": 1}]})",
        R"({"fields": {"A": "L"}, "orders": ["A"], "rows": []})",
        "[{",
    };
    for (const std::string& text : texts) {
        const std::string whole = readingOf(text, std::string::npos);
        EXPECT_EQ(readingOf(text, 0), whole) << text;
    }
    // The cases are what they are meant to be: some tables, and some refused.
    EXPECT_THAT(readingOf(texts[0], 0), HasSubstr("NAZWA"));
    EXPECT_THAT(readingOf(texts[5], 0), HasSubstr("T.json: the rows must be an array of objects"));
    EXPECT_THAT(readingOf(texts[10], 0), HasSubstr("T.json: the key \"b\" is given twice in one object"));
}

/// The reading of `text` from a file, as a large one is read, a piece at a time, with the path in its errors as the
/// whole reading names the file.
std::string readingOfFile(const std::string& text) {
    test::TemporaryFolder folder;
    const std::filesystem::path path = folder.write("T.json", text);
    std::string seen;
    try {
        const auto table = db::readJsonTable(path, 0);
        for (int record = 1; record <= table->size(); ++record) seen += std::string(table->kept(record).bytes()) + "\n";
    } catch (const Error& error) {
        seen = std::string("error: ") + error.what();
    }
    for (std::size_t at; (at = seen.find(path.string())) != std::string::npos;)
        seen.replace(at, path.string().size(), "T.json");
    return seen;
}

std::string readingOfWhole(const std::string& text) {
    std::string seen;
    try {
        const auto table = db::parseJsonTable({.path = "T.json", .bytes = text}, std::string::npos);
        for (int record = 1; record <= table->size(); ++record) seen += std::string(table->kept(record).bytes()) + "\n";
    } catch (const Error& error) {
        seen = std::string("error: ") + error.what();
    }
    return seen;
}

TEST(JsonTableFiles, ReadFromTheFileAPieceAtATimeAsTheyAreReadWhole) {
    // Rows of names beyond ASCII, of about 3 MB, so that the pieces of a megabyte end within rows and characters.
    std::string rows = "{\"rows\": [";
    for (int row = 1; row <= 24'000; ++row) {
        rows += std::string(row > 1 ? ",\n" : "") + R"({"NUMER": )" + std::to_string(row) +
                R"(, "NAZWA": "Żółta farba elewacyjna, wiadro )" + std::to_string(row % 20) + R"( l ąęśćźńół"})";
    }
    const std::vector<std::string> texts{
        rows + "]}",
        // A number too large for a double, far into the text: placed by its line and column as the whole reading places
        // it.
        rows + R"(, {"NUMER": 1e400}]})",
        rows + R"(, {"numer": 2, "NUMER": 3}]})",
        rows + ", {",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(readingOfFile(text), readingOfWhole(text)) << text.substr(text.size() - 40);
    // The cases are what they are meant to be.
    EXPECT_EQ(std::ranges::count(readingOfFile(texts[0]), '\n'), 24'000);
    EXPECT_THAT(readingOfFile(texts[1]), HasSubstr("T.json: rows[24001].NUMER: parse error at line 24000, column "));
    EXPECT_THAT(readingOfFile(texts[2]), HasSubstr("T.json: the key \"NUMER\" is given twice in one object"));
    EXPECT_THAT(readingOfFile(texts[3]), HasSubstr("T.json: "));
}

/// A figure of this process's memory in /proc/self/status, such as "VmRSS", in bytes.
double memoryBytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure + ":")) return std::stod(line.substr(figure.size() + 1)) * 1024;
    }
    return 0;
}

/// The lines of documents: 30,000 rows, about 7 MB.
db::FileBytes documentLines() {
    db::FileBytes file{.path = "OBROTYT.json", .bytes = "{\"orders\": [[\"NUMER\"]], \"rows\": ["};
    for (int row = 1; row <= 30'000; ++row) {
        file.bytes += std::string(row > 1 ? ",\n" : "") + R"({"ROK": 2026, "SYMBOL": "FA", "MIESIAC": 3, "NUMER": )" +
                      std::to_string(row / 5 + 1) + R"(, "MAGAZYN": "GLOWNY", "INDEX": "T-)" + std::to_string(row % 5) +
                      R"(", "NAZWA": "Klej elastyczny do płytek C2TE, worek 25 kg", "JM": "szt.", "ILOSC": )" +
                      std::to_string(1 + row % 40) + R"(, "CENA": )" + std::to_string(row % 250) +
                      R"(.25, "DATA": "2026-03-)" + (row % 28 < 9 ? "0" : "") + std::to_string(1 + row % 28) +
                      R"(", "STAWKAVAT": 22, "ZAPLACONO": false})";
    }
    file.bytes += "]}";
    file.bytes.shrink_to_fit();
    return file;
}

TEST(JsonTableFiles, TakeNoMoreMemoryThanTwiceTheirFileBeside) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps memory of its own";
#endif
    const db::FileBytes file = documentLines();
    const int rows = 30'000;
    const double fileBytes = static_cast<double>(file.bytes.size());
    // The peak starts again from what the process holds now, the file among it, rather than from what building the
    // file took.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = memoryBytes("VmRSS");
    const auto table = db::parseJsonTable(file, 0);
    const double grown = memoryBytes("VmHWM") - before;
    ASSERT_EQ(table->size(), rows);
    EXPECT_EQ(table->get(rows, table->columnOf("NUMER")), rows / 5 + 1);
    EXPECT_EQ(table->get(2, table->columnOf("DATA")), Date(2026, 3, 3));
    // The file is held as it is read, so the whole is at most three times the file.
    EXPECT_LT(grown, 2 * fileBytes) << grown / 1e6 << " MB beside a file of " << fileBytes / 1e6 << " MB";
}

TEST(JsonTableFiles, ReadFromTheirFileTakeTheMemoryOfTheirRecordsAlone) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps memory of its own";
#endif
    test::TemporaryFolder folder;
    double fileBytes = 0;
    std::filesystem::path path;
    {
        const db::FileBytes file = documentLines();
        fileBytes = static_cast<double>(file.bytes.size());
        path = folder.write("OBROTYT.json", file.bytes);
    }
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = memoryBytes("VmRSS");
    const auto table = db::readJsonTable(path);
    const double grown = memoryBytes("VmHWM") - before;
    ASSERT_EQ(table->size(), 30'000);
    const double records = 30'000.0 * static_cast<double>(table->schema().recordSize());
    // The text is not held: beside the records, a piece of the file of a megabyte at a time, and one row.
    EXPECT_LT(grown, records + fileBytes / 2)
        << grown / 1e6 << " MB for records of " << records / 1e6 << " MB, from a file of " << fileBytes / 1e6 << " MB";
}

TEST(JsonTableFiles, NameTheirFileWhereItCannotBeRead) {
    test::TemporaryFolder folder;
    const std::filesystem::path path = folder.write("OBROTYT.json", documentLines().bytes);
    // Each reading starts from the file's start; the piece after its first fails.
    for (const int failing : {1, 2}) {
        int readings = 0;
        readFails = [&](off_t offset) { return (readings += offset == 0 ? 1 : 0) == failing && offset > 0; };
        try {
            db::readJsonTable(path);
            ADD_FAILURE() << "reading " << failing << " did not fail";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()), path.string() + ": cannot read the file: Input/output error");
        }
        readFails = nullptr;
    }
}

}  // namespace
}  // namespace selvane::standin

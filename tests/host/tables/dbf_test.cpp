/*
 * Checks the reading, locking and writing of DBF files against files and locks made by other
 * programs. Python scripts write a table, read it back or hold a lock, and stored samples come
 * from further programs. Tests of damage patch the bytes of a sound table and pass them straight
 * to db::parseDbf, while tests of locks and updates go through a Database and compare the file on
 * disk. The offsets below belong to the script's table in its db3 form and must change together
 * with its field list.
 */
#include "host/tables/dbf.h"

#include "database_fixture.h"
#include "dbf_writer.h"
#include "host/bytes/byte_order.h"
#include "support/paths.h"

namespace selvane::standin {
namespace {

using namespace std::string_literals;
using testing::AllOf;

constexpr const char* python = "/usr/bin/python3";

// Writes four records: a full one with a memo longer than one block of 512 bytes, a deleted one,
// one with nothing but a name, and a plain one. The tests count the deleted record in record
// numbers but never expect to see it.
constexpr const char* writeDocuments = R"py(
import dbf, sys
fields = "NAZWA C(12); CENA N(10,2); DATA D; LPARA L; OPIS M; SENDMAIL N(1,0); SM_INFO C(20)"
table = dbf.Table(sys.argv[1], fields, dbf_type=sys.argv[2], codepage="cp852")
table.open(dbf.READ_WRITE)
table.append(("Zażółć gęślą", -1234.5, dbf.Date(2024, 2, 29), True, "Łódź\r\n" + "ź" * 1500, 1, ""))
table.append(("usunięty", 1, dbf.Date(2026, 1, 1), True, "", 1, ""))
table.append({"nazwa": "pusty"})
table.append(("ostatni", 0.07, dbf.Date(1999, 12, 31), False, "krótki", 1, ""))
dbf.delete(table[1])
table.close()
)py";

// Reads the file with a library other than the one that wrote it, so an update is judged by a
// second opinion. The deleted record is left out of its output.
constexpr const char* readMailStates = R"(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1], encoding="cp852"):
    print(row["NAZWA"], row["SENDMAIL"], row["SM_INFO"], sep="|")
)";

// Takes the file, the first byte, the number of bytes and the seconds to hold them; lockf wants
// the length before the start, hence argv[3] before argv[2]. LOCK_NB makes a taken range fail at
// once with BlockingIOError. "held" is flushed so that a waiting test knows the lock is in place.
constexpr const char* holdLock = R"(
import fcntl, sys, time
file = open(sys.argv[1], "r+b")
fcntl.lockf(file, fcntl.LOCK_EX | fcntl.LOCK_NB, int(sys.argv[3]), int(sys.argv[2]))
print("held", flush=True)
time.sleep(int(sys.argv[4]))
)";

/// The layout of those documents, when their memo pointers are ten wide.
constexpr std::size_t headerSize = 32 + 7 * 32 + 1;
// 63 bytes, of which the first is the deletion mark; the offsets below count from that mark.
constexpr std::size_t recordSize = 1 + 12 + 10 + 8 + 1 + 10 + 1 + 20;
constexpr std::size_t priceOffset = 1 + 12;
constexpr std::size_t dateOffset = priceOffset + 10;
constexpr std::size_t memoOffset = dateOffset + 8 + 1;
constexpr std::size_t mailOffset = memoOffset + 10;

// Records count from 1: the first starts at 257, right after the header, and the fourth at 257 + 3
// * 63 = 446.
constexpr std::size_t startOf(std::size_t record) {
    return headerSize + (record - 1) * recordSize;
}

// Works on a copy and keeps its length as long as the patch ends within the bytes, so that the
// places of all later fields hold.
std::string patched(std::string bytes, std::size_t offset, std::string_view patch) {
    return bytes.replace(offset, patch.size(), patch);
}

// Reads every cell, so that damage found only when a value is read comes out too, and not just
// what parsing finds. Records count from 1 and columns from 0.
void readWhole(const std::string& table, const std::string& memoName, const std::string& memos) {
    const auto parsed = db::parseDbf({"T.dbf", table}, db::FileBytes{memoName, memos});
    for (int record = 1; record <= parsed->size(); ++record) {
        for (int column = 0; column < std::ssize(parsed->schema().columns()); ++column) parsed->get(record, column);
    }
}

class Dbf : public DatabaseFixture {
protected:
    void write(const std::string& flavour = "db3") {
        // UTF-8 mode keeps the script's Polish letters intact whatever the locale of the machine
        // is.
        test::outputOf({python, "-X", "utf8", "-c", writeDocuments, file, flavour});
    }

    AreaNumber open() {
        database.addFolder(folder.path());
        return database.open("OBROTYD");
    }

    // The range is exactly the bytes of one record, so the script collides with a RECLOCK of that
    // record and leaves its neighbours free. With 0 seconds it is a probe: it fails if the range
    // is taken and otherwise ends at once.
    test::CommandLine lockCommand(std::size_t record, int seconds) const {
        using std::to_string;
        return {python, "-c", holdLock, file, to_string(startOf(record)), to_string(recordSize), to_string(seconds)};
    }

    std::vector<Value> row(AreaNumber area) {
        return {get(area, "NAZWA"), get(area, "CENA"), get(area, "DATA"), get(area, "LPARA"), get(area, "OPIS")};
    }

    const std::filesystem::path file = folder / "obrotyd.dbf";
};

class DbfFlavour : public Dbf, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(, DbfFlavour, testing::Values("db3", "fp", "vfp"),
                         [](const auto& test) { return test.param; });

TEST_P(DbfFlavour, IsReadAsAnotherProgramWroteIt) {
    write(GetParam());
    // The table must be found under a name in mixed case, and its memo file beside it under a name
    // in small letters.
    std::filesystem::rename(file, folder / "ObrotyD.DBF");
    const AreaNumber area = open();
    EXPECT_THAT(row(area),
                ElementsAre("Zażółć gęślą", -1234.5, Date(2024, 2, 29), true, "Łódź\r\n" + Text("ź").repeated(1500)));
    // One step goes from record 1 to 3, past the deleted record. LASTREC still counts it, a query
    // does not find it although its LPARA is true, and DBGOTO to it ends up at the end.
    database.DBSKIP(area, 1);
    EXPECT_THAT(row(area), ElementsAre("pusty       ", 0, Date(), false, ""));
    database.DBSKIP(area, 1);
    EXPECT_THAT(row(area), ElementsAre("ostatni     ", 0.07, Date(1999, 12, 31), false, "krótki"));

    EXPECT_EQ(database.LASTREC(area), 4);
    EXPECT_THAT(walk(query("OBROTYD", {LPARA.is(true)})), ElementsAre(1));
    database.DBGOTO(area, 2);
    EXPECT_TRUE(database.Eof(area));
}

TEST_P(DbfFlavour, SurvivesAnyCutAndAnyChangedByte) {
    write(GetParam());
    const std::string memoName = GetParam() == "db3" ? "obrotyd.dbt" : "obrotyd.fpt";
    const std::string table = test::readFile(file);
    const std::string memos = test::readFile(folder / memoName);
    const auto outcome = [&](const std::string& tableBytes, const std::string& memoBytes) {
        return errorOf([&] { readWhole(tableBytes, memoName, memoBytes); });
    };
    // A changed byte may pass unnoticed, since many give another valid value, but an error must
    // name the table first. Any exception other than Error gets past errorOf and fails the test.
    const auto namesTheFile = testing::StartsWith("T.dbf");
    const auto harmless = testing::AnyOf(namesTheFile, "no error");

    // Stops short of the cut that takes just the last byte, because a table without its end byte
    // is still read.
    for (std::size_t at = 0; at + 1 < table.size(); ++at) {
        ASSERT_THAT(outcome(table.substr(0, at), memos), namesTheFile) << at;
        for (const auto& byte : {"\0"s, "\xFF"s}) ASSERT_THAT(outcome(patched(table, at, byte), memos), harmless) << at;
    }
    // "tki" ends the last memo, "krótki". Up to there a cut always takes away something that a
    // record points to, so it must be reported under the memo file's name.
    for (std::size_t at = 0; at < memos.find("tki"); ++at) {
        ASSERT_THAT(outcome(table, memos.substr(0, at)), HasSubstr(memoName)) << at;
        ASSERT_THAT(outcome(table, patched(memos, at, "\xFF")), harmless) << at;
    }
}

TEST_F(Dbf, ReadsAVisualFoxProTableInMazoviaWhoseLiveRecordsAreMarkedByAZeroByte) {
    // Version 0x30 and code page mark 0x69; the 263 bytes after the fields are where the table's database is named.
    // Both live records are marked 0x00, as such a program writes them; the third is deleted.
    std::string table =
        test::dbfFile({{"NAZWA", 'C', 20}, {"ILOSC", 'N', 3}},
                      {"Za\xA7\xA2\x92\x8D g\x91\x9El\x86 ja\xA6\xA4     1",
                       "\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1             2", "usuni\x91ty              3"},
                      0x69);
    constexpr std::size_t fieldsEnd = 32 + 2 * 32 + 1;
    constexpr std::size_t recordsAt = fieldsEnd + 263;
    table[0] = '\x30';
    table.insert(fieldsEnd, 263, '\0');
    table.replace(8, 2, test::littleEndian(recordsAt, 2));
    // recordsAt counts the 263 inserted bytes, so the marks are set after the insertion. Each
    // record takes 24 bytes: its mark, 20 for NAZWA and 3 for ILOSC.
    for (const std::size_t record : {0, 1}) table[recordsAt + record * 24] = '\0';
    table[recordsAt + 2 * 24] = '*';
    folder.write("obrotyd.dbf", table);

    const AreaNumber area = open();
    EXPECT_THAT(walk(area), ElementsAre(1, 2));
    database.DBGOTOP(area);
    EXPECT_EQ(get(area, "NAZWA").text().trimmedRight(), "Zażółć gęślą jaźń");
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "NAZWA").text().trimmedRight(), "ĄĆĘŁŃÓŚŹŻ");
    EXPECT_THAT(walk(query("OBROTYD", {ILOSC.is(2)})), ElementsAre(2));
    EXPECT_THAT(walk(query("OBROTYD", {NAZWA.is(Text("ĄĆĘŁŃÓŚŹŻ").paddedRight(20))})), ElementsAre(2));
    // And a lock, which reads the record again, finds it as it was.
    EXPECT_TRUE(database.RECLOCK(area));
    EXPECT_EQ(get(area, "ILOSC"), 2);
    database.RECUNLOCK(area);
}

/// Two records as five programs write them: "Składowa", 12.50, 3, 2026-03-05 and "abc" with no number and no date.
/// FoxPro and Visual FoxPro leave 263 bytes after the fields and no end byte; GDAL fills a number without a value with
/// asterisks, and it and LibreOffice write Windows-1250 with no mark, GDAL naming it in a .cpg file; LibreOffice also
/// writes UTF-8 with no mark, as its texts tell.
struct Written {
    std::string table;
    std::vector<std::string> beside;
};
const std::vector<Written> writtenTables{{"dbase3.dbf", {}},           {"foxpro.dbf", {"foxpro.fpt"}},
                                         {"visual_foxpro.dbf", {}},    {"gdal_1250.dbf", {"gdal_1250.cpg"}},
                                         {"libreoffice_1250.dbf", {}}, {"libreoffice_utf8.dbf", {}}};

// GoogleTest finds this by its name and prints the file's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const Written& written, std::ostream* out) {
    *out << written.table;
}

class WrittenTable : public Dbf, public testing::WithParamInterface<Written> {
protected:
    /// The table as OBROTYD, with its header's size changed by `by` bytes, and perhaps cut by its last byte.
    void place(std::ptrdiff_t by, bool cut = false) {
        const std::filesystem::path from = test::sourcePath("tests/host/tables/written");
        std::string table = test::readFile(from / GetParam().table);
        // Bytes 8 and 9 hold the size of the header, low byte first. With `by` at 0 the table
        // stays as its program wrote it.
        const auto size = static_cast<std::ptrdiff_t>(standin::littleEndian<std::uint16_t>(table, 8));
        table.replace(8, 2, test::littleEndian(static_cast<std::size_t>(size + by), 2));
        if (cut) table.pop_back();
        folder.write("obrotyd.dbf", table);
        // Companion files take the table's new name and keep their extension, which is how they
        // are found.
        for (const auto& file : GetParam().beside) {
            folder.write("obrotyd" + std::filesystem::path(file).extension().string(), test::readFile(from / file));
        }
        // LibreOffice writes no .cpg: the user of its Windows-1250 names the code page so, while UTF-8 tells itself.
        if (GetParam().table.starts_with("libreoffice_1250")) folder.write("obrotyd.cpg", "1250\n");
    }
};
INSTANTIATE_TEST_SUITE_P(, WrittenTable, testing::ValuesIn(writtenTables),
                         [](const auto& test) { return std::filesystem::path(test.param.table).stem().string(); });

TEST_P(WrittenTable, IsReadAsItsProgramWroteIt) {
    for (const bool cut : {false, true}) {
        // The two FoxPro tables have no end byte, so a cut there would take a byte of data; for
        // the others it takes the end byte alone.
        place(0, cut && GetParam().table.find("foxpro") == std::string::npos);
        Database fresh;
        fresh.addFolder(folder.path());
        const AreaNumber area = fresh.open("OBROTYD");
        EXPECT_EQ(fresh.FIELDGET(area, "NAZWA").text().trimmedRight(), "Składowa");
        EXPECT_EQ(fresh.FIELDGET(area, "CENA"), 12.5);
        EXPECT_EQ(fresh.FIELDGET(area, "ILOSC"), 3);
        EXPECT_EQ(fresh.FIELDGET(area, "DATA"), Date(2026, 3, 5));
        fresh.DBSKIP(area, 1);
        EXPECT_EQ(fresh.FIELDGET(area, "NAZWA").text().trimmedRight(), "abc");
        EXPECT_EQ(fresh.FIELDGET(area, "ILOSC"), 0);
        EXPECT_EQ(fresh.FIELDGET(area, "DATA"), Date());
        EXPECT_EQ(fresh.LASTREC(area), 2);
    }
}

TEST_P(WrittenTable, WhoseHeaderIsOffByAByteIsDamaged) {
    for (const std::ptrdiff_t by : {-1, -49, 1, 263}) {
        place(by);
        Database fresh;
        fresh.addFolder(folder.path());
        // The error has to come from opening the table: a shifted header would otherwise give
        // fields that start in the wrong place, with values that look plausible.
        EXPECT_THAT(errorOf([&] { fresh.open("OBROTYD"); }),
                    testing::StartsWith((folder / "obrotyd.dbf").string() + ": not a sound DBF file: "))
            << by;
    }
}

TEST_F(Dbf, ALibreOfficeTableOfWindows1250WithoutItsCpgFileIsNoticed) {
    const std::filesystem::path from = test::sourcePath("tests/host/tables/written");
    folder.write("obrotyd.dbf", test::readFile(from / "libreoffice_1250.dbf"));
    std::vector<std::string> notices;
    database.setNotices([&](const Text& notice) { notices.push_back(notice.utf8()); });
    const AreaNumber area = open();
    // Windows-1250's "ł" is code page 852's "│".
    EXPECT_EQ(get(area, "NAZWA").text().trimmedRight(), "Sk│adowa");
    EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("obrotyd.dbf: neither its header nor a obrotyd.cpg"),
                                           HasSubstr("a obrotyd.cpg that holds 1250 (for Windows-1250)"))));
}

TEST_F(Dbf, ANumberOfAsterisksIsReadAsEmptyAndNoticedOnceForTheTable) {
    const std::filesystem::path from = test::sourcePath("tests/host/tables/written");
    folder.write("obrotyd.dbf", test::readFile(from / "gdal_1250.dbf"));
    folder.write("obrotyd.cpg", test::readFile(from / "gdal_1250.cpg"));
    std::vector<std::string> notices;
    database.setNotices([&](const Text& notice) { notices.push_back(notice.utf8()); });
    const AreaNumber area = open();
    database.DBSKIP(area, 1);
    // CENA and ILOSC of this record are both filled with asterisks, but the one notice names CENA,
    // which was read first. The query shows that such a number also counts as 0 in a condition.
    EXPECT_EQ(get(area, "CENA"), 0);
    EXPECT_EQ(get(area, "ILOSC"), 0);
    EXPECT_THAT(walk(query("OBROTYD", {ILOSC.is(0)})), ElementsAre(2));
    EXPECT_THAT(notices, ElementsAre(HasSubstr("obrotyd.dbf: field CENA holds asterisks where a number should be")));
}

TEST_F(Dbf, ReadsCountedMemosInBlocksOfAnySize) {
    write();
    std::string table = patched(test::readFile(file), 0, "\x8B");
    table = patched(table, startOf(1) + memoOffset, "0000000001");
    // Bytes 20 and 21 give a block size of 0x0400 = 1024, so block 1 starts right behind this
    // header. The memo's count of 11 includes its own 8 bytes of head, leaving the three of
    // "a\x1Az": the 0x1A is text here and ends nothing, and "junk" is not read.
    const std::string header = patched(std::string(1024, '\0'), 20, "\x00\x04"s);
    const auto parsed =
        db::parseDbf({"T.dbf", table}, db::FileBytes{"T.DBT", header + "\xFF\xFF\x08\0\x0B\0\0\0a\x1Azjunk"s});
    EXPECT_EQ(parsed->get(1, parsed->columnOf("OPIS")), "a\x1Az");
}

TEST_F(Dbf, DamageIsNeverReadAsData) {
    write();
    const std::string table = test::readFile(file);
    const std::string memos = test::readFile(folder / "obrotyd.dbt");
    // Every case patches one place of a sound table, so the message can have no other cause. The
    // patches keep the width of their cells; asterisks after digits are damage, while a cell of
    // blanks and asterisks alone is an empty number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {patched(table, 4, "\xFF\xFF\xFF\xFF"), "ends after 4 of 4294967295 records"},
        {patched(table, 10, "\x01"), "do not add up"},
        {patched(table, startOf(3), "x"),
         R"(T.dbf, record 3: damaged: its mark is neither a blank, "*" nor a zero byte)"},
        {patched(table, startOf(1) + priceOffset, "     12***"),
         R"(record 1, field CENA: "     12***" is not a number)"},
        {patched(table, startOf(1) + priceOffset, "     12,50"), "is not a number"},
        {patched(table, startOf(1) + priceOffset, "       nan"), "is not a number"},
        {patched(table, startOf(4) + dateOffset, "20260230"), R"(record 4, field DATA: "20260230" is not a date)"},
        {patched(table, startOf(1) + memoOffset, "9999999999"), "T.dbt is damaged: it has no block 9999999999"},
        {patched(table, startOf(1) + memoOffset, "        -1"), "pointer to the memo is damaged"},
    };
    for (const auto& damage : cases) {
        EXPECT_THAT(errorOf([&] { readWhole(damage.first, "T.dbt", memos); }), HasSubstr(damage.second));
    }
    std::filesystem::remove(folder / "obrotyd.dbt");
    // A missing memo file is reported when the table is opened, before any memo is asked for.
    EXPECT_THAT(errorOf([&] { open(); }), HasSubstr("obrotyd.dbf: its memo file (.dbt or .fpt) is missing"));
}

/// dBase 7 lays out its header and fields otherwise: a language driver after the first 32 bytes, fields of 48 bytes.
TEST_F(Dbf, ADbase7TableIsRefusedByItsVersion) {
    // The sizes agree with one another: 68 + 48 + 1 = 117 bytes of header and 11 for the record.
    // The refusal therefore has to come from the version byte, and before the fields are read in
    // the older layout, where they would look impossible.
    std::string header(68, '\0');
    header.replace(4, 4, test::littleEndian(1, 4));
    header.replace(8, 2, test::littleEndian(68 + 48 + 1, 2));
    header.replace(10, 2, test::littleEndian(1 + 10, 2));
    header.replace(32, 8, "DB852PL0");
    std::string field(48, '\0');
    field.replace(0, 5, "NAZWA");
    field[32] = 'C';
    field[33] = 10;
    const std::string table = header + field + "\r" + " Zamowienie\x1A";
    for (const char version : {'\x04', '\x8C'}) {
        const std::string error = errorOf([&] { db::parseDbf({"T.dbf", patched(table, 0, {&version, 1})}, {}); });
        EXPECT_THAT(error, HasSubstr(std::string("a dBase 7 table (version byte ") +
                                     (version == '\x04' ? "0x04" : "0x8C") + ")"));
        EXPECT_THAT(error, testing::Not(HasSubstr("impossible")));
    }
}

TEST_F(Dbf, ANumberIsTheValueThatItsDigitsSpell) {
    write();
    const std::string table = test::readFile(file);
    const std::string memos = test::readFile(folder / "obrotyd.dbt");
    const std::vector<std::pair<std::string, double>> cases{
        {"          ", 0},    {"     -0.00", 0},       {"         .", 0},          {"      1.05", 1.05},
        {"    +12.50", 12.5}, {"-1234.5   ", -1234.5}, {"1234567.89", 1234567.89}, {"     2.675", 2.675},
        {"       1e3", 1000}, {"**********", 0},       {"     *****", 0}};
    for (const auto& [cell, number] : cases) {
        const auto parsed =
            db::parseDbf({"T.dbf", patched(table, startOf(1) + priceOffset, cell)}, db::FileBytes{"T.dbt", memos});
        const Value read = parsed->get(1, parsed->columnOf("CENA"));
        EXPECT_EQ(read.number(), number) << cell;
        // -0.0 equals 0 in a comparison, so the sign is checked separately: "-0.00" must give a
        // plain zero, which would otherwise be printed with a minus.
        EXPECT_EQ(std::signbit(read.number()), std::signbit(number)) << cell;
    }
}

TEST_F(Dbf, ADateIsTheDayThatItsDigitsSpellAndAnythingElseIsDamage) {
    write();
    const std::string table = test::readFile(file);
    const std::string memos = test::readFile(folder / "obrotyd.dbt");
    const auto dateIn = [&](const std::string& cell) {
        const auto parsed =
            db::parseDbf({"T.dbf", patched(table, startOf(1) + dateOffset, cell)}, db::FileBytes{"T.dbt", memos});
        return parsed->get(1, parsed->columnOf("DATA")).date();
    };
    // Blanks and zeros in any mixture are the empty date. Elsewhere a blank in place of a digit is
    // damage, and so is a day that the calendar lacks, such as 30 February.
    const std::vector<std::pair<std::string, Date>> days{{"20260315", Date(2026, 3, 15)},
                                                         {"20240229", Date(2024, 2, 29)},
                                                         {"00010101", Date(1, 1, 1)},
                                                         {"99991231", Date(9999, 12, 31)},
                                                         {"        ", Date()},
                                                         {"00000000", Date()},
                                                         {" 0 0  00", Date()}};
    for (const auto& [cell, day] : days) EXPECT_EQ(dateIn(cell), day) << cell;
    for (const std::string cell :
         {"20260230", "20261301", "00000001", "2026031 ", " 2026031", "2026-3-1", "2O260315"}) {
        EXPECT_THAT(errorOf([&] { dateIn(cell); }), HasSubstr("\"" + cell + "\" is not a date")) << cell;
    }
}

TEST_F(Dbf, AnUpdateChangesItsFieldsAndNoOtherByte) {
    write();
    const std::string before = test::readFile(file);
    const AreaNumber area = open();
    database.DBGOTO(area, 4);
    ASSERT_TRUE(database.RECLOCK(area));
    database.FIELDPUT(area, "SENDMAIL", 2);
    // The text has 24 characters and is cut to the field's 20, the last of which is a blank. A
    // number is not cut: 10 in a field of one digit throws, and so does a write to a memo field.
    database.FIELDPUT(area, "SM_INFO", "Wysłano, i to dawno temu");
    EXPECT_THROW(database.FIELDPUT(area, "SENDMAIL", 10), Error);
    EXPECT_THROW(database.FIELDPUT(area, "OPIS", "x"), Error);
    database.RECUNLOCK(area);

    // Both fields lie next to each other, so one patch covers them. The literal is split after
    // \x88, the "ł" of code page 852, because the following "a" would be taken as another
    // hexadecimal digit.
    EXPECT_EQ(test::readFile(file), patched(before, startOf(4) + mailOffset,
                                            "2Wys\x88"
                                            "ano, i to dawno "));
    EXPECT_EQ(test::outputOf({python, "-X", "utf8", "-c", readMailStates, file}),
              "Zażółć gęślą|1|\npusty|None|\nostatni|2|Wysłano, i to dawno\n");
}

/// A mail state reaches the file with its second half, `SM_INFO`, in one write, so that a run killed between the two
/// leaves the record as it was; the bytes between go as the file held them, whatever the table reads them as.
TEST_F(Dbf, AMailStateReachesTheFileWholeOrNotAtAll) {
    const std::string between = "****\0\0"s;  // an empty number, and zero bytes that are read as blanks
    const std::string before = test::dbfFile(
        {{"NAZWA", 'C', 3}, {"SENDMAIL", 'N', 1}, {"ILOSC", 'N', 4}, {"KOD", 'C', 2}, {"SM_INFO", 'C', 10}},
        {"FA11" + between + std::string(10, ' '), "FA21" + between + std::string(10, ' ')});
    folder.write("obrotyd.dbf", before);
    // The header takes 193 bytes and a record 21, so the second record starts at 214. SENDMAIL is
    // at offset 4, after the mark and the three characters of NAZWA.
    const std::size_t second = 32 + 5 * 32 + 1 + 21;
    const AreaNumber area = open();
    const auto mark = [&](int record, bool withDate) {
        const std::string unmarked = test::readFile(file);
        database.DBGOTO(area, record);
        ASSERT_TRUE(database.RECLOCK(area));
        database.FIELDPUT(area, "SENDMAIL", 2);
        // After the first half alone the file must be unchanged: the state waits in memory for
        // SM_INFO or for the end of the lock.
        EXPECT_EQ(test::readFile(file), unmarked) << "record " << record;
        if (withDate) database.FIELDPUT(area, "SM_INFO", "30-12-2026");
        database.RECUNLOCK(area);
    };
    mark(2, true);
    // The write covers 1 + 6 + 10 bytes in one stretch. The six in the middle come back as
    // asterisks and zero bytes; writing them from the values read would turn them into a number
    // and blanks.
    EXPECT_EQ(test::readFile(file), patched(before, second + 4, "2" + between + "30-12-2026"));
    // A state whose second half never comes is written when the record is released.
    mark(1, false);
    const std::string marked = patched(patched(before, second + 4, "2" + between + "30-12-2026"), second - 21 + 4, "2");
    EXPECT_EQ(test::readFile(file), marked);
    // Or when the area's lock goes to another record.
    database.DBGOTO(area, 2);
    ASSERT_TRUE(database.RECLOCK(area));
    database.FIELDPUT(area, "SENDMAIL", 3);
    database.DBGOTO(area, 1);
    // Taking the lock on record 1 ends the one on record 2, and its waiting state is written to
    // record 2 and not to the new place.
    ASSERT_TRUE(database.RECLOCK(area));
    EXPECT_EQ(test::readFile(file), patched(marked, second + 4, "3"));
    database.RECUNLOCK(area);
}

TEST_F(Dbf, LocksHoldBetweenProcesses) {
    write();
    std::vector<std::string> refused;
    database.setRefusedLocks([&](AreaNumber /*area*/, const std::string& why) { refused.push_back(why); });
    const AreaNumber area = open();
    {
        // File locks of this kind belong to a process and do not stop their own owner, so the
        // rival has to be another program.
        test::BackgroundProcess other(lockCommand(1, 600));
        // Without this wait RECLOCK might run before the other program has its lock, and succeed.
        other.waitUntil([&] { return !other.out().empty(); });
        EXPECT_FALSE(database.RECLOCK(area));
        database.DBGOTO(area, 3);
        // The same area can lock record 3 while record 1 is held elsewhere, so the lock covers a
        // record and not the file.
        EXPECT_TRUE(database.RECLOCK(area));
    }
    EXPECT_THAT(test::runProgram(lockCommand(3, 0)).err, HasSubstr("BlockingIOError"));
    database.RECUNLOCK(area);
    EXPECT_EQ(test::runProgram(lockCommand(3, 0)).status, 0);
    // At the end there is no record to lock, which nobody else holds.
    database.DBGOTO(area, 5);
    EXPECT_FALSE(database.RECLOCK(area));
    EXPECT_THAT(refused, ElementsAre(testing::StartsWith("locked by another program"), "past the end of its table"));
}

TEST_F(Dbf, ALockTakesInNoStateThatTheJobHasNotSeen) {
    write();
    const std::string before = test::readFile(file);
    const AreaNumber area = open();
    EXPECT_EQ(get(area, "SENDMAIL"), 1);
    // Another program changes the first record and deletes the third after the job has read them.
    folder.write("obrotyd.dbf", patched(patched(before, startOf(1) + mailOffset, "3"), startOf(3), "*"));
    EXPECT_THAT(errorOf([&] { database.RECLOCK(area); }),
                testing::EndsWith("obrotyd.dbf, record 1: changed while it was printed; print again"));
    database.DBGOTO(area, 3);
    EXPECT_THAT(errorOf([&] { database.RECLOCK(area); }),
                testing::EndsWith("obrotyd.dbf, record 3: deleted while it was printed; print again"));
    // Neither lock is kept.
    EXPECT_EQ(test::runProgram(lockCommand(1, 0)).status, 0);
    EXPECT_EQ(test::runProgram(lockCommand(3, 0)).status, 0);
    EXPECT_EQ(database.heldLocks(), 0);

    // Overwrites the start of the first field's name. Once the header differs, the offsets known
    // for the open table can no longer be relied on, so no record is compared.
    folder.write("obrotyd.dbf", patched(before, 32, "INNA"));
    EXPECT_THAT(errorOf([&] { database.RECLOCK(area); }), HasSubstr("rebuilt"));
    EXPECT_EQ(test::runProgram(lockCommand(3, 0)).status, 0);

    // The new file has the very bytes that were first opened, but it is another file under the
    // same name. The open table still refers to the old one, where a lock would protect nothing.
    std::filesystem::rename(folder.write("new", before), file);
    EXPECT_THAT(errorOf([&] { database.RECLOCK(area); }), HasSubstr("rebuilt"));
}

}  // namespace
}  // namespace selvane::standin

/*
 * Checks which code page the texts of a DBF file are read and written in, and when the user is
 * told of a doubt. A test builds the file byte by byte, opens it through a Database and compares
 * the decoded text, the notices collected or the bytes left after a write. The header's mark
 * decides first, then a .cpg file beside the table, then the texts themselves, and code page 852
 * is the last resort. Tests that loop over cases use a new Database and folder for each, so that
 * no choice or notice carries over.
 */
#include "database_fixture.h"
#include "dbf_writer.h"

namespace selvane::standin {
namespace {

using namespace std::string_literals;
using testing::AllOf;

// "Łódź" in the three code pages, and the mail state in place for a write.
const std::vector<test::DbfField> fields{{"NAZWA", 'C', 10}, {"SENDMAIL", 'N', 1}, {"SM_INFO", 'C', 8}};
// The header takes 32 bytes, 32 for each of three fields and one more, 129 in all; the record's
// mark, NAZWA and SENDMAIL take 12, so SM_INFO of the first record starts at 141.
constexpr std::size_t mailInfoOffset = 32 + 3 * 32 + 1 + 1 + 10 + 1;

// Makes the 19 bytes of a record without its deletion mark. The name is counted in bytes, not
// letters, and must have at most 10, or the subtraction wraps round.
std::string record(std::string_view name) {
    return std::string(name) + std::string(10 - name.size(), ' ') + "0" + std::string(8, ' ');
}

class CodePages : public DatabaseFixture {
protected:
    CodePages() {
        database.setNotices([this](const Text& notice) { notices.push_back(notice.utf8()); });
    }

    // Writes the table before its folder is added. A test that wants a .cpg file puts it in the
    // folder before calling this.
    AreaNumber open(const std::string& bytes) {
        folder.write("kontr.dbf", bytes);
        database.addFolder(folder.path());
        return database.open("KONTR");
    }

    std::vector<std::string> notices;
};

TEST_F(CodePages, TheHeadersMarkTellsHowTextsAreRead) {
    const std::string cp852 = "\x9D\xA2\x64\xAB";
    const std::vector<std::pair<unsigned char, std::string>> cases{
        {0x00, cp852}, {0x64, cp852}, {0x87, cp852}, {0x69, "\x9C\xA2\x64\xA6"}, {0xC8, "\xA3\xF3\x64\x9F"}};
    // The same four letters are stored as different bytes under each mark, and the text must come
    // out equal, padded to the field's ten characters.
    for (const auto& [mark, name] : cases) {
        Database fresh;
        test::TemporaryFolder here;
        here.write("kontr.dbf", test::dbfFile(fields, {record(name)}, mark));
        fresh.addFolder(here.path());
        EXPECT_EQ(fresh.FIELDGET(fresh.open("KONTR"), "NAZWA"), "Łódź      ") << int{mark};
    }
}

TEST_F(CodePages, AnUnknownMarkIsNoticedOnceAndReadAs852) {
    const AreaNumber area = open(test::dbfFile(fields, {record("\x9D\xA2\x64\xAB")}, 0x57));
    EXPECT_EQ(get(area, "NAZWA"), "Łódź      ");
    // Opening the table a second time must not repeat the notice.
    database.open("KONTR");
    EXPECT_THAT(notices, ElementsAre(HasSubstr("kontr.dbf: its code page mark 0x57 is not one that is known")));
}

TEST_F(CodePages, ACharacterThat852LacksIsNoticedOnce) {
    // „Łódź” and the euro sign in Windows-1250
    const AreaNumber area = open(test::dbfFile(fields, {record("\x84\xA3\xF3\x64\x9F\x94"), record("5\x80")}, 0xC8));
    EXPECT_EQ(get(area, "NAZWA"), "\"Łódź\"    ");
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "NAZWA"), "5?        ");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_THAT(notices[0], HasSubstr("kontr.dbf: its texts hold characters that code page 852 lacks"));
}

TEST_F(CodePages, ACpgFileBesideATableWithoutAMarkNamesItsCodePage) {
    const std::string cp852 = "\x9D\xA2\x64\xAB";
    const std::string windows1250 = "\xA3\xF3\x64\x9F";
    const std::string utf8 = "\xC5\x81\xC3\xB3\x64\xC5\xBA";
    const std::string byteOrderMark = "\xEF\xBB\xBF";  // as Windows' Notepad starts a file of UTF-8
    const struct {
        std::string named;
        unsigned char mark;
        std::string stored;
    } cases[] = {
        {"CP1250", 0, windows1250},
        {"1250", 0, windows1250},
        {" cp1250\r\n", 0, windows1250},
        {"Windows-1250", 0, windows1250},
        {"UTF-8", 0, utf8},
        {"utf8\n", 0, utf8},
        {"CP852", 0, cp852},
        {"852", 0, cp852},
        {"852", 0xC8, windows1250},
        {byteOrderMark + "CP1250", 0, windows1250},
        {byteOrderMark + "UTF-8\r\n", 0, utf8},
    };
    // The name may have blanks, line ends or a byte order mark around it and may be in either
    // case. The row with "852" and mark 0xC8 shows that the header's mark wins over the file. In
    // UTF-8 the name takes seven bytes, and the text is still padded to ten characters.
    for (const auto& [named, mark, stored] : cases) {
        Database fresh;
        test::TemporaryFolder here;
        here.write("kontr.dbf", test::dbfFile(fields, {record(stored)}, mark));
        here.write("KONTR.CPG", named);
        fresh.addFolder(here.path());
        EXPECT_EQ(fresh.FIELDGET(fresh.open("KONTR"), "NAZWA"), "Łódź      ") << named;
    }
}

TEST_F(CodePages, ACpgFileThatNamesNoKnownCodePageIsNoticedAndReadAs852) {
    // The file has to be there before the table is opened, and an unknown name is quoted in the
    // notice.
    folder.write("kontr.cpg", "ISO-8859-2");
    const AreaNumber area = open(test::dbfFile(fields, {record("\x9D\xA2\x64\xAB")}));
    EXPECT_EQ(get(area, "NAZWA"), "Łódź      ");
    EXPECT_THAT(notices, ElementsAre(HasSubstr("kontr.dbf: its code page file kontr.cpg names \"ISO-8859-2\"")));
}

/// Neither a mark nor a .cpg file: the texts tell their code page.
TEST_F(CodePages, TextsOfSoundUTF8WithoutAMarkOrCpgFileAreReadAsUTF8) {
    // "Łódź" after a record of ASCII alone, as LibreOffice writes a table of a CSV file of UTF-8.
    const AreaNumber area = open(test::dbfFile(fields, {record("Lodz"), record("\xC5\x81\xC3\xB3\x64\xC5\xBA")}));
    EXPECT_EQ(get(area, "NAZWA"), "Lodz      ");
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "NAZWA"), "Łódź      ");
    // Sought as the file stores it, before any record has been read as the table keeps it.
    EXPECT_THAT(walk(query("KONTR", {NAZWA.is(Text("Łódź").paddedRight(10))})), ElementsAre(2));
    EXPECT_THAT(notices, IsEmpty());

    // The first Database has already read both records, so a new one repeats the query with
    // nothing decoded yet; the condition must still match the seven bytes of UTF-8 in the file.
    Database fresh;
    fresh.addFolder(folder.path());
    ASSERT_TRUE(fresh.XQL("KONTR", std::vector<Condition>{NAZWA.is(Text("Łódź").paddedRight(10))}));
    EXPECT_EQ(fresh.RECNO(fresh.SELECT()), 2);
}

TEST_F(CodePages, TextsThatAreNotUTF8WithoutAMarkOrCpgFileAreReadAs852AndNoticedOnce) {
    const std::string cp852 = "\x9D\xA2\x64\xAB";
    const std::string windows1250 = "\xA3\xF3\x64\x9F";
    // A lead byte of UTF-8 with too few bytes after it, and one that starts no character.
    for (const std::string& stored : {cp852, windows1250, "\xC5\x81\xC3"s + cp852, "\xC0\x80"s}) {
        Database fresh;
        test::TemporaryFolder here;
        std::vector<std::string> told;
        fresh.setNotices([&](const Text& notice) { told.push_back(notice.utf8()); });
        here.write("kontr.dbf", test::dbfFile(fields, {record("Lodz"), record(stored), record(stored)}));
        fresh.addFolder(here.path());
        const AreaNumber area = fresh.open("KONTR");
        // Reads the ASCII record and both doubtful ones and then runs a query, which together may
        // give one notice.
        for (int record = 1; record <= 3; ++record, fresh.DBSKIP(area, 1)) fresh.FIELDGET(area, "NAZWA");
        ASSERT_TRUE(fresh.XQL("KONTR", std::vector<Condition>{NAZWA.is(Text("Łódź").paddedRight(10))}));
        EXPECT_THAT(told,
                    ElementsAre(AllOf(HasSubstr((here / "kontr.dbf").string() + ": neither its header nor a kontr.cpg"),
                                      HasSubstr("read as code page 852"), HasSubstr("a kontr.cpg that holds 1250"))))
            << testing::PrintToString(stored);
    }
    const AreaNumber area = open(test::dbfFile(fields, {record(cp852)}));
    EXPECT_EQ(get(area, "NAZWA"), "Łódź      ");
    EXPECT_THAT(walk(query("KONTR", {NAZWA.is(Text("Łódź").paddedRight(10))})), ElementsAre(1));
}

TEST_F(CodePages, ATableOfASCIIAloneOrWithItsCodePageNamedGivesNoNotice) {
    const std::string cp852 = "\x9D\xA2\x64\xAB";
    // Mark 0xC8 stands over bytes meant for code page 852. They come out as other letters, but the
    // file has named its code page, so there is nothing to tell.
    const std::vector<std::pair<unsigned char, std::string>> cases{{0x00, "Lodz"}, {0x64, cp852}, {0xC8, cp852}};
    for (const auto& [mark, stored] : cases) {
        Database fresh;
        test::TemporaryFolder here;
        std::vector<std::string> told;
        fresh.setNotices([&](const Text& notice) { told.push_back(notice.utf8()); });
        here.write("kontr.dbf", test::dbfFile(fields, {record(stored)}, mark));
        fresh.addFolder(here.path());
        fresh.FIELDGET(fresh.open("KONTR"), "NAZWA");
        EXPECT_THAT(told, IsEmpty()) << int{mark};
    }
    folder.write("kontr.cpg", "852");
    EXPECT_EQ(get(open(test::dbfFile(fields, {record(cp852)})), "NAZWA"), "Łódź      ");
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(CodePages, ARecordThatIsNotUTF8AfterOnesThatWereIsNoticedOnce) {
    // The first record settles the table as UTF-8, and that choice is not undone by the later
    // ones.
    const AreaNumber area = open(test::dbfFile(
        fields, {record("\xC5\x81\xC3\xB3\x64\xC5\xBA"), record("\x9D\xA2\x64\xAB"), record("\xA3\xF3")}));
    EXPECT_EQ(get(area, "NAZWA"), "Łódź      ");
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "NAZWA"), "?d?       ");  // bytes after a byte that starts no character are one ?
    database.DBSKIP(area, 1);
    // 0xA3 can only continue a character and 0xF3 can only start one, so they are two faults and
    // give two question marks.
    EXPECT_EQ(get(area, "NAZWA"), "??        ");
    EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("kontr.dbf: no code page is named for it, and its first texts"),
                                           HasSubstr("a kontr.cpg beside it"))));
}

TEST_F(CodePages, AWriteBeyondASCIIBeforeAnyIsReadIsIn852AndNoticed) {
    const std::string before = test::dbfFile(fields, {record("x")});
    const AreaNumber area = open(before);
    ASSERT_TRUE(database.RECLOCK(area));
    database.FIELDPUT(area, "SM_INFO", "Łódź");
    // Comparing the whole file shows that the four bytes of the text changed and nothing else did.
    EXPECT_EQ(test::readFile(folder / "kontr.dbf"), std::string(before).replace(mailInfoOffset, 4, "\x9D\xA2\x64\xAB"));
    EXPECT_THAT(notices,
                ElementsAre(HasSubstr("nothing beyond ASCII has been read before a text beyond it is written")));
}

TEST_F(CodePages, UTF8TakesFewerCharactersThanBytesAndAWriteMustFit) {
    folder.write("kontr.cpg", "UTF-8");
    // "Żółw" cut by the end of the field within its last letter, a byte that starts no letter, and a euro sign.
    const std::string before =
        test::dbfFile(fields, {record("\xC5\xBB\xC3\xB3\xC5\x82w  \xC5"), record("a\xFF\xE2\x82\xAC")});
    const AreaNumber area = open(before);
    // The ten bytes hold three letters of two bytes each, w, two blanks and half a letter. That
    // makes seven characters, so three blanks are added to reach the width.
    EXPECT_EQ(get(area, "NAZWA"), "Żółw  ?   ");
    database.DBSKIP(area, 1);
    EXPECT_EQ(get(area, "NAZWA"), "a??       ");
    EXPECT_THAT(notices, ElementsAre(HasSubstr("kontr.dbf: its texts hold characters that code page 852 lacks")));

    ASSERT_TRUE(database.RECLOCK(area));
    // Room is counted in bytes: "Łódź" takes 7 of the 8 and is followed by one blank, while five
    // times "ź" takes 10 and is refused rather than cut. The comparison below shows that the
    // refused write left no byte behind.
    database.FIELDPUT(area, "SM_INFO", "Łódź");
    EXPECT_EQ(get(area, "SM_INFO"), "Łódź    ");
    EXPECT_THAT(errorOf([&] { database.FIELDPUT(area, "SM_INFO", "źźźźź"); }),
                HasSubstr("field SM_INFO: źźźźź does not fit the field in UTF-8"));
    const std::size_t second = mailInfoOffset + 20;  // a record takes 20 bytes
    EXPECT_EQ(test::readFile(folder / "kontr.dbf"),
              std::string(before).replace(second, 8, "\xC5\x81\xC3\xB3\x64\xC5\xBA "));
}

TEST_F(CodePages, AWriteKeepsTheFilesCodePage) {
    const std::vector<std::pair<unsigned char, std::string>> cases{{0x69, "\x9C\xA2\x64\xA6"},
                                                                   {0xC8, "\xA3\xF3\x64\x9F"}};
    for (const auto& [mark, written] : cases) {
        Database fresh;
        test::TemporaryFolder here;
        const std::string before = test::dbfFile(fields, {record("x")}, mark);
        const auto file = here.write("kontr.dbf", before);
        fresh.addFolder(here.path());
        const AreaNumber area = fresh.open("KONTR");
        ASSERT_TRUE(fresh.RECLOCK(area));
        fresh.FIELDPUT(area, "SM_INFO", "Łódź");
        // The value reads back through the same code page that the write used, padded to the width
        // of 8.
        EXPECT_EQ(fresh.FIELDGET(area, "SM_INFO"), "Łódź    ");
        EXPECT_EQ(test::readFile(file), std::string(before).replace(mailInfoOffset, 4, written)) << int{mark};
    }
}

TEST_F(CodePages, ACharacterTheFilesCodePageLacksIsNotWritten) {
    const std::string before = test::dbfFile(fields, {record("x")}, 0xC8);
    const AreaNumber area = open(before);
    ASSERT_TRUE(database.RECLOCK(area));
    // Code page 852 has this character, so the table can hold it in memory, but Windows-1250 has
    // not. The write is refused and the file stays as it was, with no ? in its place.
    EXPECT_THAT(errorOf([&] { database.FIELDPUT(area, "SM_INFO", "╣"); }),
                HasSubstr("field SM_INFO: ╣ cannot be written in code page Windows-1250"));
    EXPECT_EQ(test::readFile(folder / "kontr.dbf"), before);
}

}  // namespace
}  // namespace selvane::standin

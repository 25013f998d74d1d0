/*
 * Checks how areas over one small table move, sort, filter, seek, lock and write, mostly by
 * comparing record numbers. The fixture hands five records to the Database; a test opens areas on
 * them or runs queries, and walk() turns an area's path into a list of numbers. Areas of one
 * Database share its records, locks, selected area and stack of open queries, so the order of
 * opening, selecting and closing matters. A walk starts at the current record and leaves the area
 * at its end, so a second one needs DBGOTOP first.
 */
#include "database_fixture.h"
#include "support/trial.h"

namespace selvane::standin {
namespace {

class Areas : public DatabaseFixture {
protected:
    // The rows are picked for their collisions. Records 3 and 5 share SYMBOL and NUMER, so the
    // first order falls back on their record numbers; "FAK" starts with "FA", which tells a prefix
    // from a whole value; and 10 must sort after 9. Fields that a row leaves out read as empty: 3
    // and 5 have no date, 2 and 4 are not marked.
    Areas() {
        add("Lines", R"({
            "fields": {"SYMBOL": "C3", "NUMER": "N4", "CENA": "N8.2", "DATA": "D", "ZAZNACZONY": "L", "OPIS": "M"},
            "orders": [["SYMBOL", "NUMER"], ["NUMER"]],
            "rows": [
                {"SYMBOL": "WZ", "NUMER": 2, "CENA": -1.5, "DATA": "2026-03-05", "ZAZNACZONY": true},
                {"SYMBOL": "FA", "NUMER": 10, "CENA": 3, "DATA": "2025-12-31"},
                {"SYMBOL": "FA", "NUMER": 9, "CENA": -20, "ZAZNACZONY": true},
                {"SYMBOL": "FAK", "NUMER": 9, "CENA": 0, "DATA": "2026-03-05"},
                {"SYMBOL": "FA", "NUMER": 9, "CENA": 12, "ZAZNACZONY": true, "OPIS": "last"}]})");
    }

    static bool marked(const StoredRow& row) { return row[ZAZNACZONY]; }
};

TEST_F(Areas, ShowRecordsInTheirOrder) {
    // Order 1 gives FA 9 (3), FA 9 (5), FA 10 (2), FAK 9 (4), WZ 2 (1), and applies when no order
    // is named, hence 3, 5, 1 for the filter alone. Order 0, and an order past the two that the
    // table has, give the order of the file. Empty dates sort before the others.
    const std::vector<std::pair<AreaOptions, std::vector<int>>> cases{
        {{.order = 0}, {1, 2, 3, 4, 5}},         {{.order = 1}, {3, 5, 2, 4, 1}},
        {{.order = 2}, {1, 3, 4, 5, 2}},         {{.order = 3}, {1, 2, 3, 4, 5}},
        {{.sortBy = {"CENA"}}, {3, 1, 4, 2, 5}}, {{.sortBy = {"data", "cena"}}, {3, 5, 2, 1, 4}},
        {{.filter = marked}, {3, 5, 1}},         {{.sortBy = {"CENA"}, .where = {SYMBOL.is("FA")}}, {3, 2, 5}},
    };
    for (const auto& [options, expected] : cases) EXPECT_EQ(walk(database.open("LINES", options)), expected);
}

TEST_F(Areas, InTheOrderOfTheFileShowWhatTheirOwnOrderShows) {
    const auto range = [](Date from, Date to) { return AreaOptions::Range{"DATA", from, to}; };
    struct Case {
        AreaOptions options;
        std::vector<int> inFile;
        std::vector<int> own;
    };
    const std::vector<Case> cases{
        {{.order = 1}, {1, 2, 3, 4, 5}, {3, 5, 2, 4, 1}},
        {{.order = 2, .filter = marked}, {1, 3, 5}, {1, 3, 5}},
        {{.sortBy = {"CENA"}, .where = {SYMBOL.is("FA")}}, {2, 3, 5}, {3, 2, 5}},
        {{.sortBy = {"DATA"}, .within = range(Date(2025, 12, 31), Date(2026, 3, 5))}, {1, 2, 4}, {2, 1, 4}},
        {{.order = 0}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const auto& [options, inFile, own] : cases) {
        const AreaNumber area = database.open("LINES", options);
        // The switch changes the sequence and not the choice of records: filter, conditions and
        // range still apply. The FA records come as 2, 3, 5 in the file and as 3, 2, 5 by CENA
        // (-20, 3, 12).
        database.walkInFileOrder(area, true);
        database.DBGOTOP(area);
        EXPECT_EQ(walk(area), inFile);
        database.DBGOTO(area, inFile.back());
        database.DBSKIP(area, -1);
        EXPECT_EQ(database.RECNO(area), inFile.rbegin()[1]);
        // A seek needs keys in sequence, which the order of the file does not give, so it throws
        // even where the area has an order of its own.
        EXPECT_THROW(database.DBSEEK(area, "FA"), Error);
        database.walkInFileOrder(area, false);
        database.DBGOTOP(area);
        EXPECT_EQ(walk(area), own);
    }
}

TEST_F(Areas, WithinARangeOfTheirOrdersFirstFieldReadNoOtherRecord) {
    const auto range = [](Date from, Date to) { return AreaOptions::Range{"DATA", from, to}; };
    std::vector<int> asked;
    // Notes each record it is called for and lets it through, so that the range and the conditions
    // alone decide what is shown.
    const auto noting = [&](const StoredRow& row) {
        asked.push_back(row.number());
        return true;
    };
    struct Case {
        AreaOptions options;
        std::vector<int> shown;
    };
    // By DATA the records stand 3 and 5 (no date), 2 (2025-12-31), 1 and 4 (2026-03-05).
    const std::vector<Case> cases{
        {{.sortBy = {"DATA"}, .within = range(Date(2025, 12, 31), Date(2026, 3, 5))}, {2, 1, 4}},
        {{.sortBy = {"DATA"}, .within = range(Date(2026, 1, 1), Date(2026, 12, 31))}, {1, 4}},
        {{.sortBy = {"DATA"}, .within = range(Date(2026, 3, 6), Date(2026, 12, 31))}, {}},
        {{.sortBy = {"DATA"}, .within = range(Date(2026, 3, 5), Date(2025, 12, 31))}, {}},
        {{.sortBy = {"data", "cena"}, .within = range(Date(2026, 3, 5), Date(2026, 3, 5))}, {1, 4}},
        {{.sortBy = {"DATA"}, .where = {SYMBOL.is("FA")}, .within = range(Date(2025, 1, 1), Date(2025, 12, 31))}, {2}},
        // In an order that does not start with the field, the filter alone decides.
        {{.sortBy = {"CENA"}, .within = range(Date(2026, 1, 1), Date(2026, 12, 31))}, {3, 1, 4, 2, 5}},
    };
    // Both ends of a range belong to it. A range after the last date, or one with its ends
    // swapped, shows nothing and is no error. The last case is sorted by CENA, so its range is not
    // applied and even record 2, dated 2025, comes through.
    for (const auto& [options, shown] : cases) {
        asked.clear();
        AreaOptions noted = options;
        noted.filter = noting;
        const std::vector<int> walked = walk(database.open("LINES", noted));
        EXPECT_EQ(walked, shown);
        // The filter is asked of each record shown, and of no other.
        std::ranges::sort(asked);
        // A record may be asked about more than once, so repeats are dropped before the
        // comparison.
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        std::vector<int> sorted = shown;
        std::ranges::sort(sorted);
        EXPECT_EQ(asked, sorted);
    }

    // From a record outside the range, a step forward comes to the range's first, and none goes past its ends.
    const AreaNumber area =
        database.open("LINES", {.sortBy = {"DATA"}, .within = range(Date(2026, 1, 1), Date(2026, 12, 31))});
    // Record 3 has no date and stands before the range, yet DBGOTO may land on it.
    database.DBGOTO(area, 3);
    database.DBSKIP(area, 1);
    EXPECT_EQ(database.RECNO(area), 1);
    // Record 2 comes before 1 by DATA, but it is outside the range, so the step back sets Bof and
    // stays on 1.
    database.DBSKIP(area, -1);
    EXPECT_TRUE(database.Bof(area));
    EXPECT_EQ(database.RECNO(area), 1);
    database.DBGOTO(area, 2);
    database.DBSKIP(area, 1);
    EXPECT_EQ(database.RECNO(area), 1);
    database.DBSKIP(area, 2);
    EXPECT_TRUE(database.Eof(area));
    database.DBSKIP(area, -1);
    EXPECT_EQ(database.RECNO(area), 4);
}

TEST_F(Areas, StopAtBothEnds) {
    const AreaNumber area = database.open("Lines", {.filter = marked});
    // The marked records run 3, 5, 1. A step too far stops one past the last record of the whole
    // table, at 6, and LASTREC counts the hidden records too.
    database.DBSKIP(area, 99);
    EXPECT_EQ(database.RECNO(area), 6);
    EXPECT_EQ(database.LASTREC(area), 5);
    // At the end each field reads as the empty value of its kind; SYMBOL is still padded to its
    // width of 3, while the memo has no length.
    EXPECT_THAT((std::vector{get(area, "SYMBOL"), get(area, "CENA"), get(area, "DATA"), get(area, "OPIS")}),
                ElementsAre("   ", 0, Date(), ""));
    database.DBGOTO(area, database.RECNO(area));
    EXPECT_TRUE(database.Eof(area));

    // Three steps back from the end pass 1 and 5 and reach 3. Arriving on the first record is not
    // yet Bof; the step that finds nothing before it sets the flag.
    database.DBSKIP(area, -3);
    EXPECT_EQ(database.RECNO(area), 3);
    EXPECT_FALSE(database.Bof(area));
    database.DBSKIP(area, -1);
    EXPECT_EQ(database.RECNO(area), 3);
    EXPECT_TRUE(database.Bof(area));

    database.DBGOTO(area, 2);  // hidden by the filter
    // The walk goes on from the place of 2 in the first order: next is 4, which is hidden, then 1.
    EXPECT_THAT(walk(area), ElementsAre(2, 1));
}

TEST_F(Areas, AnEmptyOneStaysAtItsEnd) {
    const AreaNumber area = query("Lines", {NUMER.is(77)});
    // With no record to stand on, both flags hold at once, whichever way the last step went.
    database.DBSKIP(area, 1);
    database.DBSKIP(area, -1);
    EXPECT_TRUE(database.Eof(area));
    EXPECT_TRUE(database.Bof(area));
}

TEST_F(Areas, SeekFindsTheFirstRecordThatStartsWithTheKey) {
    const AreaNumber area = database.open("Lines");
    // A key joins the fields at full width, "FA " and "  10". Padding numbers on the left makes
    // text sort as numbers do: "   9" comes before "  10".
    EXPECT_EQ(database.key("Lines", {"FA", 10}), "FA   10");
    // A sought text may be shorter than the key: "F" lands on the first FA record. A blank beyond
    // the key's seven characters is forgiven, an x is not. A miss goes to the end, record 6, and
    // not to the nearest key.
    const std::vector<std::pair<Text, int>> cases{{"FA   10", 2},  {"FA    9", 3}, {"F", 3}, {"FAK", 4},
                                                  {"WZ    2 ", 1}, {"FA    8", 6}, {"Z", 6}, {"WZ    2x", 6}};
    for (const auto& [key, record] : cases) {
        EXPECT_EQ(database.DBSEEK(area, key), record != 6) << key;
        EXPECT_EQ(database.RECNO(area), record) << key;
    }

    // The second order has a number for its key. 9 lands on the first of 3, 4 and 5, and the walk
    // goes on to 2, whose NUMER is 10.
    database.ORDSETFOCUS(area, 2);
    EXPECT_FALSE(database.DBSEEK(area, 1));
    EXPECT_TRUE(database.DBSEEK(area, 9));
    EXPECT_THAT(walk(area), ElementsAre(3, 4, 5, 2));

    const AreaNumber filtered = database.open("Lines", {.filter = marked});
    // Record 4 is the one FAK and is not marked, so the filter turns the seek into a miss. Seeking
    // without an order is an error instead.
    EXPECT_FALSE(database.DBSEEK(filtered, "FAK"));
    database.ORDSETFOCUS(filtered, 0);
    EXPECT_THROW(database.DBSEEK(filtered, "FA"), Error);
}

TEST_F(Areas, KeepTheFieldsAskedForByNameOnceWatched) {
    const AreaNumber before = database.open("Lines");
    get(before, "CENA");  // before the watch: not kept
    database.watchFields();
    get(before, "OPIS");
    get(before, "SYMBOL");
    EXPECT_TRUE(database.hasField("Lines", "DATA"));  // looked for, and so not needed
    EXPECT_THAT(walk(query("Lines", {NUMER.is(9)})), ElementsAre(3, 5, 4));
    EXPECT_EQ(errorOf([&] { get(before, "NIE_MA"); }), "table Lines: there is no field NIE_MA");
    using Asked = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // NUMER counts through the query's condition, and NIE_MA left no trace because it failed. The
    // fields are listed by name and not as they were asked for, since nlohmann::json keeps the
    // members of an object sorted.
    EXPECT_EQ(database.fieldsAsked(), (Asked{{"Lines", {"NUMER", "OPIS", "SYMBOL"}}}));  // in the table's order
}

TEST_F(Areas, QueriesMatchWholeValuesWhateverTheirPadding) {
    EXPECT_THAT(walk(query("lines", {SYMBOL.is("FA")})), ElementsAre(3, 5, 2));
    EXPECT_THAT(walk(query("Lines", {NUMER.is(9), SYMBOL.is("FA     ")})), ElementsAre(3, 5));
    EXPECT_THAT(walk(query("Lines", {DATA.is({2026, 3, 5}), ZAZNACZONY.is(false)})), ElementsAre(4));
    // "FAKT" is longer than the field and must not be cut to "FAK", which would find record 4.
    // Unlike DBSEEK, a query does not match by prefix, so "F" finds nothing.
    EXPECT_THAT(walk(query("Lines", {SYMBOL.is("FAKT")})), IsEmpty());
    EXPECT_THAT(walk(query("Lines", {SYMBOL.is("F")})), IsEmpty());

    EXPECT_EQ(errorOf([&] { query("Other", {}); }), "there is no table Other");
    EXPECT_EQ(errorOf([&] { query("Lines", {ROK.is(1)}); }), "table Lines: there is no field ROK");
    EXPECT_THAT(errorOf([&] { query("Lines", {{"NUMER", "9"}}); }), HasSubstr("table Lines, field NUMER: "));
    // The two queries without records count as open too; the three that threw left nothing behind.
    EXPECT_EQ(database.openQueries(), 5);
}

TEST_F(Areas, QueriesNestAndMoveNoOtherArea) {
    const AreaNumber list = database.open("Lines");
    const AreaNumber outer = query("Lines", {NUMER.is(9)});
    const AreaNumber inner = query("Lines", {SYMBOL.is("FA"), NUMER.is(9)});
    std::vector<int> records;
    // XQLNEXT serves the query opened last and selects its area again, so selecting `list` inside
    // the loop does not derail it. Its first call stays on the first record; otherwise 3 would be
    // missed.
    while (database.XQLNEXT()) {
        records.push_back(database.RECNO(database.SELECT()));
        database.DBSELECTAREA(list);
    }
    EXPECT_THAT(records, ElementsAre(3, 5));
    database.DBSKIP(inner, -1);
    EXPECT_EQ(database.RECNO(inner), 5);

    // Queries close in the reverse order of opening. ZAMKNIJZBIOR refuses the area of a query,
    // which ends through XQLCLOSE.
    database.XQLCLOSE();
    EXPECT_EQ(database.SELECT(), outer);
    EXPECT_THROW(database.DBSELECTAREA(inner), Error);
    database.DBGOTO(outer, 5);
    EXPECT_THAT(walk(outer), ElementsAre(5, 4));
    EXPECT_THROW(database.ZAMKNIJZBIOR(), Error);
    database.XQLCLOSE();
    EXPECT_EQ(database.RECNO(database.SELECT()), 3);
    EXPECT_THROW(database.XQLCLOSE(), Error);

    // A query that fails returns false, opens no area and leaves the selection alone.
    database.failQueries("LINES");
    EXPECT_FALSE(database.XQL("Lines", {}));
    EXPECT_EQ(database.SELECT(), list);
    EXPECT_EQ(database.openAreas(), 1);
}

TEST_F(Areas, AQueryAfterAnotherOnTheSameFieldsFindsItsOwnRecordsInTheFirstOrder) {
    const auto closedWalk = [&](const std::vector<Condition>& conditions) {
        const std::vector<int> records = walk(query("Lines", conditions));
        database.XQLCLOSE();
        return records;
    };
    // In the second order the records of NUMER 9 stand 3, 4, 5.
    const AreaNumber before = query("Lines", {NUMER.is(9)});
    // Leaves the query in another order and off its first record before closing it. The next one
    // must start at the top of the first order, where the nines stand 3, 5, 4.
    database.ORDSETFOCUS(before, 2);
    database.DBSKIP(before, 1);
    database.XQLCLOSE();
    EXPECT_THAT(closedWalk({NUMER.is(9)}), ElementsAre(3, 5, 4));
    EXPECT_THAT(closedWalk({SYMBOL.is("WZ")}), ElementsAre(1));
    EXPECT_THAT(closedWalk({SYMBOL.is("FA")}), ElementsAre(3, 5, 2));
    EXPECT_THAT(closedWalk({SYMBOL.is("XX")}), IsEmpty());

    // Queries open at once have areas of their own.
    const AreaNumber outer = query("Lines", {SYMBOL.is("FA")});
    const AreaNumber inner = query("Lines", {SYMBOL.is("FAK")});
    EXPECT_THAT(walk(inner), ElementsAre(4));
    EXPECT_THAT(walk(outer), ElementsAre(3, 5, 2));
    database.XQLCLOSE();
    database.XQLCLOSE();

    // A record changed since, a lock left on the closed query's record, and a table given anew under the name.
    const AreaNumber locked = query("Lines", {SYMBOL.is("FA")});
    // Record 2 turns from FA 10 into WZ 10 and so moves from one query's result to the other's.
    // That `other` can lock it shows that closing the query gave up the lock.
    database.DBGOTO(locked, 2);
    ASSERT_TRUE(database.RECLOCK(locked));
    database.FIELDPUT(locked, "SYMBOL", "WZ");
    database.XQLCLOSE();
    const AreaNumber other = database.open("Lines", {.order = 0});
    database.DBGOTO(other, 2);
    EXPECT_TRUE(database.RECLOCK(other));
    database.ZAMKNIJZBIOR();
    EXPECT_THAT(closedWalk({SYMBOL.is("WZ")}), ElementsAre(1, 2));
    EXPECT_THAT(closedWalk({SYMBOL.is("FA")}), ElementsAre(3, 5));
    add("Lines", R"({"fields": {"SYMBOL": "C3", "NUMER": "N4"}, "rows": [{"SYMBOL": "WZ", "NUMER": 1}]})");
    EXPECT_THAT(closedWalk({SYMBOL.is("WZ")}), ElementsAre(1));
    EXPECT_THAT(closedWalk({SYMBOL.is("FA")}), IsEmpty());
    EXPECT_EQ(database.openAreas(), 0);
}

TEST_F(Areas, ClosingOutOfTurnSelectsAnAreaThatIsStillOpen) {
    const AreaNumber first = database.open("Lines");
    const AreaNumber second = database.open("Lines");
    const AreaNumber third = database.open("Lines");
    // First the second area closes while the third is open, then the third closes when the second
    // is already gone; both times the selection must fall to the first.
    for (const AreaNumber area : {second, third}) {
        database.DBSELECTAREA(area);
        database.ZAMKNIJZBIOR();
        EXPECT_EQ(database.SELECT(), first);
    }
}

TEST_F(Areas, WritingNeedsTheLockOfThatVeryRecord) {
    const AreaNumber ours = database.open("Lines");
    const AreaNumber theirs = database.open("Lines");
    EXPECT_THROW(database.FIELDPUT(ours, "CENA", 1), Error);
    ASSERT_TRUE(database.RECLOCK(theirs));
    // A lock belongs to an area, so another area of the same Database is refused as well.
    EXPECT_FALSE(database.RECLOCK(ours));
    EXPECT_EQ(database.heldLocks(), 1);
    // The area opened last is the selected one, so this closes `theirs` and gives up its lock.
    database.ZAMKNIJZBIOR();

    ASSERT_TRUE(database.RECLOCK(ours));
    // As a double, 1.005 lies just below its decimal value, and rounding that would give 1.00; the
    // field must hold 1.01. Later 100000.00 needs nine characters where N8.2 has eight, so that
    // write throws and 1.01 stays.
    database.FIELDPUT(ours, "CENA", 1.005);
    database.FIELDPUT(ours, "OPIS", "nowy");
    EXPECT_THROW(database.FIELDPUT(ours, "CENA", 100000), Error);
    EXPECT_EQ(get(ours, "CENA"), 1.01);
    EXPECT_EQ(get(ours, "OPIS"), "nowy");
    database.DBSKIP(ours, 1);
    EXPECT_THROW(database.FIELDPUT(ours, "CENA", 1), Error);
    // There is no record 0 to lock, and after the refusal the lock of record 3 is gone too.
    database.DBGOTO(ours, 0);
    EXPECT_FALSE(database.RECLOCK(ours));
    EXPECT_EQ(database.heldLocks(), 0);
}

TEST_F(Areas, OpenOnesSeeWritesAndNewRecords) {
    const AreaNumber list = database.open("Lines");
    const AreaNumber nines = query("Lines", {NUMER.is(9)});
    database.RECLOCK(list);
    // Record 3 goes from first to last among the nines: FA 9 (5), FAK 9 (4), ZZ 9 (3).
    database.FIELDPUT(list, "SYMBOL", "ZZ");
    database.DBGOTOP(nines);
    EXPECT_THAT(walk(nines), ElementsAre(5, 4, 3));

    // The new record gets the number 6, which the area showed at its end until now. It must still
    // be at its end and not suddenly stand on that record.
    database.append("Lines", {SYMBOL.is("A"), NUMER.is(9)});
    EXPECT_TRUE(database.Eof(nines));
    database.DBGOTOP(nines);
    EXPECT_THAT(walk(nines), ElementsAre(6, 5, 4, 3));
}

TEST_F(Areas, OpenOnesSeeAWriteToTheFirstOrderOnceTheirQueryIsIndexed) {
    // The third query on NUMER is answered by an index, and no area has needed the first order whole.
    query("Lines", {NUMER.is(2)});
    query("Lines", {NUMER.is(10)});
    const AreaNumber nines = query("Lines", {NUMER.is(9)});
    // Opened in the order of the file so that this area does not call for the first order either.
    // The write changes SYMBOL, which is in that order's key but not in the query's condition.
    const AreaNumber list = database.open("Lines", {.order = 0});
    database.DBGOTO(list, 3);
    database.RECLOCK(list);
    database.FIELDPUT(list, "SYMBOL", "ZZ");
    // FA 9 (5), FAK 9 (4), and now ZZ 9 (3).
    database.DBGOTOP(nines);
    EXPECT_THAT(walk(nines), ElementsAre(5, 4, 3));
}

TEST_F(Areas, ReplaceAllDoesWhatItCanAndReportsAHeldRecord) {
    const AreaNumber holder = database.open("Lines");
    database.RECLOCK(holder);
    // Records 1 and 5 are cleared although 3 is held, and they stay cleared after the error.
    EXPECT_THAT(errorOf([&] { database.replaceAll("Lines", "ZAZNACZONY", false); }), HasSubstr("record 3"));
    EXPECT_THAT(walk(database.open("Lines", {.filter = marked})), ElementsAre(3));
    database.RECUNLOCK(holder);
    database.replaceAll("Lines", "ZAZNACZONY", false);
    EXPECT_THAT(walk(database.open("Lines", {.filter = marked})), IsEmpty());
}

// A table written by another program may give a field another kind than the printouts read it as.
TEST(AFieldOfAnotherKind, IsNamedWithItsTableAndRecord) {
    test::Trial trial;
    const Area documents = trial.area("OBROTYD");
    documents.goTop();
    // A logical is not quietly turned into 0 or 1 when it is read as a number.
    EXPECT_THAT(errorOf([&] { documents[Field<double>{"LPARA"}]; }),
                testing::AllOf(HasSubstr("OBROTYD"),
                               testing::EndsWith(", record 1, field LPARA: expected a number, got a logical")));
}

}  // namespace
}  // namespace selvane::standin

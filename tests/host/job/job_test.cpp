/*
 * Feeds JSON jobs to the job reader and checks the values, the state of the host, the printing
 * passes or the error text that come out. A `Trial` takes one job or two, the second laid over the
 * first, and `run` makes the call that the result names; `Job::parse`, `Job::load` and
 * `outputOptions` are also called directly. Most refusals are lists of a job and its message
 * walked by one loop, so a new case is one more entry. Places in the messages, such as
 * `args[2].a`, count from 1. Tests that need files or environment variables set them up for
 * themselves.
 */
#include <gmock/gmock.h>

#include "host/job/job.h"
#include "host/job/job_options.h"
#include "support/process.h"
#include "support/trial.h"

namespace selvane::test {
namespace {

using standin::Job;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The rows are stored in the order 3, 1, 2, 4 of NUMER, so that a record's number, its NUMER and
// its place in an ordering can be told apart. The last row has no DATA, which leaves an empty date
// there. The longest SYMBOL has three characters, the width that a later test finds for the field.
const char* const withTable = R"({"tables": {"T": [
    {"NUMER": 3, "SYMBOL": "FA", "DATA": "2026-01-31"}, {"NUMER": 1, "SYMBOL": "KFA", "DATA": "2026-02-01"},
    {"NUMER": 2, "SYMBOL": "FA", "DATA": "2026-02-28"}, {"NUMER": 4, "SYMBOL": "WZ"}]}})";

Value array(Value::Array elements) {
    return Value::arrayOf(std::move(elements));
}

TEST(JobValues, ScalarsArraysAndForms) {
    Trial trial;
    // A text that looks like a date becomes a date. `$text` keeps such a text as it is, and
    // `$date` with an empty text gives the empty date, which is not the same as null.
    EXPECT_EQ(trial.value(R"([null, true, 1.5, "żółć", "2026-03-05", {"$text": "2026-03-05"}, {"$date": ""}])"),
              array({Value(), true, 1.5, "żółć", Date(2026, 3, 5), "2026-03-05", Date()}));
    // The fill is put into all three positions first and position 2, counted from 1, is then
    // replaced, whatever the order of the keys: 0, ["a"], 0.
    EXPECT_EQ(trial.value(R"({"$array": 3, "fill": 0, "2": ["a"]})"), array({0, array({"a"}), 0}));
    const Input replacer(trial.value(R"({"$new": "ZAMIENZMIENNE"})"), "");
    EXPECT_NO_THROW(replacer.as<std::shared_ptr<ZAMIENZMIENNE>>());
}

// One object shows the ways in which a job can stand in for an object of the program: fixed
// members, methods with a fixed answer, answers chosen by argument, and a field read afresh from
// the current record of an area.
TEST(JobValues, ObjectsAnswerByNameByArgumentAndFromTheCurrentRecord) {
    Trial trial(withTable);
    const Input window(trial.value(R"({
        "$class": "Okno", "Pole": {"PobierzDana": 5},
        "Aktualny": {"$field": "NUMER", "of": "T"}, "WorkSpace": {"$area": "T", "order": ["NUMER"]},
        "opis": {"$byArgument": {"2": "two", "true": "yes", "nil": "none", "FA": "sale", "2026-03-05": "day"}, "else": 0}
    })"),
                       "window");
    EXPECT_TRUE(window.object().isDerivedFrom("OKNO"));
    EXPECT_FALSE(window.object().isDerivedFrom("Pole"));
    // Members and methods are found whatever the case of their letters. The argument passed here
    // has no influence on the fixed answer.
    EXPECT_EQ(window["pole"].call("pobierzdana", {true}).integer(), 5);
    EXPECT_THAT([&] { window["Filtr"]; }, ThrowsMessage<Error>(HasSubstr("Filtr")));

    // The keys of `$byArgument` are texts, so each argument is matched by its written form: null
    // by "nil", a date by its ISO form, and "FA " by "FA" in spite of the trailing blank. 3
    // matches no key and gets the value of "else".
    const std::vector<std::pair<Value, Value>> answers{
        {2, "two"}, {true, "yes"}, {Value(), "none"}, {"FA ", "sale"}, {Date(2026, 3, 5), "day"}, {3, 0}};
    for (const auto& [argument, answer] : answers) EXPECT_EQ(window.call("opis", {argument}).value(), answer);

    // The first stored row has NUMER 3, so the answer 1 shows that the area already stands on the
    // first record in the order by NUMER, although `WorkSpace` has not been read yet.
    EXPECT_EQ(window["Aktualny"].integer(), 1);
    // Moving the area changes the answer of the same member in the next line from 1 to 2, which a
    // value fixed when the object was built could not do.
    Area(trial.host(), window["WorkSpace"].integer()).skip();
    EXPECT_EQ(window["Aktualny"].integer(), 2);
}

TEST(JobAreas, ShowTheChosenRecordsFromTheChosenOne) {
    // Each case gives the NUMER values from the chosen record to the end. Both ends of a range
    // count: "to" 2026-02-28 keeps NUMER 2, dated that day, while "from" 2 drops NUMER 1, so one
    // record is left. A list matches any of its values, and an empty text finds the empty date.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {R"("order": 0)", {3, 1, 2, 4}},
        {R"("order": ["SYMBOL", "NUMER"])", {2, 3, 1, 4}},
        {R"("where": {"SYMBOL": "FA"})", {3, 2}},
        {R"("where": {"SYMBOL": ["KFA", "WZ"]})", {1, 4}},
        {R"("where": {"DATA": {"from": "2026-02-01", "to": "2026-02-28"}, "NUMER": {"from": 2}})", {2}},
        {R"("where": {"DATA": ""})", {4}},
        {R"("record": 3)", {2, 4}},
        {R"("order": ["NUMER"], "record": {"SYMBOL": "FA"})", {2, 3, 4}},
    };
    Trial trial(withTable);
    // "record" sets the starting point and filters nothing. Record 3 is the third stored row, with
    // NUMER 2, and 4 follows it; in the order by NUMER the first FA is 2, after which 3 and 4 come
    // whatever their symbol.
    for (const auto& [options, wanted] : cases) {
        const Area area(trial.host(), Input(trial.value(R"({"$area": "T", )" + options + "}"), "").integer());
        std::vector<int> numbers;
        for (const Record& row : area.fromHere()) numbers.push_back(row[NUMER]);
        EXPECT_EQ(numbers, wanted) << options;
    }
    // Opening areas for values leaves the selection alone: after eight of them no area is
    // selected.
    EXPECT_EQ(trial.host().areas.SELECT(), 0);
}

TEST(JobAreas, ABareNameMeansTheAreaThatHasOptions) {
    // "select" gives the bare name, in lower case and before the area with its options is
    // mentioned, and still means that area. Hence the position 2 below, where a fresh area would
    // stand on its first record.
    Trial trial(withTable, R"({"select": "t", "args": [{"$area": "T", "record": 2}]})");
    EXPECT_EQ(trial.area("T").position(), 2);
    EXPECT_EQ(trial.host().areas.SELECT(), trial.area("T").number());
    // The same table with the same options gives the area that exists already. Another option
    // gives an area of its own, so that two views of a table do not move each other.
    EXPECT_EQ(trial.value(R"({"$area": "T", "record": 2})"), Value(trial.area("T").number()));
    EXPECT_NE(trial.value(R"({"$area": "T", "record": 3})"), Value(trial.area("T").number()));
}

TEST(Job, SetsUpTheHost) {
    Trial trial(withTable, R"({
        "today": "2031-07-04", "variables": {"miesiacksiegowy": 2}, "company": {"vatPayer": false},
        "settings": {"FormatFaktury": 2, "IloscDrukowanychWZ": 3}, "workingSettings": {"FormatFaktury": 1},
        "oFirma": {"drukujRabat": true}, "oUstawieniaFirmy": {"ST_DPK": "x"}, "Opcje": {"ukryjWartoscZero": true},
        "append": {"T": [{"NUMER": 9}]}, "failingQueries": ["T"], "printer": {"dateFormat": "yyyy-mm-dd"},
        "questions": [false], "languages": [null], "mail": {"signature": "Pa"}})");
    Host& host = trial.host();
    // The date takes its form from the printer's "dateFormat" and its day from "today".
    EXPECT_EQ(host.DTOCDRUK(host.DATE()), "2031-07-04");
    // The year follows from "today", while the month is the 2 given under "variables" and not the
    // 7 of July. The variable is written in lower case there, which makes no difference.
    EXPECT_THAT((std::vector{host[RokKsiegowy], host[MiesiacKsiegowy]}), ElementsAre(2031, 2));
    // "settings" gives the saved value and, where "workingSettings" is silent, the working one
    // too. FormatFaktury is therefore 2 as saved and 1 in use, and IloscDrukowanychWZ is 3 in use
    // without being named again.
    EXPECT_THAT((std::vector{host[saved(FormatFaktury)], host[FormatFaktury], host[IloscDrukowanychWZ]}),
                ElementsAre(2, 1, 3));
    EXPECT_TRUE(host[drukujRabat] && host[ST_DPK] && host[ukryjWartoscZero]);
    EXPECT_FALSE(host.oFirma.CzyWVAT());
    // Four rows of the table and the one under "append" make five.
    EXPECT_EQ(host.areas.LASTREC(trial.area("T").number()), 5);
    // From here the answers come from lists in the job: the query on T is told to fail, the
    // question is answered with false, and null stands for no language chosen.
    EXPECT_FALSE(host.tables.XQL("T", {}));
    EXPECT_FALSE(host.messages.PYTANIE("?"));
    EXPECT_FALSE(host.translator.TXTSELECTLANGUAGE());
    EXPECT_EQ(host.core.mailSignature(), Text("Pa"));
    // A null "mail" means that there is no account, and so no signature, which differs from an
    // empty one.
    EXPECT_EQ(Trial(R"({"mail": null})").host().core.mailSignature(), std::nullopt);
}

TEST(Job, AppendsRowsInTheKindsOfTheirFields) {
    // "" is the empty date in a date field and a date-like text stays a text in a text field, in rows and appended.
    Trial trial(
        R"({"tables": {"T": [{"NUMER": 1, "DATA_DOK": "2026-01-31", "OPIS": "a"}, {"NUMER": 2, "DATA_DOK": ""}]},
        "append": {"T": [{"NUMER": 3, "DATA_DOK": "", "OPIS": "2026-03-05"}, {"NUMER": 4, "DATA_DOK": "2026-03-05"}]}})");
    // The fields DATA_DOK and OPIS get their kinds from the table's rows, and the same text
    // 2026-03-05 becomes a date in the one and stays a text in the other. Blanks at the end are
    // trimmed before comparing because text fields are padded to their width. A field that a row
    // leaves out is empty.
    std::vector<std::tuple<int, Date, Text>> records;
    for (const Record& row : trial.area("T").fromHere()) {
        records.emplace_back(row[NUMER], row[DATA_DOK], row[OPIS].trimmedRight());
    }
    EXPECT_THAT(records, ElementsAre(std::tuple(1, Date(2026, 1, 31), "a"), std::tuple(2, Date(), ""),
                                     std::tuple(3, Date(), "2026-03-05"), std::tuple(4, Date(2026, 3, 5), "")));
}

TEST(Job, NamesAMistakeInAnAppendedRowByItsPlaceInTheJob) {
    // The row is named by its position under "append" and not by its record number, except where
    // the table itself refuses it: that message adds record 5, the one after the four existing
    // rows. The pattern has to match the whole message, with one part left open.
    const std::vector<std::pair<std::string, testing::Matcher<std::string>>> cases{
        {R"([{"DATA": "jutro"}])", testing::StrEq("append.T[1].DATA: expected a date such as 2026-03-05")},
        {R"([{"NUMER": 5}, {"NUMER": "5"}])", testing::StrEq("append.T[2].NUMER: expected a number")},
        {R"([{"NIEMA": 1}])", testing::StrEq("append.T[1].NIEMA: unknown field")},
        {R"([{"SYMBOL": "FAKTURA"}])",
         testing::MatchesRegex("append\\.T\\[1\\]: cannot be appended: .*, record 5, field SYMBOL: the text is longer "
                               "than the field's 3 characters")},
    };
    for (const auto& [rows, message] : cases) {
        EXPECT_THAT([&rows = rows] { Trial(withTable, R"({"append": {"T": )" + rows + "}}").run(); },
                    ThrowsMessage<Error>(message))
            << rows;
    }
}

TEST(Job, QuotesTheInputShortAndVisible) {
    // A long name keeps its two ends; a character that cannot be seen is written out and cuts nothing short.
    const std::string huge = "POCZATEK" + std::string(1'000'000, 'x') + "KONIEC";
    // The quoted name has 80 characters in all: 8 + 44 from the start, the ellipsis, and 21 + 6
    // from the end. A name from the job is cut like this so that both ends stay recognisable.
    const std::string cut = "POCZATEK" + std::string(44, 'x') + "…" + std::string(21, 'x') + "KONIEC";
    // Within the library a long name keeps its first 80 characters.
    const std::string sent = "POCZATEK" + std::string(72, 'x') + "…";
    // A NUL is written \u0000 in JSON and in an error line alike, and those six characters are never parted.
    const auto nuls = [](int count) {
        // Eight escapes of six characters make 48, and a ninth would pass the 52 that the start
        // may take. With the ellipsis and five more at the end the quotation has 79 characters, as
        // one more whole escape would exceed 80.
        std::string written;
        while (count-- > 0) written += R"(\u0000)";
        return written;
    };
    // This explanation follows the quoted name and stays whole however much the name was cut.
    const std::string listed = " (`build/release/selvane list` names them all)";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({")" + huge + R"(": 1})", cut + ": unknown key"},
        {R"({"call": ")" + huge + R"("})", "call: there is no entry point " + cut + listed},
        {R"({"call": "USUNDZIWNEZNAKI\u0000X"})", R"(call: there is no entry point USUNDZIWNEZNAKI\u0000X)" + listed},
        {R"({"call": "A\tB\u001b[0m\u007f\u0085\u2028Z"})",
         R"(call: there is no entry point A\u0009B\u001b[0m\u007f\u0085\u2028Z)" + listed},
        {R"({"call": ")" + nuls(1000) + R"("})", "call: there is no entry point " + nuls(8) + "…" + nuls(5) + listed},
        {R"({"append": {"T": [{")" + huge + R"(": 1}]}})", "append.T[1]." + cut + ": unknown field"},
        {R"({"settings": {"NIE\u0000MA": 1}})", R"(settings: no assignable member NIE\u0000MA)"},
        // Messages sent to a library class: the class names the message and the library's objects quote it, both cut.
        {R"({"call": "IGLOWATABELATRESC", "send": [["new"], [")" + huge + R"("]]})",
         "send[2]: the receiver: IGLOWATABELATRESC:" + sent + ": no member or method " + sent},
        {R"({"call": "IGLOWATABELATRESC", "send": [["new"], ["NIE\u0000MA=", 1]]})",
         R"(send[2]: no assignable member NIE\u0000MA)"},
        {R"({"select": {"$area": "T", "where": {"NIE\nMA": 1}}})",
         R"(select.where: table T: there is no field NIE\u000aMA)"},
    };
    // The raw literals hold a backslash and a u, which the JSON parser turns into the character
    // itself; the expected message holds the written form again. On a failure just 60 characters
    // of the job are printed, since some jobs are a million long.
    for (const auto& [job, message] : cases) {
        EXPECT_THAT([&job = job] { Trial(withTable, job).run(); }, ThrowsMessage<Error>(testing::StrEq(message)))
            << job.substr(0, 60);
    }
}

TEST(Job, OverridesItsBaseAndFindsFilesBesideEach) {
    const TemporaryFolder folder;
    folder.write("common/receipt.xml", "<a>ż</a>");
    // The base gives arguments as an array, of which the variant below changes single positions by
    // writing an object with the positions as keys.
    folder.write("common/base.json", R"({
        "args": [{"Filtr": [1, 2], "Okno": {"$array": 1, "fill": 7}, "Pole": {"$array": 1, "fill": 7}}, {"$file": "receipt.xml"}],
        "tables": {"T": {"fields": {"NAZWA": "C5"}, "rows": []}}, "select": "T", "questions": [true, true]})");
    // "filtr" finds "Filtr" and replaces its second element, giving [1, 5]. A `$array` written
    // again starts a new form, so the base's fill of 7 is gone from Okno. Pole names just the fill
    // and keeps the base's `$array` of 1, hence 1 + 8 = 9 below.
    const auto file = folder.write("variant.json", R"({
        "base": "common/base.json", "args": {"1": {"filtr": {"2": 5}, "Okno": {"$array": 2}, "Pole": {"fill": 8}}},
        "tables": {"T": [{"NAZWA": "a"}]}, "select": null, "questions": [false]})");
    // Three layers are at work besides the call: this job has the variant as its base, which in
    // turn has common/base.json.
    Trial trial(R"({"base": ")" + file.string() + R"("})", R"({"call": "PODPISZDRUKMAGAZYNU"})");

    const auto args = trial.job()["args"].elements();
    EXPECT_EQ(args[0]["Filtr"].elements()[0].integer(), 1);
    EXPECT_EQ(args[0]["Filtr"].elements()[1].integer(), 5);
    EXPECT_FALSE(args[0]["Okno"]["fill"]);
    EXPECT_EQ(args[0]["Pole"]["$array"].integer() + args[0]["Pole"]["fill"].integer(), 9);
    // receipt.xml exists in the folder of the base that names it and not beside the variant. The
    // path must have been completed when the base was read, as this new value knows nothing of
    // that folder.
    EXPECT_EQ(trial.value(R"({"$file": ")" + args[1]["$file"].string() + R"("})").text().bytes(), "<a>ż</a>");
    // The variant gives rows alone and the base's field list stays, so the text is padded to the
    // five characters of C5.
    EXPECT_EQ(trial.area("T")[NAZWA], "a    ");
    // A null takes back what the base selected.
    EXPECT_EQ(trial.host().areas.SELECT(), 0);
    // An array replaces the base's array as a whole: one answer is left, not two.
    EXPECT_THAT(trial.script().questions, ElementsAre(false));

    // The smallest circle is a file that names itself.
    folder.write("circle.json", R"({"base": "circle.json"})");
    EXPECT_THAT([&] { Job::load(folder / "circle.json"); },
                ThrowsMessage<Error>(testing::StrEq("circle.json: the bases form a circle")));
}

TEST(Job, TellsAChainOfBasesTooLongFromACircle) {
    const TemporaryFolder folder;
    // Writes b1.json to bN.json, each naming the next and the last naming none, and a job in front
    // of them. For 2 bases the chain is job.json, b1.json, b2.json. The files of an earlier call
    // are overwritten, and the job itself does not count as a base.
    const auto chain = [&](int bases) {
        for (int base = 1; base <= bases; ++base) {
            const std::string next = base < bases ? R"({"base": "b)" + std::to_string(base + 1) + R"(.json"})" : "{}";
            folder.write("b" + std::to_string(base) + ".json", next);
        }
        return folder.write("job.json", R"({"base": "b1.json"})");
    };
    EXPECT_NO_THROW(Job::load(chain(16)));
    EXPECT_THAT([&] { Job::load(chain(17)); },
                ThrowsMessage<Error>(HasSubstr("the chain of bases is too long: a job may have at most 16 bases")));

    // b1.json still names b2.json from the chains above, so this closes a circle of two. The way
    // back is spelt "./b1.json", which shows that files are compared and not the texts of their
    // names.
    folder.write("b2.json", R"({"base": "./b1.json"})");
    EXPECT_THAT([&] { Job::load(folder / "b1.json"); },
                ThrowsMessage<Error>(testing::StrEq("b1.json: b2.json: the bases form a circle")));
}

// A JSON text may hold a NUL or a line break, while a C string ends at the first NUL and a mail
// header at its line break. The jobs below put one into each kind of name, and the message gives
// the place where it stands.
TEST(Job, RefusesANameThatANulWouldCutOrAHeaderThatALineBreakWouldEnd) {
    const char* const cut = ": holds a NUL character, which would cut the name short";
    const char* const broken = ": holds a line break, which would end the line";
    const std::vector<std::pair<std::string, std::string>> jobs{
        {R"({"args": [{"$file": "receipt.xml\u0000.jpg"}]})", std::string("args[1].$file") + cut},
        {R"({"logos": {"top": "logo.png\u0000.jpg"}})", std::string("logos.top") + cut},
        {R"({"logos": {"bottom": "a\u0000"}})", std::string("logos.bottom") + cut},
        {R"({"languages": ["angielski\u0000x"]})", std::string("languages[1]") + cut},
        {R"({"select": "KLIENT\u0000x"})", std::string("select") + cut},
        {R"({"select": {"$area": "KLIENT\u0000x"}})", std::string("select.$area") + cut},
        {R"({"args": [{"a": {"$field": "NAZWA_SKR", "of": "KLIENT\u0000x"}}]})", std::string("args[1].a.of") + cut},
        {R"({"failingQueries": ["KLIENT\u0000x"]})", std::string("failingQueries[1]") + cut},
        {R"({"tables": {"T\u0000x": []}})", "the table's name holds a NUL character"},
        {R"({"append": {"KLIENT\u0000x": [{"NAZWA_SKR": "A"}]}})", "the table's name holds a NUL character"},
        // The variables whose texts become the names of files, however they are written.
        {R"({"variables": {"KatalogDanych": "/etc/hostname\u0000"}})", std::string("variables.KatalogDanych") + cut},
        {R"({"variables": {"katalogdanych": {"$text": "/etc/\u0000x/"}}})",
         std::string("variables.katalogdanych") + cut},
        {R"({"variables": {"WymusWydrukDoPlikuPDF": "faktura\u0000.pdf"}})",
         std::string("variables.WymusWydrukDoPlikuPDF") + cut},
    };
    // The name of a table is a key and not a value, so its message has no place of this form. For
    // that reason the messages are looked for within the text and not compared whole.
    for (const auto& [job, message] : jobs) {
        EXPECT_THAT([&job = job] { Trial(R"({"call": "PODPISZDRUKMAGAZYNU"})", job).run(); },
                    ThrowsMessage<Error>(HasSubstr(message)))
            << job;
    }

    // The name of a base is checked as soon as the text is parsed, since the base has to be loaded
    // before anything else can be done.
    EXPECT_THAT([] { Job::parse(R"({"base": "vat_invoice.json\u0000IGNORED"})", "/jobs"); },
                ThrowsMessage<Error>(testing::StrEq(std::string("base") + cut)));
    const std::vector<std::pair<std::string, std::string>> mail{
        {R"({"smtp": {"host": "127.0.0.1\u0000evil.example"}})", std::string("mail.smtp.host") + cut},
        {R"({"smtp": {"host": "h", "caFile": "ca.pem\u0000"}})", std::string("mail.smtp.caFile") + cut},
        {R"({"smtp": {"host": "h", "passwordVariable": "P\u0000Q"}})", std::string("mail.smtp.passwordVariable") + cut},
        {R"({"smtp": {"host": "h", "user": "u\r\nQUIT"}})", std::string("mail.smtp.user") + broken},
        {R"({"name": "Biuro\nBcc: x@y.example"})", std::string("mail.name") + broken},
        {R"({"name": "Biuro\u0000"})", std::string("mail.name") + cut},
        {R"({"address": "a@b.example\r\nBcc: x@y.example"})", std::string("mail.address") + broken},
    };
    for (const auto& [account, message] : mail) {
        EXPECT_THAT(
            [&account = account] {
                // The account is laid over a job that has a valid address, so a case needs to give
                // just the part that is wrong. The checks run on the merged result.
                standin::outputOptions(Job::parse(R"({"mail": {"address": "a@b.example"}})", "/jobs")
                                           .with(Job::parse(R"({"mail": )" + account + "}", "/jobs")));
            },
            ThrowsMessage<Error>(testing::StrEq(message)))
            << account;
    }
}

TEST(Job, GivesNoMoreArgumentsThanTheEntryPointTakes) {
    // A null counts as an argument given: DRUKMAGAZYNU takes none, and [null] is already one too
    // many. The message gives both counts, which tells a surplus of one from a surplus of five.
    const std::vector<std::pair<std::string, std::string>> refused{
        {R"({"call": "USUNDZIWNEZNAKI", "args": ["a", 2, 3, 4, 5, 6]})",
         "USUNDZIWNEZNAKI takes 1 argument; the job gives 6"},
        {R"({"call": "DRUKMAGAZYNU", "args": [null]})", "DRUKMAGAZYNU takes 0 arguments; the job gives 1"},
        {R"({"call": "POJEMNOSCPOJAZDU", "args": ["PK 1", 2, 3]})",
         "POJEMNOSCPOJAZDU takes 2 arguments; the job gives 3"},
        {R"({"call": "DRUKUJMZAMOWIENIE", "args": [2026, "ZO ", 3, 1, 1]})",
         "DRUKUJMZAMOWIENIE takes 4 arguments; the job gives 5"},
    };
    for (const auto& [job, message] : refused) {
        EXPECT_THAT([&job = job] { Trial(job).run(); }, ThrowsMessage<Error>(testing::StrEq(message))) << job;
    }
    // Fewer take their defaults; a hook takes anything; and a second value of the capacity is ignored.
    EXPECT_EQ(Trial(R"({"call": "SWWTOWARU", "args": ["A", "1"]})").run(), Value(Text()));
    EXPECT_NO_THROW(Trial(R"({"call": "PODPISZDRUKMAGAZYNU", "args": [1, 2, 3, 4, 5, 6, 7]})").run());
    EXPECT_EQ(Trial(R"({"call": "POJEMNOSCPOJAZDU", "args": ["?", 2]})").run(), Value(Text()));
}

/// Those that read their values by position themselves, one of each kind, refuse one value too many.
TEST(Job, CountsTheValuesOfThoseThatReadThemByPosition) {
    // `given` is the number of arguments that the job will pass, more than the entry point takes,
    // and has to agree with the count at the end of `message`.
    struct Case {
        const char* call;
        int given;
        const char* message;
    };
    const std::vector<Case> cases{
        {"DRUKUJMFIRMA", 14, "DRUKUJMFIRMA takes 13 arguments; the job gives 14"},
        {"DRUKUJMWYSTAWCA", 9, "DRUKUJMWYSTAWCA takes 8 arguments; the job gives 9"},
        {"DRUKUJMKONTRAHENTRR", 12, "DRUKUJMKONTRAHENTRR takes 11 arguments; the job gives 12"},
        {"DRUKUJFIRMEK", 11, "DRUKUJFIRMEK takes 10 arguments; the job gives 11"},
        {"DRUKUJSTOPKA", 8, "DRUKUJSTOPKA takes 7 arguments; the job gives 8"},
        {"DRUKILINIA", 7, "DRUKILINIA takes 6 arguments; the job gives 7"},
        {"DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY", 5,
         "DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY takes 4 arguments; the job gives 5"},
        {"STWORZNAZWEFAKTURYMAIL", 8, "STWORZNAZWEFAKTURYMAIL takes 7 arguments; the job gives 8"},
        {"STWORZNAZWEFAKTURYPLIK", 6, "STWORZNAZWEFAKTURYPLIK takes 4 arguments; the job gives 6"},
        {"DRUKFAKTURAUSTALNAZWEODBIORCY", 3, "DRUKFAKTURAUSTALNAZWEODBIORCY takes 2 arguments; the job gives 3"},
        {"DRUKSLOWNIE", 4, "DRUKSLOWNIE takes 3 arguments; the job gives 4"},
        {"DRUKUJMFAKTURETERAZSAMAFAKTURA", 11, "DRUKUJMFAKTURETERAZSAMAFAKTURA takes 10 arguments; the job gives 11"},
        {"DRUKARKAIGLOWAFAKTURA", 7, "DRUKARKAIGLOWAFAKTURA takes 6 arguments; the job gives 7"},
        {"DRUKUJFAKTURWIELETERAZ", 7, "DRUKUJFAKTURWIELETERAZ takes 6 arguments; the job gives 7"},
        {"DRUKUJABONAMENTFAKTURY", 5, "DRUKUJABONAMENTFAKTURY takes 4 arguments; the job gives 5"},
        {"PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY", 3,
         "PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY takes 2 arguments; the job gives 3"},
        {"DRUKUJKPIRNAGLOWEKV3", 8, "DRUKUJKPIRNAGLOWEKV3 takes 7 arguments; the job gives 8"},
        {"DRUKUJKPIRPODSUMOWANIEMALEV3", 6, "DRUKUJKPIRPODSUMOWANIEMALEV3 takes 5 arguments; the job gives 6"},
        {"DRUKUJSUMYKOMPAKTOWE", 7, "DRUKUJSUMYKOMPAKTOWE takes 6 arguments; the job gives 7"},
        {"DRUKUJRYCZALTSUMA", 7, "DRUKUJRYCZALTSUMA takes 6 arguments; the job gives 7"},
    };
    for (const auto& [call, given, message] : cases) {
        // The first null is written before the loop, which therefore starts at 1: a `given` of 3
        // yields "null, null, null". Nulls are enough, because the count is refused before a value
        // could matter.
        std::string args = "null";
        for (int more = 1; more < given; ++more) args += ", null";
        const std::string job = std::string(R"({"call": ")") + call + R"(", "args": [)" + args + "]}";
        EXPECT_THAT([&job = job] { Trial(job).run(); }, ThrowsMessage<Error>(testing::StrEq(message))) << call;
    }
    // Its fourth value, a logical, changes nothing of the line.
    Trial flagged(R"({"call": "DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY", "args": [2000, "Nr:", "7", true]})");
    EXPECT_EQ(flagged.run(), Value(1950));
}

TEST(Job, WrapsABlockInAPrintRunWithFreshArgumentsInEachPass) {
    Trial trial(
        R"({"call": "DRUKUJSTOPKA", "page": "landscape", "args": [null, [0, 1000], 900, 40, "Stopka", 0, 50]})");
    // The result is that of the block itself, although it ran twice, once to count the pages and
    // once to print.
    EXPECT_EQ(trial.run(), Value(50));
    // The order matters: the counting pass comes first. Each pass gets the arguments anew, so that
    // what the block changes in its array during the count is not carried over into the printing.
    EXPECT_THAT(trial.printerLog().passes, ElementsAre(PrintMode::CountForPrinter, PrintMode::Printer));
    EXPECT_EQ(trial.page().box("Stopka").bottom, 1000);
    EXPECT_EQ(trial.page().sheet().size, (Size{2970, 2100}));
}

TEST(Job, SendsMessagesToAClass) {
    // "send" is a list of messages, each a name followed by its arguments. The first creates the
    // object, a name ending in "=" assigns, and the value of the last message is the result of the
    // run.
    Trial trial(R"({"call": "IGLOWATABELATRESC", "send": [["new"], ["nSegreguj=", 7], ["nSegreguj"]]})");
    EXPECT_EQ(trial.run(), Value(7));
}

TEST(Job, GivesNoMoreArgumentsThanAMethodTakes) {
    // The entries are the messages without the outer brackets, which the loop adds. Most begin
    // with "new", which is send[1], so that the refused message is send[2]. Reading nSegreguj
    // takes no argument, as assigning to it is a message of its own with "=" in its name.
    const std::vector<std::pair<std::string, std::string>> refused{
        {R"(["new", 1, 2])", "send[1]: IGLOWATABELATRESC:new takes 1 argument; the job gives 2"},
        // These three read their values by position themselves.
        {R"(["new"], ["PodliczSumy", false, null, null, [], [], 1, false, "PL", 9])",
         "send[2]: IGLOWATABELATRESC:PodliczSumy takes 8 arguments; the job gives 9"},
        {R"(["new"], ["StworzUwagiNaPodstawieSum", false, "PLN", 1, 0, false, "", "", "", "", "", "", 12])",
         "send[2]: IGLOWATABELATRESC:StworzUwagiNaPodstawieSum takes 11 arguments; the job gives 12"},
        {R"(["INITCLASS", 1])", "send[1]: IGLOWATABELATRESC:INITCLASS takes 0 arguments; the job gives 1"},
        {R"(["new"], ["NrKolumny", "Nazwa", 2])",
         "send[2]: IGLOWATABELATRESC:NrKolumny takes 1 argument; the job gives 2"},
        {R"(["new"], ["TabelaNastepnyWiersz", 1])",
         "send[2]: IGLOWATABELATRESC:TabelaNastepnyWiersz takes 0 arguments; the job gives 1"},
        {R"(["new"], ["Init", 2, 3])", "send[2]: IGLOWATABELATRESC:Init takes 1 argument; the job gives 2"},
        {R"(["new"], ["nSegreguj", 7])", "send[2]: IGLOWATABELATRESC:nSegreguj takes 0 arguments; the job gives 1"},
    };
    for (const auto& [send, message] : refused) {
        const std::string job = R"({"call": "IGLOWATABELATRESC", "send": [)" + send + "]}";
        EXPECT_THAT([&job = job] { Trial(job).run(); }, ThrowsMessage<Error>(testing::StrEq(message))) << send;
    }
    // A second class shows that the counting is not a matter of the one above.
    EXPECT_THAT(
        [] { Trial(R"({"call": "TRESCFAKTURY", "send": [["new"], ["Stworz", false, false, "", "", 1]]})").run(); },
        ThrowsMessage<Error>(testing::StrEq("send[2]: TRESCFAKTURY:Stworz takes 4 arguments; the job gives 5")));
    // As many as it takes, or fewer, which take their defaults.
    const char* const exact =
        R"({"call": "IGLOWATABELATRESC", "send": [["new", 2], ["Init"], ["nSegreguj=", 3], ["nSegreguj"]]})";
    // The four messages run in turn on one object, and the last reads back the 3 that the third
    // assigned.
    EXPECT_EQ(Trial(exact).run(), Value(3));
    EXPECT_NO_THROW(Trial(R"({"call": "IGLOWATABELATRESC", "send": [["new"], ["NaglowekTabeliDodaj", "Kwota", 1, true],
        ["PodliczSumy", false, null, null, null, null, 1, false, "PL"], ["nSegreguj"]]})")
                        .run());
}

TEST(Job, ReadsTheMailAccount) {
    // The variable has to exist before the options are made: a password variable that is not set
    // is refused.
    setenv("P", "sezam", 1);
    const auto options = standin::outputOptions(Job::parse(R"({"mail": {"address": "a@b.example", "outcomes": ["Blad"],
        "smtp": {"host": "h", "security": "tls", "caFile": "ca.pem", "user": "u", "passwordVariable": "P",
                 "timeoutSeconds": 5}}})",
                                                           "/jobs"));
    // `std::get` throws if the delivery is of another kind, so a job read wrongly fails here. The
    // reference stays good because `options` outlives it.
    const auto& server = std::get<standin::SmtpServer>(options.mailAccount.value().delivery);
    EXPECT_EQ(server.security, standin::SmtpSecurity::Tls);
    EXPECT_EQ(server.timeout, std::chrono::seconds(5));
    // The certificate file is sought in the folder passed to `Job::parse`, here "/jobs", which
    // need not exist for this.
    EXPECT_EQ(server.caFile, "/jobs/ca.pem");
    // Three fields are checked in one comparison, "h", "u" and "P". The options carry the name of
    // the variable, not the password it holds.
    EXPECT_EQ(server.host + server.user + server.passwordVariable, "huP");
    EXPECT_THAT(options.mailOutcomes, ElementsAre(SENDMAILREZULTATWYSYLKI::Blad));

    const auto patient =
        standin::outputOptions(Job::parse(R"({"mail": {"address": "a@b.example", "smtp": {"host": "h"}}})", "/jobs"));
    // Without "timeoutSeconds" the server gets 30 seconds.
    EXPECT_EQ(std::get<standin::SmtpServer>(patient.mailAccount.value().delivery).timeout, std::chrono::seconds(30));
    // The environment belongs to the whole process, so a variable left behind would be visible to
    // the tests that follow.
    unsetenv("P");
}

// Each invoice would otherwise fail in turn, for the same reason.
TEST(Job, RefusesAMailServerThatCannotWork) {
    setenv("SELVANE_TEST_PASSWORD", "sezam", 1);
    // Whoever starts the tests might have set it, and the case that expects it to be missing would
    // then fail.
    unsetenv("SELVANE_TEST_UNSET");
    // Takes the inside of the "smtp" object as a text and puts it into an account that is
    // otherwise complete, so that any refusal comes from that part.
    const auto account = [](const std::string& smtp) {
        return standin::outputOptions(
            Job::parse(R"({"mail": {"address": "a@b.example", "smtp": {)" + smtp + "}}}", "/jobs"));
    };
    // The host is a bare name or address: a port, a path or a blank makes it unusable, and so does
    // an empty label as in "smtp..example.org". The last three cases have a good host and fail on
    // the login, for which the user, the variable and its value must all be there.
    const std::vector<std::pair<std::string, std::string>> refused{
        {R"("host": "example.org/x y")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "smtp..example.org")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "::1::2")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "smtp.example.org:25")", "mail.smtp.host: cannot be the address of a server"},
        // Brackets hold an IPv6 address, and a name's labels neither begin nor end with a hyphen.
        {R"("host": "[127.0.0.1]")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "[smtp.example.org]")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "-smtp.example.org")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "smtp-.example.org")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "smtp.example-")", "mail.smtp.host: cannot be the address of a server"},
        {R"("host": "h", "security": "none", "user": "u", "passwordVariable": "SELVANE_TEST_PASSWORD")",
         "mail.smtp.user: a password is sent only over TLS, and \"security\" is \"none\""},
        {R"("host": "h", "user": "u", "passwordVariable": "SELVANE_TEST_UNSET")",
         "mail.smtp.passwordVariable: the environment variable SELVANE_TEST_UNSET is not set"},
        {R"("host": "h", "user": "u")", "mail.smtp: a \"user\" needs the \"passwordVariable\" that holds the password"},
    };
    for (const auto& [smtp, message] : refused) {
        // The lambda stands in parentheses of its own because the comma in its capture list would
        // otherwise split the macro's arguments.
        EXPECT_THAT(([&, &smtp = smtp] { account(smtp); }), ThrowsMessage<Error>(testing::StrEq(message))) << smtp;
    }
    // An IPv6 address is taken with brackets or without, and a name may end in a dot, hold letters
    // beyond ASCII or an underscore, or have a hyphen inside a label.
    for (const char* host :
         {"::1", "[::1]", "127.0.0.1", "smtp.example.org.", "poczta.żółw.pl", "mail_relay", "smtp-1.example.org"}) {
        EXPECT_NO_THROW(account(R"("host": ")" + std::string(host) + "\"")) << host;
    }
    // "security" is left out here and the password is accepted, so the default is not "none".
    EXPECT_NO_THROW(account(R"("host": "h", "user": "u", "passwordVariable": "SELVANE_TEST_PASSWORD")"));
    unsetenv("SELVANE_TEST_PASSWORD");
}

TEST(Job, NamesEachMistake) {
    // The expected text may be any part of the message, often just the name that the message has
    // to mention. Where the parser gives a column, it is that of the character at which it
    // stopped: in {"args": [1,]} the closing bracket is the 13th, and for 1e400 the column is that
    // of its last digit.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"arg": []})", "arg: unknown key"},
        {R"({"args": [1,]})", "line 1, column 13"},
        {R"({"args": [1e999]})", "1e999"},
        {R"({"args": )" + std::string(5000, '[') + std::string(5000, ']') + "}", "nested too deeply"},
        {R"({"args": {"a": 1}})", "args: expected an array"},
        {R"({"args": ["2026-02-30"]})", "args[1]: there is no day 2026-02-30"},
        {R"({"args": [1, {"a": "€"}]})", "args[2].a: "},
        {R"({"args": [{"$aera": "KLIENT"}]})", "args[1].$aera: unknown form"},
        {R"({"args": [{"$array": 2, "3": 1}]})", "args[1].3: not a position"},
        {R"({"args": [{"$array": 2, "1": 1, "01": 2}]})", "args[1]: position 1 is given twice, as 01 and 1"},
        {"{\"args\": [1,\n 1e400]}", "args[2]: parse error at line 2, column 6: number overflow parsing '1e400'"},
        {R"({"args": [{"a": -1e400}]})",
         "args[1].a: parse error at line 1, column 22: number overflow parsing '-1e400'"},
        {R"({"args": [{"$file": "none.xml"}]})", "none.xml"},
        {R"({"select": "NOSUCH"})", "NOSUCH"},
        {R"({"mail": {"address": "a@b.example", "smtp": {"host": "h", "timeoutSeconds": 0}}})",
         "mail.smtp.timeoutSeconds: expected 1 to 3600 seconds"},
        {R"({"select": {"$area": "KLIENT", "where": {"NOSUCH": 1}}})", "NOSUCH"},
        {R"({"select": {"$area": "KLIENT", "where": {"RABAT": "1"}}})", "select.where.RABAT: expected a number"},
        {R"({"select": {"$area": "KLIENT", "record": 999}})", "select.record: KLIENT has no record 999"},
        {R"({"append": {"KLIENT": [{"NOSUCH": 1}]}})", "NOSUCH"},
        {R"({"failingQueries": ["NOSUCH"]})", "failingQueries[1]: unknown table"},
        {R"({"variables": {"FormatFaktury": 1}})", "variables.FormatFaktury: unknown variable"},
        {R"({"settings": {"NOSUCH": 1}})", "NOSUCH"},
        {R"({"company": {"NOSUCH": 1}})", "NOSUCH"},
        {R"({"dialogs": [{"cancel": 1}]})", "dialogs[1].cancel: expected true or false"},
        {R"({"printer": {"orientation": "wide"}})", "expected one of portrait, landscape"},
        {R"({"call": "NOSUCH"})", "NOSUCH"},
        {R"({"call": null})", "no \"call\""},
    };
    for (const auto& [job, message] : cases) {
        // Each job is laid over one that has a valid call, so the mistake is the sole reason to
        // fail. The last entry needs this too: its null takes the call of the lower job away.
        EXPECT_THAT([&job = job] { Trial(R"({"call": "PODPISZDRUKMAGAZYNU"})", job).run(); },
                    ThrowsMessage<Error>(HasSubstr(message)))
            << job.substr(0, 80);
    }
    // This message is compared whole, which the loop above does not do.
    EXPECT_THAT([] { Trial(R"({"call": "PODPISZDRUKMAGAZYNU"})", R"({"company": 5})").run(); },
                ThrowsMessage<Error>(testing::StrEq("company: expected an object")));
}

/// The parser keeps the last value of a key given twice, so that the first would be dropped without a word; and the
/// host's names are case-blind, so that two spellings of one would leave one of them unread.
TEST(Job, RefusesAKeyGivenTwiceWhereItIsGivenAgain) {
    // The second of the two keys is the one named, with its full path through objects and arrays,
    // and they need not be neighbours. Spellings that differ in case clash where the key is a name
    // of the host, as a table, a field or a variable, and the message then quotes both.
    const std::vector<std::pair<std::string, std::string>> refused{
        {R"({"call": "DRUKSLOWNIE", "call": "USUNDZIWNEZNAKI"})", "call: the key is given twice"},
        {R"({"mail": {"smtp": {"host": "a", "user": "u", "host": "b"}}})", "mail.smtp.host: the key is given twice"},
        {R"({"args": [1, {"a": 1, "a": 1}]})", "args[2].a: the key is given twice"},
        {R"({"args": [[], [1, [2, {"$date": "", "$date": ""}]]]})", "args[2][2][2].$date: the key is given twice"},
        {R"({"tables": {"T": [{"NUMER": 1}, {"NUMER": 2, "SYMBOL": "FA", "NUMER": 3}]}})",
         "tables.T[2].NUMER: the key is given twice"},
        {R"({"select": {"$area": "OBROTYD", "record": {"NUMER": 2, "numer": 1}}})",
         "select.record.numer: the key is given twice (NUMER and numer are one name)"},
        {R"({"tables": {"KLIENT": [], "klient": []}})",
         "tables.klient: the key is given twice (KLIENT and klient are one name)"},
        {R"({"select": {"$area": "KLIENT", "where": {"ZAZNACZONY": false, "zaznaczony": true}}})",
         "select.where.zaznaczony: the key is given twice (ZAZNACZONY and zaznaczony are one name)"},
        {R"({"variables": {"DrukarkaDate": true, "drukarkadate": false}})",
         "variables.drukarkadate: the key is given twice (DrukarkaDate and drukarkadate are one name)"},
    };
    // Parsing alone has to refuse these; no host is set up and nothing is called.
    for (const auto& [job, message] : refused) {
        EXPECT_THAT([&job = job] { Job::parse(job, "/jobs"); }, ThrowsMessage<Error>(testing::StrEq(message))) << job;
    }
    // One key in two objects is no key given twice, and a file names itself before the place.
    EXPECT_NO_THROW(Job::parse(R"({"args": [{"a": 1, "b": {"a": 2}}, {"a": 3, "b": {"A": 4}}]})", "/jobs"));
    const TemporaryFolder folder;
    folder.write("base.json", R"({"select": {"$area": "OBROTYD", "record": {"NUMER": 1}}})");
    // The clash is between the two spellings in this file. The NUMER of the base is no part of it,
    // since a key that overrides one of a base is not given twice.
    const auto job =
        folder.write("job.json", R"({"base": "base.json", "select": {"record": {"Numer": 2, "NUMER": 3}}})");
    EXPECT_THAT([&] { Job::load(job); },
                ThrowsMessage<Error>(testing::StrEq(
                    "job.json: select.record.NUMER: the key is given twice (Numer and NUMER are one name)")));
    // Positions of a base's array likewise, which "1" and "01" name alike.
    folder.write("arguments.json", R"({"call": "DRUKSLOWNIE", "args": [1, [2, 3]]})");
    // The object under "args" changes positions of the base's array, and the inner one those of
    // [2, 3]. Both keys mean its first element, so neither value could be preferred. The message
    // gives them as 01 and 1, although 1 is written first.
    const auto positions =
        folder.write("positions.json", R"({"base": "arguments.json", "args": {"2": {"1": 4, "01": 5}}})");
    EXPECT_THAT([&] { Job::load(positions); },
                ThrowsMessage<Error>(testing::StrEq("positions.json: args.2: position 1 is given twice, as 01 and 1")));
}

}  // namespace
}  // namespace selvane::test

/*
 * Checks four printed letters, the offset statement, the balance confirmation, the interest note
 * and the payment demand, and the mails of the last two. A test sets up a Trial from a sample job
 * or from templates, appends records or passes rows as arguments, and reads back pages, printer
 * log and mails. The note and the demand differ in row layout and argument order, which oneRow,
 * print and mail hide, so one loop can cover both. For sweeps, expectEveryRowOnce takes a callback
 * that prints the given rows and adds its own checks.
 */
#include <gmock/gmock.h>

#include "support/sweep.h"

namespace selvane::test {
namespace {

using namespace testing;

// Ten days before 31-03-2026, the date the letters print, so an item due on this day is 10 days
// late.
const Date day(2026, 3, 21);
const char* const note = "DRUKUJROZLICZENIEODSETKI";
const char* const demand = "DRUKUJROZLICZENIEWEZWANIE";

// Heights count upwards from the lower edge of the field, so a negative bottom means a text that
// hangs below it.
void expectAllOnField(const Trial& trial) {
    for (const Page& page : trial.pages()) {
        for (const TextItem& item : page.items()) EXPECT_GE(item.field.bottom, 0) << item.text;
    }
}

// Side 0 goes to the receivables table and side 1 to the liabilities; another side, such as 2, is
// printed in neither.
std::vector<Condition> offsetItem(int side, const Text& number, double value, int offset = 1) {
    return {NUMER.is(offset), TYP.as<int>().is(side), NUMER_DOK.is(number), WARTOSC_D.is(value)};
}

const char* const noItems = R"({"tables": {"KompensP": []}})";

// Amounts are compared in grosze, so 75'00 is 75,00. The settled 30 is taken from 100 and the
// negative DO_ROZL of -5 adds to it: 100 - 30 + 5 = 75.
TEST(Offset, SumsWhatRemainsOnEachSide) {
    Trial trial(demoJob("settlements/offset"));
    trial.append(table::KompensP,
                 {NUMER.is(1), NUMER_DOK.is("FA 9"), WARTOSC_D.is(100), ROZLICZ.is(30), DO_ROZL.is(-5)});
    trial.append(table::KompensP, offsetItem(2, "neither", 7));
    trial.append(table::KompensP, offsetItem(0, "another", 7, 2));
    trial.run();

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Kompensata 1/2026 z dnia 02-03-2026 o wartości 1 845,00"));
    EXPECT_THAT(page.amounts("FA 9"), ElementsAre(100'00, 30'00, 75'00));
    EXPECT_THAT(page.line("Pozostało:"), ElementsAre("Pozostało:4 610,01", "Pozostało:0,00"));
    EXPECT_FALSE(page.has("neither") || page.has("another"));
}

TEST(Offset, WithoutItemsHasNoTablesAndAnUnknownOneIsNotPrinted) {
    Trial empty(demoJob("settlements/offset"), noItems);
    empty.run();
    EXPECT_EQ(empty.page().count("Pozostało:0,00"), 2);
    EXPECT_FALSE(empty.page().has("Należności"));

    Trial unknown(demoJob("settlements/offset"), R"({"args": [99]})");
    unknown.run();
    EXPECT_THAT(unknown.printerLog().dialogs, IsEmpty());
    EXPECT_THAT(unknown.refusals(), IsEmpty());
    expectHostAtRest(unknown);
}

TEST(Offset, EachSideBreaksOnItsOwn) {
    for (const int side : {0, 1}) {
        const auto add = [side](Trial& trial, const SweepRow& row) {
            trial.append(table::KompensP, offsetItem(side, row.text, row.amount));
        };
        const auto run = [side](Trial& trial, const std::vector<SweepRow>& rows) {
            // The other side holds a single row worth 0, so its heading must not come back on the
            // pages that the long side fills.
            trial.append(table::KompensP, offsetItem(1 - side, "short", 0));
            trial.run();
            EXPECT_THAT(trial.texts(), Contains(side == 0 ? "Zobowiązania" : "Należności").Times(1));
            Grosze total = 0;
            for (const SweepRow& row : rows) total += grosze(row.amount);
            // The line has one text for each side, in the order 0, 1; the last page must give the
            // sum of the whole side, not of its own rows.
            const std::string remaining = trial.page(-1).line("Pozostało:").at(static_cast<std::size_t>(side));
            EXPECT_EQ(parseGrosze(remaining.substr(remaining.find(':') + 1)), total);
            EXPECT_GT(trial.page(-1).box("Pozostało:").top, 200);
            expectAllOnField(trial);
        };
        expectEveryRowOnce({demoJob("settlements/offset"), noItems, add, "", 0, 0, run});
    }
}

TEST(BalanceConfirmation, EveryPageNamesTheDayOfTheBalance) {
    // Set once a run puts the signature on a page of its own; without the check at the end, the
    // sweep could pass without meeting that case.
    bool signedApart = false;
    const auto run = [&](Trial& trial, const std::vector<SweepRow>& rows) {
        const Value window = trial.value(
            R"({"oKontrahent": {"PobierzDana": "DEKARZ"}, "oData": {"PobierzDana": "2025-12-31"}, "oSaldo": {"aArray": []}})");
        for (const SweepRow& row : rows) {
            Input(window, "")["oSaldo"]["aArray"].value().array().push_back(
                Value::arrayOf({row.text, day, row.amount}));
        }
        trial.call("DRUKUJROZLICZENIEPOTWIERDZENIESALDA", {window});

        for (const Page& page : trial.pages()) {
            EXPECT_TRUE(page.has("Potwierdzenie salda na dzień 31-12-2025") &&
                        page.has("Usługi Dekarskie Grzegorz Ślęzak"));
        }
        // The signature moves to a new page exactly when the total's bottom less 15 is below 400.
        // At 410 it moves (395), at 415 it stays (400). After a move the total is on the page
        // before the last, hence -2.
        const bool apart = !trial.page(-1).has("Ogółem saldo");
        EXPECT_EQ(apart, trial.page(apart ? -2 : -1).box("Ogółem saldo").bottom - 15 < 400);
        EXPECT_TRUE(trial.page(-1).has("Anna Jaworska"));
        signedApart = signedApart || apart;
    };
    expectEveryRowOnce({.totalLabel = "Ogółem saldo", .longText = 0, .run = run});
    EXPECT_TRUE(signedApart);
}

TEST(BalanceConfirmation, NeedsAContractor) {
    Trial trial(demoJob("settlements/balance_confirmation"),
                R"({"args": {"1": {"oKontrahent": {"PobierzDana": "  "}}}})");
    trial.run();
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
}

// The note prints seven of the ten cells: not the third, the fourth or the last, which with 0
// keeps the row off the page.
Value period(const Text& document, double interest, int shown = 1) {
    return Value::arrayOf({document, day, 0, Date(), 200, day, day, 11.5, interest, shown});
}

Value unpaid(const Text& document, double amount, double paid = 0, const Text& currency = "") {
    return Value::arrayOf({document, day - 14, day, amount, paid, currency});
}

Value print(Trial& trial, const char* letter, Value::Array rows) {
    return trial.call(letter, {"BUDREX", Value::arrayOf(std::move(rows))});
}

Value oneRow(const char* letter, const Text& document, double amount) {
    return letter == note ? period(document, amount) : unpaid(document, amount);
}

// The mailing flag is the third argument of the note but the fourth of the demand, whose third
// turns on the currency column.
Value mail(Trial& trial, const char* letter, Value::Array rows, const Text& to = "BUDREX") {
    const Value all = Value::arrayOf(std::move(rows));
    return letter == note ? trial.call(letter, {to, all, true}) : trial.call(letter, {to, all, {}, true});
}

// The members are pasted in as raw JSON, so they must come with their quotes and commas.
std::string withTemplates(const std::string& members) {
    return R"({"company": {"letters": {)" + members + "}}}";
}

// Only A and B count: 10 + 2.5 = 12.50. The total row is known by its label even with blanks
// around it, and the hidden one adds nothing.
TEST(InterestNote, SumsTheShownRowsThatAreNoTotals) {
    Trial trial(withTemplates(R"("RNTytul": "Nota na %kwota%", "RPodpis": "za $KWOTA$")"));
    print(trial, note, {period("A", 10), period("hidden", 500, 0), period(" R A Z E M ", 10), period("B", 2.5)});

    const Page page = trial.page();
    EXPECT_THAT(page.line("A"), ElementsAre("A", "21-03-2026", "200,00", "21-03-2026", "21-03-2026", "11.50", "10,00"));
    EXPECT_THAT(page.line("R A Z E M"), ElementsAre("R A Z E M", "10,00"));
    EXPECT_THAT(page.columnRules(page.box("R A Z E M").bottom + 20), ElementsAre(0, 1900, 2100));
    EXPECT_THAT(page.columnRules(page.box("B").bottom + 20), SizeIs(10));
    EXPECT_EQ(page.after("Suma do zapłaty:"), "12,50");
    EXPECT_TRUE(page.has("Nota na 12,50") && page.has("za 12,50"));
    EXPECT_FALSE(page.has("hidden"));
}

// An empty list prints no table. A list whose rows are all hidden prints the captions but no sum,
// so the two conditions are separate.
TEST(InterestNote, WithoutShownRowsHasNoSum) {
    Trial trial;
    print(trial, note, {});
    print(trial, note, {period("hidden", 5, 0)});
    EXPECT_FALSE(trial.page(1).has("Odsetki"));
    EXPECT_TRUE(trial.page(2).has("Odsetki"));
    EXPECT_THAT(trial.texts(), AllOf(Not(Contains("Suma do zapłaty:")), Contains("pieczątka i podpis").Times(2)));
}

TEST(InterestNote, ARowAfterATotalNeedsMoreRoom) {
    for (const auto& [label, step] : {std::pair{"A", 40.0}, {"R A Z E M", 45.0}}) {
        Trial trial;
        print(trial, note, Value::Array(150, period(label, 1)));
        // Rows are 40 high, or 45 after a total, and the lowest text on the page must end between
        // six and seven rows up: 240 to 280, or 270 to 315.
        EXPECT_THAT(trial.page(2).box(label, -1).bottom, AllOf(Le(7 * step), Gt(6 * step)));
    }
}

/// The closing text and the signature come once, after the total, and all of it lies on the field.
void expectClosedLast(const Trial& trial, const std::string& totalLabel) {
    const Strings texts = trial.texts();
    // Gives the index in printing order; a text that is missing would get the index past the end,
    // so its count is checked first.
    const auto place = [&](const std::string& start) {
        EXPECT_THAT(texts, Contains(StartsWith(start)).Times(1));
        return std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(start); }) -
               texts.begin();
    };
    EXPECT_LT(place(totalLabel), place("Koniec"));
    EXPECT_LT(place("Koniec"), place("pieczątka i podpis"));
    expectAllOnField(trial);
}

TEST(Reminders, PrintEveryRowOnceAndCloseAfterTheTotal) {
    // A closing text of one line would fit under the rows of every page.
    const std::string job = withTemplates(R"("RNStopka": "Koniec", "RWStopka": "Koniec")");
    for (const auto& sample : {std::pair{note, "Suma do zapłaty:"}, {demand, "Razem do zapłaty:"}}) {
        const auto run = [&](Trial& trial, const std::vector<SweepRow>& rows) {
            Value::Array all;
            for (const SweepRow& row : rows) all.push_back(oneRow(sample.first, row.text, row.amount));
            // The list ends with a row that is not counted, so the letter cannot take the last
            // element for the last printed row when it places the total.
            all.push_back(sample.first == note ? period("hidden", 9, 0) : unpaid("R A Z E M", 9));
            print(trial, sample.first, all);
            if (!rows.empty()) expectClosedLast(trial, sample.second);
        };
        expectEveryRowOnce({.job = job, .totalLabel = sample.second, .longText = 250, .run = run});
    }
}

TEST(Reminders, EndWhateverTheLengthOfTheTemplates) {
    // Builds a quoted JSON string of that many x lines and one final y, so 39 makes 40 lines. The
    // doubled backslashes leave the escapes for the JSON parser to turn into line breaks.
    const auto lines = [](int count) {
        return '"' + Text("x\\r\\n").repeated(static_cast<std::size_t>(count)).utf8() + "y\"";
    };
    for (const char* letter : {note, demand}) {
        Trial tallTitle(withTemplates("\"RNTytul\": " + lines(39) + ", \"RWTytul\": " + lines(39)));
        print(tallTitle, letter, {oneRow(letter, "A", 1), oneRow(letter, "B", 2)});
        EXPECT_THAT(tallTitle.texts(), IsSupersetOf({"A", "B", "3,00", "pieczątka i podpis"}));

        Trial longClosing(withTemplates("\"RNStopka\": " + lines(90) + ", \"RWStopka\": " + lines(90)));
        print(longClosing, letter, {oneRow(letter, "A", 1)});
        EXPECT_THAT(longClosing.texts(), Contains("x").Times(90));
        expectAllOnField(longClosing);
    }
}

TEST(Reminders, WriteTheSenderAsTheCompanyRecordHasIt) {
    Trial trial;
    trial.update(table::FIRMA, {}, {MIEJSCOWOS.is("Wólka"), ULICA.is(""), NRLOKALU.is("2"), KONTO.is("11 22")});
    print(trial, note, {});
    print(trial, demand, {});
    EXPECT_THAT(trial.page(1).texts(), IsSupersetOf({"Wólka, 31-03-2026", "Wólka 14/2,  62-800 Kalisz",
                                                     "NIP PL 618-904-41-78", "Konto 11 22"}));
    EXPECT_TRUE(trial.page(2).has("Konto"));
    EXPECT_FALSE(trial.page(2).contains("Bank "));

    // Without an account its sentence is dropped, and the texts on both sides of it must join with
    // one blank.
    trial.update(table::FIRMA, {}, {KONTO.is("")});
    print(trial, demand, {});
    EXPECT_FALSE(trial.page(3).contains("Konto"));
    EXPECT_TRUE(trial.page(3).contains("niniejszego wezwania Uchybienie"));
}

TEST(PaymentDemand, SkipsTotalRowsWhereverTheyStand) {
    Trial trial;
    // (100 - 40) + 5 = 65; the total rows are skipped at the start, in the middle and with
    // trailing blanks.
    print(trial, demand, {unpaid("R A Z E M", 999), unpaid("A", 100, 40), unpaid("R A Z E M  ", 999), unpaid("B", 5)});
    const Page page = trial.page();
    EXPECT_THAT(page.line("A"), ElementsAre("A", "07-03-2026", "21-03-2026", "100,00", "40,00", "60,00"));
    EXPECT_DOUBLE_EQ(page.box("A").right, 850);
    EXPECT_THAT(page.line("Razem do zapłaty:"), ElementsAre(_, "65,00"));
    EXPECT_FALSE(page.has("R A Z E M") || page.has("Waluta"));
}

TEST(PaymentDemand, TotalsEachCurrencyInOrderOfAppearance) {
    Trial trial(withTemplates(R"("RWNaglowek": "Kwota: %kwota%")"));
    // EUR comes to 400 - 0.5 = 399.50. B and D name no currency and make 10,00, printed as PLN but
    // kept apart from C, which names PLN.
    const Value rows =
        Value::arrayOf({unpaid("A", 400, 0.5, "EUR"), unpaid("B", 7), unpaid("C", 1, 0, "PLN"), unpaid("D", 3)});
    trial.call(demand, {"BUDREX", rows, true});

    const Page page = trial.page();
    EXPECT_TRUE(page.has("Kwota: 399,50 EUR, 10,00 PLN, 1,00 PLN"));
    // The currency column takes its room from the first one, which ends at 350 instead of 850.
    EXPECT_DOUBLE_EQ(page.box("A").right, 350);
    EXPECT_EQ(page.line("B").back(), "7,00");
    EXPECT_THAT(page.line("Razem do zapłaty:"), ElementsAre(_, "399,50", "EUR"));
    EXPECT_EQ(page.after("10,00"), "PLN");
    EXPECT_DOUBLE_EQ(page.box("10,00").left, 1600);
}

TEST(PaymentDemand, LaterPagesRepeatOnlyTheTitleAndTheCaptions) {
    Trial trial;
    Value::Array rows;
    for (int i = 1; i <= 40; ++i) rows.push_back(unpaid("D" + STRTRIM(i), 1));
    print(trial, demand, rows);
    ASSERT_THAT(trial.pages(), SizeIs(2));

    const Page first = trial.page(1);
    const Page second = trial.page(2);
    int onFirst = 0;
    while (first.has("D" + std::to_string(onFirst + 1))) ++onFirst;
    // Rows of 50 start while y is above 350.
    EXPECT_THAT(first.box("D" + std::to_string(onFirst)).top, AllOf(Gt(350), Le(400)));
    EXPECT_TRUE(second.has("D" + std::to_string(onFirst + 1)) && second.has("D40"));
    EXPECT_FALSE(first.has("Razem do zapłaty:") || first.contains("Powyższą"));
    EXPECT_THAT(second.texts(),
                IsSupersetOf({"Wezwanie do zapłaty", "Numer faktury (dokumentu)", "Razem do zapłaty:"}));
    EXPECT_FALSE(second.contains("Na podstawie") || second.contains("REGON") || second.contains("BUDREX"));
}

// With no real row there is no total either: %kwota% becomes empty, while the invoice's own
// placeholders stay as written because there is no invoice to fill them from.
TEST(PaymentDemand, OfTotalsAloneIsALetterWithoutATable) {
    Trial trial;
    trial.set(cWezwanieDoZaplatyMailTemat, "%numerFaktury%|%kwota%|%terminPlatnosciFaktury%");
    print(trial, demand, {unpaid("R A Z E M", 5)});
    mail(trial, demand, {unpaid(" R A Z E M", 5)});

    const Page page = trial.page(1);
    EXPECT_FALSE(page.has("Numer faktury (dokumentu)") || page.has("Razem do zapłaty:") || page.has("5,00"));
    EXPECT_TRUE(page.contains("Powyższą kwotę") && page.has("pieczątka i podpis"));
    EXPECT_EQ(trial.mails().at(0).message.subject, "%numerFaktury%||%terminPlatnosciFaktury%");
}

TEST(MailedReminders, GoOutOnceAndUnsigned) {
    for (const char* letter : {note, demand}) {
        // This makes the letter run through the printer twice, and the mail must still go out only
        // once.
        Trial trial(R"({"variables": {"StronaMaksLicz": true}})");
        EXPECT_TRUE(mail(trial, letter, {oneRow(letter, "A", 1234.5)}).isNil());
        EXPECT_THAT(trial.printerLog().passes, SizeIs(2));
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        ASSERT_THAT(trial.mails(), SizeIs(1));

        const MailMessage& message = trial.mails().front().message;
        EXPECT_EQ(message.address.trimmed(), "biuro@budrex.example");
        EXPECT_EQ(message.subject, letter == note ? "NOTA ODSETKOWA" : "Wezwanie do zapłaty");
        EXPECT_EQ(message.fileName, letter == note ? "Nota odsetkowa" : "Wezwanie");
        EXPECT_THAT(message.body.utf8(),
                    AllOf(HasSubstr("kwoty:\r\r1 234,50 zł\r\rPowyższą"), EndsWith("62-800 Kalisz")));
        EXPECT_FALSE(trial.page().has("pieczątka i podpis"));
        expectHostAtRest(trial);
    }
}

TEST(MailedReminders, TellWhyTheyWereNotSent) {
    const Value failed = "Niepowodzenie w trakcie wysyłania e-maila";
    // A nil result means that there is nothing to report: a cancelled mail gives it, just like a
    // sent one. A contractor without an address and an unknown one give the same message.
    const std::tuple<const char*, Text, Value> cases[] = {
        {R"({"outputReady": false})", "BUDREX", "Błąd w trakcie przygotowywania e-maila do wysłania"},
        {R"({"mail": {"outcomes": ["Blad"]}})", "BUDREX", failed},
        {R"({"mail": null})", "BUDREX", failed},
        {"{}", "KOWALCZYK", "Brak adresu e-mail"},
        {"{}", "NIEZNANY", "Brak adresu e-mail"},
        {R"({"mail": {"outcomes": ["Przerwany"]}})", "BUDREX", Value()},
    };
    for (const char* letter : {note, demand}) {
        for (const auto& [job, contractor, result] : cases) {
            Trial trial(job);
            EXPECT_EQ(mail(trial, letter, {oneRow(letter, "A", 1)}, contractor), result) << job;
            expectHostAtRest(trial);
        }
    }
}

// A line break in a header field would begin a new header, so each CR and LF becomes a blank: CR
// LF leaves two. The file name also turns / and : into - and keeps %kwota% unfilled.
TEST(MailedReminders, KeepLineBreaksAndPathsOutOfTheHeaders) {
    Trial trial(withTemplates(R"("RWTytul": "../Wezwanie\r\nBcc: %kwota%")"));
    trial.update(table::KLIENT, {}, {EMAIL.is("a@b.example\nBcc: c@d.example"), NAZWA_PEL.is("Alfa\r\nX")});
    mail(trial, demand, {unpaid("A", 399.5, 0, "EUR")});

    const MailMessage& message = trial.mails().at(0).message;
    EXPECT_EQ(message.address.trimmed(), "a@b.example Bcc: c@d.example");
    EXPECT_EQ(message.recipientName.trimmed(), "Alfa  X");
    EXPECT_EQ(message.subject, "../Wezwanie  Bcc: 399,50 EUR");
    EXPECT_EQ(message.fileName, "..-Wezwanie  Bcc- %kwota%");
    EXPECT_THAT(message.body.utf8(), HasSubstr("\r\r399,50 EUR\r\r"));
}

TEST(MailedReminders, TakeAMultiLineTitleAsASubjectOfOneLine) {
    Trial trial(withTemplates(R"("RNTytul": "NOTA#ODSETKOWA\r\nBcc: x@y.example")"));
    mail(trial, note, {period("A", 1)});
    EXPECT_EQ(trial.mails().at(0).message.subject, "NOTA#ODSETKOWA  Bcc: x@y.example");
}

TEST(MailedReminders, FillTheUsersOwnTexts) {
    Trial trial;
    // Unlike the letters' templates, these texts know only the % form, so $KWOTA$ stays.
    trial.set(cWezwanieDoZaplatyMailTemat, "%numerFaktury% z %dataWystawieniaFaktury% $KWOTA$");
    trial.set(cWezwanieDoZaplatyMailTresc,
              "%kwota%; %terminPlatnosciFaktury%; %dniZwlokiPlatnosciFaktury%; %numerKonta%; %nipOdbiorcy%");
    // The skipped total row leaves FA 1 as the first invoice, which gives the number and dates;
    // the amount is the sum, 10 + 5 = 15.
    mail(trial, demand, {unpaid("R A Z E M", 9), unpaid("FA 1  ", 10), unpaid("FA 2", 5)});
    // An empty issue date leaves its placeholder standing, and a due date still ahead gives 0
    // days, not a negative number.
    mail(trial, demand, {Value::arrayOf({"FA 3", {}, Date(2026, 5, 1), 1, 0, ""})});

    EXPECT_EQ(trial.mails().at(0).message.subject, "FA 1 z 07-03-2026 $KWOTA$");
    EXPECT_EQ(trial.mails().at(0).message.body,
              "15,00; 21-03-2026; 10; 96 9991 0008 0000 0200 4100 7701; PL 618-920-73-15");
    EXPECT_EQ(trial.mails().at(1).message.subject, "FA 3 z %dataWystawieniaFaktury% $KWOTA$");
    EXPECT_THAT(trial.mails().at(1).message.body.utf8(), StartsWith("1,00; 01-05-2026; 0; "));
}

TEST(Reminders, AMalformedRowIsNamedBeforeAnythingIsPrinted) {
    for (const char* letter : {note, demand}) {
        Trial trial;
        // The second row has two cells instead of the full set. The message counts from one,
        // argument and row alike, and the check comes before the print dialog.
        const auto run = [&] { print(trial, letter, {oneRow(letter, "A", 1), Value::arrayOf({"B", day})}); };
        EXPECT_THAT(run, ThrowsMessage<Error>(HasSubstr("argument 2[2]")));
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    }
}

}  // namespace
}  // namespace selvane::test

/*
 * Runs the bookkeeping services of a host over small tables and company facts written as JSON in
 * the tests, and checks the answers against numbers worked out by hand. A test builds a Trial,
 * puts a record under the services with standOn where they read the current one, and calls them
 * through trial.host(). Since the services follow the current area, the order of standOn, skip and
 * the expectations matters. Company periods, rates and book layouts come from the "company" object
 * instead of a table.
 */
#include <nlohmann/json.hpp>

#include "host/services/company_facts.h"
#include "services_trial.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

std::vector<int> entriesOf(Host& host, Date from, Date to, int bookRegister) {
    std::vector<int> numbers;
    // fromHere reads on from the position that otworz left, so the numbers come out in the order
    // of the opened book.
    const OpenTable book(host, host.application.otworz(from, to, bookRegister));
    for (const Record& entry : book.fromHere()) numbers.push_back(entry[NR]);
    return numbers;
}

TEST(Book, OpensAPeriodOfARegisterInDateOrder) {
    // Entry 3 is stored before entry 2 though it is dated later, so the expected 2, 3 can only
    // come from ordering by date. Entries 1 and 4 lie one day outside March, while 2 and 3 lie on
    // its first and last day: both ends belong to the period.
    Trial trial(R"({"tables": {"KSIEGA": [
        {"NR": 1, "DATA": "2026-02-28"}, {"NR": 3, "DATA": "2026-03-31", "EWIDENCJA": 2},
        {"NR": 2, "DATA": "2026-03-01"}, {"NR": 4, "DATA": "2026-04-01", "EWIDENCJA": 2}]}})");
    const Date first(2026, 3, 1);
    const Date last(2026, 3, 31);
    EXPECT_THAT(entriesOf(trial.host(), first, last, 0), ElementsAre(2, 3));
    // Register 0 above took entries whatever their register. Register 2 also holds entry 4, but
    // its date keeps it out.
    EXPECT_THAT(entriesOf(trial.host(), first, last, 2), ElementsAre(3));
    // A period that ends before it begins gives an empty book, not an error.
    EXPECT_THAT(entriesOf(trial.host(), last, first, 0), ElementsAre());
}

TEST(Book, ValuesComeFromTheColumnsAndFromTheBookedAmount) {
    // KWOTA belongs to the column whose number is in KSIEGA, here 14; the KOL fields hold amounts
    // for further columns.
    Trial trial(R"({"tables": {"KSIEGA": [
        {"KSIEGA": 14, "KWOTA": 100, "KOL13": 20, "KOL10": 3, "KOL17": 50, "DATA": "2026-03-05", "DATA_KS": "2026-04-01"}]}})");
    standOn(trial, "KSIEGA");
    FunkcjeKsiegowe& entry = trial.host().FUNKCJEKSIEGOWE;
    // Column 15 is a sum: 100 from column 14 and 20 from column 13. Column 7 has nothing booked
    // and gives 0.
    for (const auto& [column, value] :
         std::map<int, double>{{7, 0}, {10, 3}, {13, 20}, {14, 100}, {15, 120}, {17, 50}}) {
        EXPECT_EQ(entry.WartoscKsiegowa(column), value) << column;
    }
    // Without a column the value is 100 + 20 + 3; the 50 of column 17 is not counted in.
    EXPECT_EQ(entry.WartoscKsiegowa(), 123);
    // The month comes from DATA_KS, in April, while the date of the event is DATA, in March.
    EXPECT_EQ(entry.miesiacKsiegowania(), 4);
    EXPECT_EQ(entry.dataZdarzeniaGospodarczego(), Date(2026, 3, 5));
    // The plain call gives an empty date for this entry; with true the answer falls back on DATA.
    EXPECT_EQ(entry.DataSprzedazyDlaEwidencjiSprzedazyVAT(), Date());
    EXPECT_EQ(entry.DataSprzedazyDlaEwidencjiSprzedazyVAT(true), Date(2026, 3, 5));
}

TEST(Book, TheLayoutAndItsColumnNumbersChangeWithThePeriod) {
    // The layouts are listed newest first, so the one in force has to be picked by its date and
    // not by its place in the list.
    Trial trial(R"({"today": "2026-08-05", "company": {
        "bookLayout": [{"from": "2026-07-01", "layout": 3}, {"from": "2026-01-01", "layout": 1}]}})");
    Host& host = trial.host();
    // June lies between the two starting dates and gets layout 1. An empty value asks about today,
    // in August, and gets 3. A period before the earliest layout gets 0.
    EXPECT_EQ(host.oFirma.PobierzRodzajPKPiR(6), 1);
    EXPECT_EQ(host.oFirma.PobierzRodzajPKPiR(Value()), 3);
    EXPECT_EQ(host.oFirma.PobierzRodzajPKPiR(Value::arrayOf({Date(2025, 1, 1), Date(2025, 2, 1)})), 0);
    EXPECT_EQ(host.FUNKCJEKSIEGOWE.kolumnaKsiazki(14, 6), 14);
    // With no month given, today's layout 3 applies: column 14 moves to 13, while 11 keeps its
    // number.
    EXPECT_EQ(host.FUNKCJEKSIEGOWE.kolumnaKsiazki(14), 13);
    EXPECT_EQ(host.FUNKCJEKSIEGOWE.kolumnaKsiazki(11), 11);
}

TEST(VatEntries, TotalsTakeWhatIsAskedAndConvertCellByCell) {
    Trial trial(R"({"tables": {"REJESTR": [
        {"NETTO22": 100.02, "VAT22": 23, "NETTO83": 10.02, "VAT83": 0.7, "NETTOZWOL": 2000, "NETTO_NP": 4000,
         "WALUTA": "PLN", "KURS_EUR": 0.25},
        {"NETTO22": 100, "WALUTA": "EUR", "KURS_EUR": 0.25}]}})");
    StawkiVat& totals = trial.host().STAWKIVAT;
    standOn(trial, "REJESTR");
    // 100.02 + 23 + 10.02 + 0.70 + 2000 + 4000.
    EXPECT_EQ(totals.FieldTotalBrutto(), 6133.74);
    EXPECT_EQ(totals.FieldTotalNetto({.notSubject = false}), 2110.04);
    // Each amount is rounded after its own conversion: 100.02 × 0.25 = 25.005 gives 25.01 and
    // 10.02 × 0.25 = 2.505 gives 2.51, together 27.52. Converting the sum 110.04 at once would
    // give 27.51.
    EXPECT_EQ(totals.FieldTotalNetto({.notSubject = false, .exempt = false, .currency = "EUR"}), 27.52);
    standOn(trial, "REJESTR", 2);
    // The entry is already in EUR, so its KURS_EUR is not applied.
    EXPECT_EQ(totals.FieldTotalNetto({.currency = "EUR"}), 100);
}

TEST(VatEntries, TotalsFollowTheSelectedAreaAndTheFieldsOfItsTable) {
    // BEZODL comes first in the register's fields and not at all in the notes, so no field has one position in both.
    Trial trial(R"({"tables": {
        "REJESTR": [{"BEZODL": 5, "NETTO22": 100, "VAT22": 23, "NETTO_NP": 50}],
        "NOTY": {"fields": {"NETTO22": "N12.2", "NETTO_NP": "N12.2", "VAT22": "N12.2"},
                 "rows": [{"NETTO22": 10, "VAT22": 2.3, "NETTO_NP": 7}, {"NETTO22": 20, "VAT22": 4.6}]}}})");
    StawkiVat& totals = trial.host().STAWKIVAT;
    // 100 + 5 + 50 and 23; then 10 + 7 and 2.3; then 20 and 4.6.
    standOn(trial, "REJESTR");
    EXPECT_EQ(totals.FieldTotalBrutto(), 178);
    // The same totals object now meets a table with other fields. Positions remembered from
    // REJESTR would read the wrong cells here.
    const Area notes = standOn(trial, "NOTY");
    EXPECT_EQ(totals.FieldTotalBrutto(), 19.3);
    EXPECT_EQ(totals.FieldTotalNetto({.notSubject = false}), 10);
    notes.skip();
    EXPECT_EQ(totals.FieldTotalBrutto(), 24.6);
    const Area entries = standOn(trial, "REJESTR");
    EXPECT_EQ(totals.FieldTotalVat(), 23);
    // BEZODL does not count as exempt, so its 5 stays in: 100 + 5 + 50.
    EXPECT_EQ(totals.FieldTotalNetto({.exempt = false}), 155);

    // A write to the entry shows at once: 300 + 5 + 50 and 23.
    Host& host = trial.host();
    ASSERT_TRUE(host.tables.RECLOCK(entries.number()));
    host.areas.FIELDPUT(entries.number(), NETTO22.name, 300);
    EXPECT_EQ(totals.FieldTotalBrutto(), 378);
}

TEST(VatEntries, AFieldThatIsNoAmountFailsOnlyTheTotalsThatTakeIt) {
    // VAT22 is declared as a character field here, so it holds the text "23" and not a number.
    Trial trial(R"({"tables": {"NOTY": {"fields": {"NETTO22": "N12.2", "VAT22": "C5"},
                                         "rows": [{"NETTO22": 10, "VAT22": "23"}]}}})");
    StawkiVat& totals = trial.host().STAWKIVAT;
    standOn(trial, "NOTY");
    EXPECT_EQ(totals.FieldTotalNetto(), 10);
    EXPECT_THROW(totals.FieldTotalVat(), Error);
    // Asked again after the throw, to show that a failed total does not spoil the next one.
    EXPECT_EQ(totals.FieldTotalNetto(), 10);
}

TEST(Company, IsAVatPayerWithinItsPeriods) {
    // Today is the last day of the period, so the call without a date also checks that the end is
    // inclusive.
    Trial trial(R"({"today": "2026-03-31", "company": {"vatPayer": [{"from": "2026-03-01", "to": "2026-03-31"}]}})");
    Company& company = trial.host().oFirma;
    EXPECT_TRUE(company.CzyWVAT());
    EXPECT_TRUE(company.CzyWVAT(Date(2026, 3, 1)));
    EXPECT_FALSE(company.CzyWVAT(Date(2026, 2, 28)));
    EXPECT_FALSE(company.CzyWVAT(Date(2026, 4, 1)));
}

TEST(Company, AWrongFactIsNamed) {
    // Each JSON is paired with the text looked for in its error. The errors give the path to the
    // wrong value and count list items from 1, so the first period is vatPayer[1].
    const std::map<std::string, std::string> cases{
        {R"({"vatPlayer": true})", "company.vatPlayer: unknown key"},
        {R"({"letters": {"Tytul": "x"}})", "company.letters.Tytul: unknown key"},
        {R"({"vatPayer": [{"from": "2026-02-30"}]})", "company.vatPayer[1].from: expected a date"},
        {R"({"registers": {"two": "x"}})", "company.registers.two"},
        {R"({"lumpSumColumns": [["STAWKAR1"]]})", "company.lumpSumColumns[1]"},
        {R"({"cashMethod": 1})", "company.cashMethod: expected true or false"},
        {"[]", "company: expected an object"}};
    for (const auto& [json, message] : cases) {
        const nlohmann::json facts = nlohmann::json::parse(json);
        EXPECT_THAT([&] { standin::CompanyFacts().read(facts); }, throwsNaming(message));
    }
}

TEST(Company, LumpSumRatesAreFoundByTheirCodes) {
    Trial trial(R"({"company": {"lumpSumRates": [17, 8.5], "lumpSumCodes": [2, 1]}})");
    LumpSumRates& rates = trial.host().lumpSum;
    EXPECT_EQ(rates.STAWKARYCZALTUCOMBODOBAZA(1), 2);
    // Code 1 stands second in lumpSumCodes and so means the second rate, 8.5, printed with a
    // decimal comma. A code that is not listed, such as 3, gives an empty text.
    EXPECT_EQ(rates.STAWKARYCZALTUFORMATUJ(1, rates.POBIERZSTAWKI()), "8,5%");
    EXPECT_EQ(rates.STAWKARYCZALTUFORMATUJ(3, rates.POBIERZSTAWKI()), "");
}

TEST(Company, APartnersInsuranceIsThatOfTheYear) {
    Trial trial;
    const auto insurance = [&](const Text& xml) {
        return trial.host().application.ubezpieczenieSpoleczneDoOdliczenia({"Nowak", "", 2026, xml});
    };
    // The entry without rok counts for the year asked about; the one for 2025 and the one for
    // month 13 are dropped. Month 2 is the second of the twelve results.
    EXPECT_THAT(insurance("<ZUS><Skladka miesiac='2' spoleczne='10.5'/><Skladka rok='2025' miesiac='3' spoleczne='7'/>"
                          "<Skladka miesiac='13' spoleczne='1'/></ZUS>"),
                ElementsAre(0, 10.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // Blank text means no contributions, but XML that is cut off is an error, and it names the
    // partner.
    EXPECT_THAT(insurance("  "), testing::Each(0));
    EXPECT_THAT([&] { insurance("<ZUS>"); }, throwsNaming("Nowak"));
}

TEST(Company, AnAssetsValueTakesInItsChanges) {
    Trial trial(R"({"tables": {"SRODKID": [
        {"NR_INWEN": "1", "ZM_WINWEN": 50}, {"NR_INWEN": "11", "ZM_WINWEN": 7}, {"NR_INWEN": "1", "ZM_WINWEN": -20}]}})");
    // Padding is ignored, yet the whole number must match, so the 7 of asset 11 stays out: 1000 +
    // 50 - 20 = 1030.
    EXPECT_EQ(trial.host().application.wartoscPoczatkowaPelna("1  ", 1000), 1030);
    // The same 1030, less 400.
    EXPECT_EQ(trial.host().application.wartoscInwentarzowa("1  ", 1000, 400), 630);
}

}  // namespace
}  // namespace selvane::test

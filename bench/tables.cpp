/*
 * Fills the sample company's tables with rows computed from the row's index, so that the same
 * count gives the same rows again, and holds the jobs that print them. Each generator hands
 * `Company::generate` a callback that writes one row, built from the small helpers for dates,
 * customers and amounts. The symbols, months and numbers written here are the ones that the jobs'
 * `where` and `record` parts select by, so the two must change together. `writeCase` joins a
 * generator and a job into one folder.
 */
#include "tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace selvane::bench {
namespace {

// Shared by `generateInvoiceBatch` and `invoicesFor`, which must agree on it. With five goods as
// well, an invoice's five lines name each of the goods once.
constexpr std::size_t linesPerInvoice = 5;
constexpr std::array customers{"BUDREX", "CEMWAR", "DEKARZ", "DOMLUX", "GMINA", "KOLORIT", "KOWALCZYK", "OSIEDLE"};
constexpr std::array goods{"Cement portlandzki CEM II 32,5 R, worek 25 kg", "Wapno hydratyzowane, worek 30 kg",
                           "Gładź gipsowa biała, worek 20 kg", "Klej elastyczny do płytek C2TE, worek 25 kg",
                           "Płyta gipsowo-kartonowa 12,5 mm, 120 × 260 cm"};

// Pads to two digits, as dates need: 7 gives "07" and 12 gives "12".
std::string twoDigits(std::size_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The day stays within 1 to 28, so it exists in every month, February too: `dateIn(3, 30)` has day
// 1 + 2 and gives "20260303".
std::string dateIn(int month, std::size_t i) {
    return "2026" + twoDigits(static_cast<std::size_t>(month)) + twoDigits(1 + i % 28);
}

/// Fourteen days after `dateIn(3, i)`, into April when March is over.
std::string twoWeeksAfterInMarch(std::size_t i) {
    // Runs from 15 to 42, so one step into April is enough: for i = 20 it is 35, which becomes 4
    // April, "20260404".
    const std::size_t day = 1 + i % 28 + 14;
    return day <= 31 ? "202603" + twoDigits(day) : "202604" + twoDigits(day - 31);
}

const char* customer(std::size_t i) {
    return customers[i % customers.size()];
}

/// Amounts that vary, with their grosze.
double net(std::size_t i) {
    // The whole part lies between 100 and 25,099 and the grosze follow the last two digits of the
    // index: row 1 gives 100 + 7919 + 0.01 = 8019.01.
    return static_cast<double>(100 + (i * 7919) % 25000) + static_cast<double>(i % 100) / 100;
}

// Amount times rate is already in hundredths, so rounding it there rounds to whole grosze: 23
// percent of 8019.01 is 184437.23 hundredths, hence 1844.37.
double percent(double amount, int rate) {
    return std::round(amount * rate) / 100;
}

/// The documents of a year spread over its months, numbered one after the other.
int monthOf(std::size_t i) {
    return static_cast<int>(1 + i % 12);
}

/// Numbered within their month, as `monthOf` spreads them, so that a million of them fit the six digits of NUMER.
void writeKey(RecordWriter& row, const char* symbol, int month, std::size_t i) {
    row.number("ROK", 2026).text("SYMBOL", symbol).number("MIESIAC", month);
    // Rows 0 to 11 all get number 1, in months 1 to 12, and row 12 gets number 2 in month 1, so
    // month and number together do not repeat.
    row.number("NUMER", static_cast<double>(1 + i / 12));
}

/// The book's entries are numbered in six digits: a millionth one starts again from 1.
double entryNumber(std::size_t i) {
    return static_cast<double>(1 + i % 999'999);
}

}  // namespace

void generateOrders(Company& company, std::size_t count) {
    company.generate("ZAMOWD", count, [](std::size_t i, RecordWriter& row) {
        const int month = monthOf(i);
        writeKey(row, "ZO", month, i);
        row.text("NAZWA_SKR", customer(i)).date("DATA_DOK", dateIn(month, i)).date("TERMIN", dateIn(month, i + 14));
        row.text("ZAPLATA", "przelew").logical("ZREALIZ", i % 3 == 0);
        row.number("WARTOSC_D", net(i)).number("WARTOSC_F", net(i) + percent(net(i), 23));
    });
}

void generateSalesRegister(Company& company, std::size_t count) {
    company.generate("REJVAT", count, [](std::size_t i, RecordWriter& row) {
        // Every row goes to register 1 and month 3, the pair that `salesRegisterJob` selects.
        row.number("REJESTR", 1).number("MIES_VAT", 3).text("NUMER_DOK", "FA/" + std::to_string(i + 1) + "/03/2026");
        row.date("DATA", dateIn(3, i)).date("DATA_OBOW", dateIn(3, i)).text("NAZWA_SKR", customer(i));
        row.number("NETTO22", net(i)).number("VAT22", percent(net(i), 23));
        // Every fourth document has amounts at a second rate too. The columns say 22 and 07, while
        // the tax in them is computed at 23 and 8 percent.
        if (i % 4 == 0) row.number("NETTO07", net(i + 1) / 10).number("VAT07", percent(net(i + 1) / 10, 8));
    });
}

void generateInvoices(Company& company, std::size_t count) {
    company.generate("OBROTYD", count, [](std::size_t i, RecordWriter& row) {
        const int month = monthOf(i);
        writeKey(row, "FA", month, i);
        row.text("NAZWA_SKR", customer(i)).date("DATA_DOK", dateIn(month, i)).date("DATA_FAKT", dateIn(month, i));
        row.date("TERMIN", dateIn(month, i + 14)).text("FAKTURA", "FA/" + std::to_string(i + 1) + "/2026");
        row.logical("LFAKT", true).text("ZAPLATA", "przelew").text("WALUTA", i % 10 == 0 ? "EUR" : "");
        row.number("WARTOSC_D", net(i)).number("WARTOSC_F", net(i) + percent(net(i), 23));
        row.number("WARTOSC_Z", i % 2 == 0 ? net(i) : 0);
    });
}

void generateTaxBook(Company& company, std::size_t count) {
    company.generate("KSIEGA", count, [](std::size_t i, RecordWriter& row) {
        // Two rows of three are sales. The flag picks both the description and the KSIEGA number,
        // which have to agree.
        const bool sale = i % 3 != 0;
        row.number("NR", entryNumber(i)).number("DZIEN", static_cast<double>(1 + i % 28));
        row.date("DATA", dateIn(4, i)).text("NUMER_DOK", "FA/" + std::to_string(i + 1) + "/04/2026");
        row.text("NAZWA_SKR", customer(i)).text("OPIS", sale ? "Sprzedaż towarów" : "Zakup towarów handlowych");
        row.number("KSIEGA", sale ? 7 : 10).number("KWOTA", net(i));
    });
}

void generateInvoiceBatch(Company& company, std::size_t invoices, std::size_t lines) {
    company.generate("OBROTYD", invoices, [](std::size_t i, RecordWriter& row) {
        // All invoices fall in March, numbered from 1 without gaps, so that the range in
        // `batchJob` and the single number in `oneInvoiceJob` find them.
        row.number("ROK", 2026).text("SYMBOL", "FA").number("MIESIAC", 3).number("NUMER", static_cast<double>(i + 1));
        row.text("NAZWA_SKR", customer(i)).date("DATA_DOK", dateIn(3, i)).date("DATA_FAKT", dateIn(3, i));
        row.date("DATA_DOST", dateIn(3, i)).date("TERMIN", twoWeeksAfterInMarch(i));
        row.text("FAKTURA", "FA/" + std::to_string(i + 1) + "/03/2026").logical("LFAKT", true);
        row.text("ZAPLATA", "przelew").text("KONTO", "96 9991 0008 0000 0200 4100 7701");
    });
    company.generate("OBROTYT", lines, [invoices](std::size_t i, RecordWriter& row) {
        // The invoices' lines first, then those of the month's warehouse issues.
        const bool invoice = i < invoices * linesPerInvoice;
        row.number("ROK", 2026).text("SYMBOL", invoice ? "FA" : "WZ").number("MIESIAC", 3);
        row.number("NUMER", static_cast<double>(1 + i / linesPerInvoice)).text("MAGAZYN", "GLOWNY");
        row.text("INDEX", "T-" + std::to_string(i % goods.size())).text("NAZWA", goods[i % goods.size()]);
        row.text("JM", "szt.").number("ILOSC", static_cast<double>(1 + i % 40));
        row.number("CENA", net(i) / 100).number("STAWKAVAT", i % 5 == 4 ? 7 : 22);
    });
}

std::size_t invoicesFor(std::size_t lines) {
    // At least one invoice, even for fewer than five lines. 10,000 lines would make 2,000 invoices
    // but are held to 1,000, and the other 5,000 lines become WZ lines.
    return std::clamp<std::size_t>(lines / linesPerInvoice, 1, 1000);
}

// Has the signature of `Generator`, which passes a single count, so that `writeCase` can take it.
void generateInvoiceLines(Company& company, std::size_t lines) {
    generateInvoiceBatch(company, invoicesFor(lines), lines);
}

Company writeCase(const std::filesystem::path& folder, Generator generate, std::size_t rows, const std::string& job) {
    // Made beside its place and put there whole, so that a case that cannot be written leaves nothing behind.
    const std::filesystem::path making = folder.parent_path() / ("." + folder.filename().string() + ".making");
    // The company lives inside the block, so it is already destroyed when the handler removes its
    // folder.
    try {
        Company company(making);
        generate(company, rows);
        company.job("job", job);
        return company.moveTo(folder);
    } catch (...) {
        // A failure to remove the folder is dropped, so that the caller gets the error that
        // stopped the writing.
        std::error_code ignored;
        std::filesystem::remove_all(making, ignored);
        throw;
    }
}

const char* const ordersJob = R"json({
  "call": "DRUKUJMZESTAWIENIEZAMOWIEN",
  "args": [{
    "WorkSpace": {"$area": "ZAMOWD", "where": {"SYMBOL": "ZO"}},
    "Zaznacznik": {"$array": 8, "fill": false, "1": true},
    "Filtr": {"$array": 8, "1": "ZO"}
  }]
})json";

const char* const salesRegisterJob = R"json({
  "call": "DRUKUJEWIDENCJEVAT",
  "args": [{
    "WorkSpace": {"$area": "REJVAT", "where": {"REJESTR": 1, "MIES_VAT": 3}},
    "Zaznacznik": {"$array": 12, "fill": false, "1": true, "3": true},
    "Filtr": {"$array": 12, "1": 3, "3": 1},
    "numerEwidencji": 0
  }, "Rejestr sprzedaży VAT"]
})json";

// The order matters here: the rows are stored with their months interleaved, row 1 on 2 February
// and row 12 on 13 January.
const char* const invoicesJob = R"json({
  "call": "DRUKUJMZESTAWIENIEFAKTUR",
  "args": [{
    "WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA"}, "order": ["DATA_FAKT"]},
    "Zaznacznik": {"$array": 13, "fill": false, "13": true},
    "Filtr": {"$array": 13, "13": 1},
    "znak": ">"
  }]
})json";

// `today` is fixed in April 2026, the month in which `generateTaxBook` dates all its rows.
const char* const taxBookJob = R"json({
  "call": "DRUKUJKPIR",
  "today": "2026-04-30",
  "args": [{"UstawionyFiltr": 4, "numerEwidencji": 0, "brak": [false, false],
            "PoleInwentaryzacji": [{"PobierzDana": 48210.4}, {"PobierzDana": 51377.15}]}]
})json";

// `last` is spliced in as a bare JSON number, since NUMER is a numeric field.
std::string batchJob(std::size_t last) {
    return R"json({
  "call": "DRUKUJFAKTURWIELETERAZ",
  "args": [{
    "WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA", "MIESIAC": 3, "NUMER": {"from": 1, "to": )json" +
           std::to_string(last) + R"json(}}},
    "zaznaczony": true
  }, 1, false, "Anna Jaworska", 1]
})json";
}

// The number must be one that `generateInvoiceBatch` wrote, from 1 to its count of invoices.
std::string oneInvoiceJob(std::size_t number) {
    return R"json({
  "call": "DRUKUJMFAKTURETERAZSAMAFAKTURA",
  "args": [null, 1, false, "Marek Wójcik", null, true, false, true, "Anna Jaworska"],
  "select": {"$area": "OBROTYD", "record": {"SYMBOL": "FA", "MIESIAC": 3, "NUMER": )json" +
           std::to_string(number) + R"json(}}
})json";
}

}  // namespace selvane::bench

/*
 * Builds a one-document database for a printing job and lets a test change it before the job runs.
 * A Printout names the call and the tables it reads, and job() turns them into the JSON that
 * DocumentTrial hands to Trial. Header fields and lines have to be in place before print(), which
 * runs the job and returns the last page. Header and lines belong together through the key 2026,
 * DOK, 3, 1, written out both in job() and in ofDocument().
 */
#pragma once

#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {

using Fields = std::vector<Condition>;

/// A printout of document 2026/"DOK"/3/1, which has no lines yet.
struct Printout {
    const char* name;
    const char* call;  ///< The job's "call" and "args".
    Name headers = table::OBROTYD;
    Name lines = table::OBROTYT;
    Field<Text> notes = OPIS;

    // The same header goes into three header tables, so one document serves whichever of them the
    // call reads. The call is pasted in as bare members of the outer object, so it must be valid
    // JSON without braces of its own.
    std::string job() const {
        const std::string document = R"([{"ROK": 2026, "SYMBOL": "DOK", "MIESIAC": 3, "NUMER": 1,
            "NAZWA_SKR": "BUDREX", "DATA_DOK": "2026-03-16"}])";
        return R"({"select": "OBROTYD",
                   "tables": {"OBROTYT": [], "ZAMOWT": [], "OFERTAT": [], "ZAPLAT": [], "ZALICZK": [], "OBROTYD": )" +
               document + R"(, "ZAMOWD": )" + document + R"(, "OFERTAD": )" + document + "}, " + call + "}";
    }
};

inline constexpr Printout issueNote{"issueNote", R"("call": "DRUKUJMWZ", "args": [false])"};
inline constexpr Printout issueCorrection{"issueCorrection", R"("call": "DRUKUJMWZ", "args": [true])"};
inline constexpr Printout receipt{"receipt", R"("call": "DRUKUJMPZ", "args": [false])"};
inline constexpr Printout receiptCorrection{"receiptCorrection", R"("call": "DRUKUJMPZ", "args": [true])"};
inline constexpr Printout internalIssue{"internalIssue", R"("call": "DRUKUJMRWPW", "args": [true, false, false])"};
inline constexpr Printout production{"production", R"("call": "DRUKUJMPR")"};
inline constexpr Printout payments{"payments", R"("call": "DRUKUJMZAPLATY")"};
inline constexpr Printout order{"order", R"("call": "DRUKUJMZAMOWIENIE", "args": [2026, "DOK", 3, 1])", table::ZAMOWD,
                                table::ZAMOWT, UWAGI};
inline constexpr Printout offer{"offer", R"("call": "DRUKUJMOFERTE", "args": [2026, "DOK", 3, 1])", table::OFERTAD,
                                table::OFERTAT, UWAGI};

inline constexpr const char* withoutVat = R"({"company": {"vatPayer": false}})";

inline Fields ofDocument(Fields fields, const Text& symbol = "DOK") {
    // The key goes after the given fields. Another symbol, such as DOL, makes a row that differs
    // from the document's key in that part alone.
    for (Condition& part : byKey({2026, symbol, 3, 1})) fields.push_back(std::move(part));
    return fields;
}

/// A trial of one of the printouts above.
class DocumentTrial : public Trial {
public:
    explicit DocumentTrial(const Printout& printout, std::string_view overrides = "{}")
        : Trial(printout.job(), overrides), printout_(printout) {}

    // Finds the row by number 1, so a test may change other key fields, such as the symbol.
    void header(const Fields& fields) { update(printout_.headers, {NUMER.is(1)}, fields); }

    /// Rate code 22 is 23%, and 7 is 8%.
    void line(const Text& name, double quantity, double price, int rateCode = 22, Fields more = {}) {
        more.insert(more.end(), {NAZWA.is(name), ILOSC.is(quantity), CENA.is(price), STAWKAVAT.is(rateCode)});
        append(printout_.lines, ofDocument(std::move(more)));
    }

    void fillerLines(int count) {
        for (int added = 0; added < count; ++added) line("Towar", 1, 10);
    }

    /// Runs the job, checks the pages and the host, and gives the last page.
    Page print() {
        run();
        expectSoundPages(*this);
        expectHostAtRest(*this);
        return page(-1);
    }

private:
    Printout printout_;
};

/// A line of a correction as it was before.
inline Fields was(double quantity, double price, int rateCode = 22, Fields more = {}) {
    more.insert(more.end(), {ILOSC_RZ.is(quantity), CENA_RZ.is(price), STAWKA_RZ.is(rateCode)});
    return more;
}

}  // namespace selvane::test

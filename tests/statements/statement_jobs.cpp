/*
 * Joins the statement's name and the window's criteria into a JSON job over empty tables, which
 * the tests fill before they run it.
 */
#include "statements/statement_jobs.h"

namespace selvane::test::statements {

// The criteria go in as they are, so they must be JSON members without outer braces.
std::string job(const std::string& statement, const std::string& criteria) {
    return R"({"call": "DRUKUJMZESTAWIENIE)" + statement + R"(", "today": "2026-03-31",
        "tables": {"OBROTYD": [], "OBROTYT": [], "ZAMOWD": []},
        "args": [{"WorkSpace": {"$area": ")" +
           (statement == "ZAMOWIEN" || statement == "OFERT" ? "ZAMOWD" : "OBROTYD") + R"(", "order": 0}, )" + criteria +
           "}]}";
}

void addPlainRows(Trial& trial, Name table, int count) {
    for (int n = 1; n <= count; ++n) trial.append(table, {NUMER.is(n), WARTOSC_D.is(10), WARTOSC_F.is(10)});
}

}  // namespace selvane::test::statements

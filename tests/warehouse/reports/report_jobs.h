#pragma once

#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {

inline const std::string salesJob = listJob("DRUKUJMRAPORTS", R"(, "nTyp": 2, "nMetoda": 1, "Znak": [])");
inline const std::string slowMovingJob =
    listJob("DRUKUJMRAPORTTT", R"(, "aProg": [30, 60, 90], "dData": "2026-03-31", "Znak": [])");
inline const std::string purchasesJob = listJob("DRUKUJMRAPORTZ");

/// A report, and a row of it that adds `value` to every sum.
struct Report {
    const char* name;
    const std::string& job;
    std::function<void(Trial&, const Text& marker, double value)> addRow;
    /// How far "Razem" lies above the signature's caption, less its drop of 220.
    double gapAfterTotal = 0;
};

inline void PrintTo(const Report& report, std::ostream* out) {
    *out << report.name;
}

inline void addSale(Trial& trial, const Text& name, double value, double cost) {
    trial.append(listed,
                 {NAZWA.is(name), SYMBOL.is("WZ"), NAZWA_SKR.is("BUDREX"), WARTOSC.is(value), WARTOSC_WA.is(cost)});
}

inline void addPurchase(Trial& trial, const Text& name, double value) {
    trial.append(listed, {SYMBOL.is("PZ"), NAZWA_SKR.is("CEMWAR"), NAZWA.is(name), WARTOSC.is(value)});
}

/// Goods with a selling period, whose value is in every range and slow-moving too.
inline void addGoods(Trial& trial, const Text& index, double value) {
    trial.append(listed, {INDEX.is(index), WARTOSC1.is(value), WARTOSC2.is(value), WARTOSC3.is(value),
                          WARTOSC4.is(value), LIMIT.is(30), WARTOSC_L.is(value)});
}

inline const std::vector<Report> reports{
    {"Sales", salesJob, [](Trial& trial, const Text& marker, double value) { addSale(trial, marker, value, 0); }},
    {"SlowMoving", slowMovingJob, addGoods, 5},
    {"Purchases", purchasesJob, addPurchase},
};

}  // namespace selvane::test::stock

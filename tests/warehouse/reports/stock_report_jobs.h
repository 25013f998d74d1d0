/*
 * Prepares the calls and the sample row that the stock report tests share. Each constant is a
 * finished job text for a Trial, made by listJob from a procedure name, extra fields for the first
 * argument and any further arguments. Tests change a job through the overrides of their Trial and
 * leave the constants alone.
 */
#pragma once

#include "warehouse/lists/list_trial.h"

namespace selvane::test::stock {

// Has to stay above abcJob, which reads it while it is being initialised.
inline const std::string period = R"(, "dDataOD": "2026-01-01", "dDataDO": "2026-03-31")";

inline const std::string abcJob = listJob("DRUKUJMRAPORTABC", period);
// The second argument picks a contractor and the third a goods item by warehouse and index; each
// job sets one of them and passes null for the other.
inline const std::string turnoverJob = listJob("DRUKUJMRAPORTOK", "", R"(, "BUDREX", null)");
inline const std::string turnoverOfGoodsJob = listJob("DRUKUJMRAPORTOK", "", R"(, null, ["GLOWNY", "CEM-25"])");
inline const std::string turnoverSumsJob = listJob("DRUKUJMRAPORTOKS", "", R"(, "BUDREX", null)");
inline const std::string turnoverSumsOfGoodsJob = listJob("DRUKUJMRAPORTOKS", "", R"(, null, ["GLOWNY", "CEM-25"])");
inline const std::string contractorTurnoverJob = listJob("DRUKUJMRAPORTPOK");
/// Its `MAGAZYN` counts warehouses.
inline const std::string totalQuantityJob = listJob("DRUKUJMRAPORTM");
// Goes with totalQuantityJob as the overrides of its Trial.
inline const std::string totalQuantityFields = R"({"tables": {"LISTA": {"fields": {"MAGAZYN": "N3"}}}})";
inline const std::string totalTurnoverJob =
    listJob("DRUKUJMRAPORTOP", "", R"(, ["2026-03-01", "2026-03-31"], [true, true], ["Przychody", "Rozchody"], 2)");

/// A document line of the turnover listing that has everything a row shows.
inline std::vector<Condition> documentLine(double quantity, double value, const Text& name = "Cement") {
    // Month 3 and number 7 are printed as WZ/7/03/2026. The value is not worked out from price and
    // quantity, so a caller who wants them to agree passes both, such as 3 and 56.7 at the price
    // of 18.9.
    return {ROK.is(2026),
            SYMBOL.is("WZ"),
            MIESIAC.is(3),
            NUMER.is(7),
            DATA_DOK.is({2026, 3, 5}),
            NAZWA_SKR.is("BUDREX"),
            MAGAZYN.is("GLOWNY"),
            INDEX.is("CEM-25"),
            NAZWA.is(name),
            CENA.is(18.9),
            ILOSC.is(quantity),
            JM.is("szt."),
            WARTOSC.is(value),
            STAWKAVAT.is(22),
            FAKTURA.is("7/03/2026"),
            DATA_FAKT.is({2026, 3, 5})};
}

}  // namespace selvane::test::stock

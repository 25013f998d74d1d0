#include <gmock/gmock.h>

#include <map>

#include "support/passing_areas.h"
#include "support/trial.h"

// The statements' questions about the whole list, asked in the order of the file rather than the list's own.
namespace selvane::test {
namespace {

using testing::ElementsAre;

/// Passes everything on, and notes the records whose fields are read while an area walks in the order of its file.
class FileOrderReads : public PassingAreas {
public:
    using PassingAreas::PassingAreas;

    std::map<std::string, std::vector<int>> read;  ///< By field

    void walkInFileOrder(AreaNumber area, bool inFileOrder) override {
        inFileOrder_ = inFileOrder;
        PassingAreas::walkInFileOrder(area, inFileOrder);
    }
    Value FIELDGET(AreaNumber area, Name field) override {
        if (inFileOrder_ && !real().Eof(area)) read[field.str()].push_back(real().RECNO(area));
        return PassingAreas::FIELDGET(area, field);
    }

private:
    bool inFileOrder_ = false;
};

TEST(StatementOfInvoices, AsksForCurrenciesAndOrderNumbersInTheOrderOfTheFile) {
    // In the order of their dates the invoices stand 3, 1, 2, which is the order of their pages' rows.
    const char* const job = R"({"call": "DRUKUJMZESTAWIENIEFAKTUR", "today": "2026-03-31",
        "tables": {"OBROTYD": [], "OBROTYT": []},
        "args": [{"WorkSpace": {"$area": "OBROTYD", "order": ["DATA_FAKT"]}, "Zaznacznik": [], "Filtr": []}]})";
    for (const bool ordered : {false, true}) {
        SCOPED_TRACE(ordered ? "the second in the file has an order number" : "none has one");
        Trial trial(job);
        const std::vector<std::pair<const char*, Date>> invoices{
            {"FA/1", {2026, 3, 12}}, {"FA/2", {2026, 3, 20}}, {"FA/3", {2026, 3, 2}}};
        for (const auto& [number, date] : invoices) {
            trial.append(table::OBROTYD, {SYMBOL.is("FA"), FAKTURA.is(number), DATA_FAKT.is(date),
                                          NR_ZAM_K.is(ordered && number == invoices[1].first ? "Z-7" : "")});
        }
        Host& real = trial.host();
        FileOrderReads reads(real.areas);
        Runtime runtime{reads, real.variables, real.clock, real.surfaces};
        Host gateway{runtime, real, real, real, real, real, real};
        trial.runThrough(gateway);

        EXPECT_THAT(reads.read["WALUTA"], ElementsAre(1, 2, 3));
        EXPECT_EQ(reads.read["NR_ZAM_K"], (ordered ? std::vector{1, 2} : std::vector{1, 2, 3}));
        EXPECT_EQ(trial.page().contains("zamówienia"), ordered);
        Strings rows;
        for (const std::string& text : trial.page().texts()) {
            if (text.starts_with("FA/")) rows.push_back(text);
        }
        EXPECT_THAT(rows, ElementsAre("FA/3", "FA/1", "FA/2"));
    }
}

}  // namespace
}  // namespace selvane::test

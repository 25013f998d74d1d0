/*
 * Sets up the documents of the run tests and turns what a run left behind into short strings. All
 * state is in the Trial passed in: a test selects or marks documents, makes its call, then reads
 * the trial. The mail constants have the form that the mail helper builds, so the two are compared
 * as whole strings.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/guards.h"
#include "support/checks.h"

namespace selvane::test {

/// Of the sample company's documents, "FA 3 1" as `{"FA", 3, 1}`.
struct Sample {
    const char* symbol;
    int month;
    int number;

    // The year is fixed: `{"FA", 3, 1}` finds the record of 2026, FA, month 3, number 1.
    std::vector<Condition> key() const { return byKey({2026, symbol, month, number}); }
};

inline constexpr Sample toBudrex{"FA", 3, 1};
inline constexpr Sample longInvoice{"FA", 3, 2};
inline constexpr Sample withoutAddress{"FA", 3, 3};
inline constexpr Sample toHolzwerk{"FA", 3, 4};
inline constexpr Sample toGmina{"FA", 3, 5};
inline constexpr Sample receipt{"WZ", 3, 1};
inline constexpr Sample proForma{"FP", 3, 1};
inline constexpr Sample fromFarmer{"RR", 2, 1};
inline constexpr Sample goodsReceived{"PZ", 1, 1};

inline constexpr int printerMode = 1;
inline constexpr int textMode = 2;
inline constexpr int pdfMode = 4;
inline constexpr int mailMode = 5;
inline constexpr int fiscalMode = 6;

inline void select(Trial& trial, Sample document) {
    const Area documents = trial.area(table::OBROTYD);
    // A query finds the record number, and the area is then moved to it, as a run of the current
    // document starts from there.
    const int record = Query(trial.host(), table::OBROTYD, document.key()).position();
    documents.select();
    documents.goTo(record);
}

/// The host's list of all documents, with these marked. `LFISK`, which no run reads, holds the marks.
inline Value listWith(Trial& trial, const std::vector<Sample>& marked) {
    // Marks add up: those of an earlier call on the same trial stay set.
    for (const Sample& document : marked) trial.update(table::OBROTYD, document.key(), {LFISK.is(true)});
    return trial.value(R"({"WorkSpace": {"$area": "OBROTYD"}, "zaznaczony": {"$field": "LFISK", "of": "OBROTYD"}})");
}

/// "2 31-03-2026 12:00:00": the state and its note.
inline std::string mailStateOf(Trial& trial, Sample document) {
    const Query record(trial.host(), table::OBROTYD, document.key());
    // Trimming drops the space before an empty note: state 0 gives "0 ", then "0".
    return (STRTRIM(static_cast<int>(record[SENDMAIL])) + " " + record[SM_INFO]).trimmed().utf8();
}

inline constexpr const char* untouched = "0";
inline constexpr const char* queued = "1";
inline constexpr const char* sent = "2 31-03-2026 12:00:00";
inline constexpr const char* failed = "3";
inline constexpr const char* noAddress = "4";

/// "name: pages" for each document.
inline Strings documentsOf(const Trial& trial) {
    Strings all;
    for (const Document& document : trial.documents())
        all.push_back(document.name + ": " + std::to_string(document.pages.size()));
    return all;
}

}  // namespace selvane::test

#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "platform/gendrith.h"

namespace selvane::standin {

/// Both days belong to the period; an empty one leaves that end open.
struct Period {
    Date from;
    Date to;

    bool holds(Date day) const { return from <= day && (to.empty() || day <= to); }
};

struct BookLayout {
    Date from;
    int layout = 2;
};

/// What the application knows about the company outside its tables. The keys are listed in docs/services.md.
struct CompanyFacts {
    std::vector<Period> vatPayer{Period{}};
    bool cashMethod = false;
    std::vector<BookLayout> bookLayouts{BookLayout{}};
    std::map<int, Text> registers;
    int currentRegister = 0;
    std::vector<double> lumpSumRates;
    std::vector<int> lumpSumCodes;  ///< The `KSIEGA` code of each rate; a rate without one has its position.
    std::vector<LumpSumColumn> lumpSumColumns;
    LetterTemplates letters;
    std::map<Text, Text> taxOffices;
    std::optional<Text> mailSignature;
    bool fiscalPrinter = false;
    bool axpPrinter = false;

    /// Replaces the facts that a JSON object names and keeps the others.
    /// Throws Error for an unknown key or a value of the wrong kind.
    void read(const nlohmann::json& object);
};

}  // namespace selvane::standin

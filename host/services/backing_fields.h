#pragma once

#include "platform/area.h"

// The tables and fields that only the stand-in's services read. docs/services.md tells what each holds.
namespace selvane::standin::business {

inline constexpr Name bookTable{"KSIEGA"};
inline constexpr Name assetDocumentsTable{"SRODKID"};
inline constexpr Name representativesTable{"PRZEDST"};

// Contractors
inline constexpr Field<Text> NAZWA_KR{"NAZWA_KR"};
inline constexpr Field<bool> INCYDENT{"INCYDENT"};
inline constexpr Field<bool> POWIAZANY{"POWIAZANY"};

// Documents and their lines
inline constexpr Field<Text> POWOD_KOR{"POWOD_KOR"};
inline constexpr Field<Text> GTU{"GTU"};
inline constexpr Field<Text> KRAJ_OPOD{"KRAJ_OPOD"};
inline constexpr Field<Text> OPIS_RZ{"OPIS_RZ"};
inline constexpr Field<double> FUNDUSZ{"FUNDUSZ"};
inline constexpr Field<bool> SAMOFAKT{"SAMOFAKT"};
inline constexpr Field<bool> MPP{"MPP"};

// Entries of the book and of the registers
inline constexpr Field<Text> NOTATKI{"NOTATKI"};
inline constexpr Field<Text> OZNACZENIA{"OZNACZENIA"};
inline constexpr Field<Date> DATA_KS{"DATA_KS"};
inline constexpr Field<Date> DATA_UZYSK{"DATA_UZYSK"};
inline constexpr Field<Date> DATA_OBOW{"DATA_OBOW"};
inline constexpr Field<Date> DATA_OTRZ{"DATA_OTRZ"};
inline constexpr Field<int> EWIDENCJA{"EWIDENCJA"};
inline constexpr Field<int> KOR_ROK{"KOR_ROK"};
inline constexpr Field<int> KOR_MIES{"KOR_MIES"};
inline constexpr Field<bool> FP{"FP"};

/// A record in which a field that the table lacks is empty, and whose texts come trimmed.
class Lenient {
public:
    explicit Lenient(const Record& record) : record_(record) {}

    template <class T>
    T operator[](const Field<T>& field) const {
        if (!record_.has(field)) return T();
        if constexpr (std::is_same_v<T, Text>) {
            return record_[field].trimmed();
        } else {
            return record_[field];
        }
    }

    /// The current record of the selected area. Throws Error when no area is selected.
    static Lenient current(Host& host) { return Lenient(Area::selected(host)); }
    /// The same, but all empty when no area is selected.
    static Lenient currentIfAny(Host& host) { return Lenient(Record(host, host.areas.SELECT())); }

    DocumentKey key() const { return {(*this)[ROK], (*this)[SYMBOL], (*this)[MIESIAC], (*this)[NUMER]}; }
    DocumentKey correctedKey() const { return {(*this)[KROK], (*this)[KSYMBOL], (*this)[KMIESIAC], (*this)[KNUMER]}; }

private:
    Record record_;
};

/// Joins the pieces that are not blank.
inline Text joinPresent(const std::vector<Text>& pieces, const Text& separator) {
    std::vector<Text> present;
    for (const Text& piece : pieces) {
        if (!piece.blank()) present.push_back(piece.trimmed());
    }
    return AJOIN(present, separator);
}

}  // namespace selvane::standin::business

#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "host/tables/schema.h"

// The calls throw Error with the bare reason.
namespace selvane::standin::db {

/// The width of a memo's cell in a JSON table, which holds the number of its text.
inline constexpr std::size_t jsonMemoWidth = 10;

/// From `{"NAZWA": "C40", "CENA": "N12.2"}`.
std::vector<Column> declaredColumns(const nlohmann::json& fields);
/// The columns that rows shown one at a time need.
class InferredColumns {
public:
    InferredColumns();
    ~InferredColumns();
    InferredColumns(const InferredColumns&) = delete;
    InferredColumns& operator=(const InferredColumns&) = delete;

    void add(const nlohmann::json& row);
    /// The known columns, widened where a row needs it, and one more for each other field that the rows show.
    std::vector<Column> columns(std::vector<Column> known) const;

private:
    struct Samples;
    std::unique_ptr<Samples> samples_;
};

/// The day that a text spells as yyyy-mm-dd, if it does; the empty date for "".
std::optional<Date> parseIsoDate(std::string text);

}  // namespace selvane::standin::db

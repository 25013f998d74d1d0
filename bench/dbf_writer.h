#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A small writer of dBase III tables, enough to give the benchmarks their data as the host would find it on disk.
namespace selvane::bench {

struct FieldSpec {
    std::string name;
    char type = 'C';  ///< C, N, D, L or M
    int width = 0;
    int decimals = 0;

    /// From the short form of the sample tables: "C20", "N16.2", "D", "L", "M".
    static FieldSpec parse(std::string name, std::string_view form);
};

/// The cells of one record, set by field name; the others stay blank.
class RecordWriter {
public:
    explicit RecordWriter(const std::vector<FieldSpec>& fields);

    RecordWriter& text(std::string_view field, std::string_view utf8);
    RecordWriter& number(std::string_view field, double value);
    /// "YYYYMMDD"
    RecordWriter& date(std::string_view field, std::string_view value);
    RecordWriter& logical(std::string_view field, bool value);

    void clear();
    const std::string& bytes() const { return bytes_; }

private:
    std::pair<const FieldSpec*, std::size_t> find(std::string_view field) const;

    const std::vector<FieldSpec>& fields_;
    std::vector<std::size_t> offsets_;
    std::string bytes_;
};

using RecordFiller = std::function<void(std::size_t index, RecordWriter& record)>;

/// Writes `count` records, and an empty memo file beside the table when it has memo fields.
void writeDbf(const std::filesystem::path& path, const std::vector<FieldSpec>& fields, std::size_t count,
              const RecordFiller& fill);

}  // namespace selvane::bench

// A DBF table and its memo file, read whole as a printout would read them.
// The input: one byte that says which memo file follows (0 none, 1 ".dbt", 2 ".fpt"), four bytes that give the
// length of the table in little-endian order, the table, and the memo file.

#include <cstdint>

#include "host/bytes/byte_order.h"
#include "host/tables/dbf.h"
#include "platform/error.h"

namespace {

using namespace selvane;

constexpr std::size_t preambleSize = 5;

std::optional<standin::db::FileBytes> memosOf(char kind, std::string_view bytes) {
    if (kind % 3 == 0) return std::nullopt;
    return standin::db::FileBytes{kind % 3 == 1 ? "T.dbt" : "T.fpt", std::string(bytes)};
}

void readWhole(std::string_view input) {
    const std::size_t tableSize =
        std::min<std::size_t>(standin::littleEndian<std::uint32_t>(input, 1), input.size() - preambleSize);
    const std::string_view table = input.substr(preambleSize, tableSize);
    const auto parsed =
        standin::db::parseDbf({"T.dbf", std::string(table)}, memosOf(input[0], input.substr(preambleSize + tableSize)));
    const int columns = static_cast<int>(parsed->schema().columns().size());
    for (int record = 1; record <= parsed->size(); ++record) {
        for (int column = 0; column < columns; ++column) {
            try {
                parsed->get(record, column);
            } catch (const Error&) {
                // A damaged value or memo is reported when it is read, and the others can still be read.
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < preambleSize) return -1;
    try {
        readWhole(input);
    } catch (const Error&) {
        // Damage in the layout is the clear answer to a damaged file.
    }
    return 0;
}

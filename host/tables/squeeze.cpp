#include "host/tables/squeeze.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/session/internal_fault.h"

namespace selvane::standin::db {
namespace {

constexpr char runMark = '\0';
constexpr unsigned char ofZeros = 0x80;
constexpr std::size_t longestRun = 127;
constexpr std::size_t shortestBlanks = 3;

/// How many bytes from `from` on are `c`, up to a run's length: eight at a time, since most of a record's bytes are
/// the blanks of long runs.
std::size_t runAt(std::string_view record, std::size_t from, char c) {
    const std::size_t end = std::min(record.size(), from + longestRun);
    const std::uint64_t eight = 0x0101010101010101U * static_cast<unsigned char>(c);
    std::size_t at = from;
    for (std::uint64_t word = 0; at + sizeof word <= end; at += sizeof word) {
        std::memcpy(&word, record.data() + at, sizeof word);
        if (word != eight) break;
    }
    while (at < end && record[at] == c) ++at;
    return at - from;
}

void addRun(std::string& into, std::size_t length, bool zeros) {
    into += runMark;
    into += static_cast<char>(length | (zeros ? ofZeros : 0U));
}

}  // namespace

void squeeze(std::string_view record, std::string& into) {
    std::size_t at = 0;
    while (at < record.size()) {
        // The stretch up to the next blank or zero is copied whole.
        std::size_t next = at;
        while (next < record.size() && record[next] != ' ' && record[next] != runMark) ++next;
        into.append(record.substr(at, next - at));
        at = next;
        if (at == record.size()) break;
        const bool zeros = record[at] == runMark;
        const std::size_t length = runAt(record, at, record[at]);
        if (zeros || length >= shortestBlanks) {
            addRun(into, length, zeros);
        } else {
            into.append(length, ' ');
        }
        at += length;
    }
}

void unsqueeze(std::string_view squeezed, std::span<char> into) {
    const char* in = squeezed.data();
    const char* const end = in + squeezed.size();
    char* out = into.data();
    // Byte by byte: the stretches between runs are a few bytes long, shorter than a call to find the next run costs.
    while (in < end) {
        const char c = *in++;
        if (c != runMark) {
            *out++ = c;
            continue;
        }
        const auto run = static_cast<unsigned char>(*in++);
        const std::size_t length = run & ~ofZeros;
        out = std::fill_n(out, length, (run & ofZeros) != 0 ? '\0' : ' ');
    }
    checkInternally(out == into.data() + into.size(), "a squeezed record holds another size than its own");
}

}  // namespace selvane::standin::db

#include "host/tables/fingerprints.h"

#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace selvane::standin::db {
namespace {

/// A sum that a change of any few bytes alters, by multiplying: for processors without the instruction below.
std::uint32_t mixedSum(std::string_view bytes) {
    constexpr std::uint64_t odd = 0x9E3779B97F4A7C15;
    std::uint64_t sum = bytes.size();
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        sum = (sum ^ word) * odd;
        sum ^= sum >> 31;
    }
    for (; at < bytes.size(); ++at) sum = (sum ^ static_cast<unsigned char>(bytes[at])) * odd;
    return static_cast<std::uint32_t>(sum ^ (sum >> 32));
}

#if defined(__x86_64__)
/// CRC-32C, which any change of up to 32 bits in a row alters. It takes about three fifths of the instructions of the
/// sum above (96 against 158 for a record of 101 bytes, 25 against 31 for one of 2), and every record that a job reads
/// is summed, the whole file on a read-through or an index.
__attribute__((target("sse4.2"))) std::uint32_t crcSum(std::string_view bytes) {
    std::uint64_t sum = 0xFFFFFFFF;
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, bytes.data() + at, sizeof word);
        sum = _mm_crc32_u64(sum, word);
    }
    auto narrow = static_cast<std::uint32_t>(sum);
    for (; at < bytes.size(); ++at) narrow = _mm_crc32_u8(narrow, static_cast<unsigned char>(bytes[at]));
    return ~narrow;
}
#endif

}  // namespace

std::uint32_t sumOf(std::string_view bytes) {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("sse4.2")) return crcSum(bytes);
#endif
    return mixedSum(bytes);
}

bool Fingerprints::isSummedWhole(std::size_t index) const {
    const std::lock_guard guard(mutex_);
    const Seen& seen = seenOf(index);
    return seen.read && !seen.runs;
}

void Fingerprints::use(std::size_t index, std::size_t count, std::size_t place, std::string_view bytes) {
    const std::lock_guard guard(mutex_);
    Seen& seen = seenOf(index);
    if (!seen.read) startRuns(seen, count);
    if (!seen.runs || seen.runs->used[place]) return;
    seen.runs->used[place] = true;
    seen.runs->sums[runOf(place)] += weighed(place, bytes);
}

bool Fingerprints::isUsed(std::size_t index, std::size_t place) const {
    const std::lock_guard guard(mutex_);
    const Seen& seen = seenOf(index);
    return seen.read && (!seen.runs || seen.runs->used[place]);
}

void Fingerprints::rewrite(std::size_t index, std::size_t place, std::string_view before, std::string_view after) {
    const std::lock_guard guard(mutex_);
    Seen& seen = seenOf(index);
    const std::uint64_t change = weighed(place, after) - weighed(place, before);
    if (!seen.read) return;
    if (!seen.runs) {
        seen.sum += change;
    } else if (seen.runs->used[place]) {
        seen.runs->sums[runOf(place)] += change;
    }
}

void Fingerprints::compareSums(std::uint64_t before, std::uint64_t now) {
    if (now != before) throw TableChanged("changed while it was printed; print again");
}

void Fingerprints::startRuns(Seen& seen, std::size_t count) const {
    seen.runs = std::make_unique<Runs>(noneUsed(count));
    seen.read = true;
}

Fingerprints::Seen& Fingerprints::seenOf(std::size_t index) const {
    auto& page = pages_[index / perPage];
    if (!page) page = std::make_unique<Seen[]>(perPage);
    return page[index % perPage];
}

}  // namespace selvane::standin::db

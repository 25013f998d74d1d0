/*
 * Sorts a table's records by keys made from some of their columns, and finds records by such a
 * key. An `Order` numbers the distinct keys as the records bring them, sorts the keys, renumbers
 * the entries and then lays the records out by a counting sort, so these steps have to run in that
 * order. `KeyedRecords` gathers records under hashed keys as runs of neighbours; a `Lookup` asks
 * its parts for the matches of a key, sorts them at the first request and keeps them. `soughtKey`
 * turns a sought value into the bytes that such keys start with.
 */
#include "host/tables/indexes.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <utility>

#include "host/tables/packed_bits.h"
#include "host/tables/table.h"

namespace selvane::standin::db {

// The key size is read off the record one past the last, so that it is had for a table with no
// records too. Entry 0 belongs to no record, which lets a record's number index the entries
// directly. `codes_` is sized from `entries_` and `bits_`, so it must stay declared after both.
Order::Order(const Table& table, const ColumnList& columns)
    : keySize_(table.keyOfRecord(table.size() + 1, columns).size()),
      entries_(static_cast<std::size_t>(table.size()) + 1),
      codes_(wordsFor(entries_, bits_), 0) {
    const std::size_t live = numberKeys(table, columns);
    const std::vector<std::uint32_t> starts = sortKeys();
    // The records of each key after those of the keys before it, as they lie in the file.
    records_ = PackedRecords(live, [&](const auto& set) {
        // Where the next record of each key goes. With keys B, A, B in records 1 to 3, `starts` is
        // 0, 1, 3: record 1 goes to place 1, record 2 to place 0, record 3 to place 2. Going
        // through the records by number is what keeps equal ones in the file's order.
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t record = 1; record < entries_; ++record) {
            if (const std::uint32_t entry = entryOf(record)) set(next[entry - 1]++, static_cast<int>(record));
        }
    });
    // With as many keys as live records the starts would run 0, 1, 2 and on, which `startOf` gives
    // without them.
    if (keyCount_ < live) starts_.assign(starts.begin(), starts.end());
}

std::size_t Order::numberKeys(const Table& table, const ColumnList& columns) {
    std::vector<std::uint32_t> slots(64, 0);
    std::string key;
    std::uint32_t last = 0;  // The entry of the record before: its key's number and 1
    std::size_t live = 0;
    for (int record = 1; record <= table.size(); ++record) {
        // A deleted record keeps the entry 0 it was made with, which marks it as outside the
        // order.
        if (!table.isLive(record)) continue;
        table.keyOfRecord(record, columns, key);
        // Tables grow in the order of their documents, so a record often has the key of the one before.
        if (last == 0 || key != keyNumbered(last - 1)) last = numberOf(key, static_cast<std::size_t>(record), slots);
        setEntry(static_cast<std::size_t>(record), last);
        ++live;
    }
    return live;
}

/// Inline: it runs for every record whose key is not the one before's.
inline std::uint32_t Order::numberOf(std::string_view key, std::size_t record, std::vector<std::uint32_t>& slots) {
    // Widened before the slot is sought, since a key's slot depends on how many there are. With 64
    // slots and 32 keys, 2 * 33 is over 64, so the next call doubles them.
    if (2 * (keyCount_ + 1) > slots.size()) widenSlots(slots);
    const std::size_t slot = slotOf(key, slots);
    if (slots[slot] == 0) {
        keys_ += key;
        slots[slot] = static_cast<std::uint32_t>(++keyCount_);
        // The entries before `record` are set by now and its own is not: the caller writes that
        // one after the widening, in the new width.
        widenFor(slots[slot], record);
    }
    return slots[slot];
}

void Order::widenSlots(std::vector<std::uint32_t>& slots) const {
    slots.assign(2 * slots.size(), 0);
    for (std::uint32_t code = 0; code < keyCount_; ++code) slots[slotOf(keyNumbered(code), slots)] = code + 1;
}

/// Inline: it runs for every key met and again for every key when the slots are widened.
inline std::size_t Order::slotOf(std::string_view key, const std::vector<std::uint32_t>& slots) const {
    // Works as a remainder only while the number of slots is a power of two, as 64 doubled is. The
    // probe ends because half the slots or more are free.
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
        if (slots[slot] == 0 || keyNumbered(slots[slot] - 1) == key) return slot;
    }
}

std::vector<std::uint32_t> Order::sortKeys() {
    std::vector<std::uint32_t> byKey(keyCount_);
    std::iota(byKey.begin(), byKey.end(), 0);
    // The keys compared are views into `keys_`, which therefore may not change until the sorted
    // copy is complete.
    std::ranges::sort(byKey, {}, [this](std::uint32_t code) { return keyNumbered(code); });
    std::vector<std::uint32_t> renumbered(keyCount_);
    std::string sorted;
    sorted.reserve(keys_.size());
    for (std::uint32_t code = 0; code < keyCount_; ++code) {
        // `byKey` gives the old number at each sorted place, `renumbered` the reverse. Keys met as
        // B, A have the numbers 0 and 1; `byKey` becomes 1, 0, and B is renumbered 1, A 0.
        renumbered[byKey[code]] = code;
        sorted += keyNumbered(byKey[code]);
    }
    keys_ = std::move(sorted);
    std::vector<std::uint32_t> starts(keyCount_ + 1, 0);
    for (std::size_t record = 1; record < entries_; ++record) {
        const std::uint32_t entry = entryOf(record);
        if (entry == 0) continue;
        const std::uint32_t code = renumbered[entry - 1];
        // The new numbers are the old ones in another arrangement, so they fit the present width.
        setEntry(record, code + 1);
        // Counted one place up, so that the sums give starts: one A and two B count as 0, 1, 2 and
        // sum to 0, 1, 3, the last being the number of live records.
        ++starts[code + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    return starts;
}

// The entry 31 still fits five bits; 32 takes six, and all the entries are laid out anew.
void Order::widenFor(std::uint32_t entry, std::size_t set) {
    const auto bits = static_cast<std::size_t>(std::bit_width(entry));
    if (bits <= bits_) return;
    // As often as the keys pass a power of two: the entries set so far are copied, the others are all 0.
    const std::vector<std::uint64_t> narrow =
        std::exchange(codes_, std::vector<std::uint64_t>(wordsFor(entries_, bits)));
    // `bits_` has to change before the copying, since `setEntry` writes in that width while the
    // old entries are read in the former one.
    const std::size_t was = std::exchange(bits_, bits);
    for (std::size_t record = 0; record < set; ++record) setEntry(record, entryIn(narrow, was, record));
}

std::size_t Order::wordsFor(std::size_t entries, std::size_t bits) {
    // A word more, so that an entry is read from two words at most without a test.
    return (entries * bits + 63) / 64 + 1;
}

std::uint32_t Order::entryIn(const std::vector<std::uint64_t>& codes, std::size_t bits, std::size_t record) {
    return static_cast<std::uint32_t>(bitsAt(codes.data(), record * bits, bits));
}

void Order::setEntry(std::size_t record, std::uint32_t entry) {
    setBitsAt(codes_.data(), record * bits_, bits_, entry);
}

// Finds the record by binary search among those of its own key, which ascend by number. A record
// outside the order gives 0, which is also the place of the first one, so ask for live records
// only.
int Order::rankOf(int record) const {
    const std::uint32_t entry = entryOf(static_cast<std::size_t>(record));
    if (entry == 0) return 0;
    const RecordSequence records = this->records();
    const auto first = records.begin() + startOf(entry - 1);
    return static_cast<int>(std::lower_bound(first, records.begin() + startOf(entry), record) - records.begin());
}

// Needs slots to be there: `add` grows them first, and `appendMatches` turns back when there are
// none.
std::size_t KeyedRecords::slotOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
        const int group = slots_[slot] - 1;
        if (group < 0 || keyOf(groups_[static_cast<std::size_t>(group)]) == key) return slot;
    }
}

// The slots hold indexes into `groups_`, so only they are filled again; groups, runs and keys stay
// where they are.
void KeyedRecords::growSlots() {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        slots_[slotOf(keyOf(groups_[group]))] = static_cast<int>(group) + 1;
    }
}

void KeyedRecords::add(std::string_view key, int record) {
    // At most half the slots are taken, so that a key is found in a probe or two.
    if (2 * (groups_.size() + 1) > slots_.size()) growSlots();
    const std::size_t slot = slotOf(key);
    if (slots_[slot] == 0) {
        groups_.push_back({.keyAt = keys_.size(), .keySize = key.size()});
        keys_ += key;
        slots_[slot] = static_cast<int>(groups_.size());
    }
    last_ = slots_[slot] - 1;
    addTo(last_, record);
}

// Spares the hashing of a repeated key. There must have been an `add` before, since `last_` starts
// at -1.
void KeyedRecords::addToLast(int record) {
    addTo(last_, record);
}

// Records 5, 6 and 9 of one key become two runs, 5 with count 2 and 9 with count 1.
void KeyedRecords::addTo(int index, int record) {
    Group& group = groups_[static_cast<std::size_t>(index)];
    if (group.lastRun >= 0) {
        Run& run = runs_[static_cast<std::size_t>(group.lastRun)];
        if (run.first + run.count == record) {
            ++run.count;
            return;
        }
    }
    runs_.push_back({.first = record, .count = 1});
    const int added = static_cast<int>(runs_.size()) - 1;
    if (group.lastRun >= 0) {
        // Reached by its index again, since adding to `runs_` may have moved the runs.
        runs_[static_cast<std::size_t>(group.lastRun)].next = added;
    } else {
        group.firstRun = added;
    }
    group.lastRun = added;
}

void KeyedRecords::appendMatches(std::string_view key, std::vector<int>& into) const {
    if (slots_.empty()) return;
    const int group = slots_[slotOf(key)] - 1;
    if (group < 0) return;
    for (int at = groups_[static_cast<std::size_t>(group)].firstRun; at >= 0;) {
        const Run& run = runs_[static_cast<std::size_t>(at)];
        for (int record = run.first; record < run.first + run.count; ++record) into.push_back(record);
        at = run.next;
    }
}

Lookup::Lookup(std::vector<Keyed> parts, ColumnList orderColumns)
    : parts_(std::move(parts)), orderColumns_(std::move(orderColumns)) {}

Lookup::Lookup(const Records& records, const ColumnList& columns, ColumnList orderColumns)
    : parts_(1), orderColumns_(std::move(orderColumns)) {
    // In the file's order, which reads it a block at a time.
    std::string key;
    for (int record = 1; record <= records.size(); ++record) {
        if (!records.isLive(record)) continue;
        records.keyOfRecord(record, columns, key);
        parts_.front().add(key, record);
    }
}

std::span<const int> Lookup::matches(const Records& records, const std::string& key) const {
    // The matches keep the order they had when the key was first asked for, even if the records
    // change later.
    if (const auto ordered = ordered_.find(key); ordered != ordered_.end()) return ordered->second;
    std::vector<int> found;
    for (const Keyed& part : parts_) part.appendMatches(key, found);
    if (found.empty()) return {};
    putInOrder(records, orderColumns_, found);
    // The span stays good as more keys are added, because an unordered_map does not move its
    // elements. This writes to `ordered_` in a const method without a lock, so calls must not
    // overlap. Keys without matches are not kept.
    return ordered_[key] = std::move(found);
}

void putInOrder(const Records& table, const ColumnList& columns, std::vector<int>& records) {
    if (columns.empty()) {
        std::ranges::sort(records);
        return;
    }
    // Equal keys by their place in the file.
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(records.size());
    for (const int record : records) {
        // Paired with its number, so that the plain sort of pairs settles equal keys by the lower
        // record.
        keyed.emplace_back(std::string(), record);
        table.keyOfRecord(record, columns, keyed.back().first);
    }
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, records.begin(), &std::pair<std::string, int>::second);
}

// For a text column of width 3 and a number of width 5, "AB" gives "AB", "ABC12345" gives "ABC"
// and the key form of 12345, and "ABC12" gives nothing.
std::optional<std::string> soughtKey(const Table& table, const ColumnList& columns, const Value& sought) {
    if (columns.empty()) table.fail("cannot seek in the physical order");
    if (!sought.is(Value::Kind::Text)) return table.keyOfValue(columns.front(), sought);

    std::string_view rest = sought.text().bytes();
    std::string key;
    for (const int column : columns) {
        const Column& field = table.schema()[column];
        const std::string_view piece = rest.substr(0, field.width);
        rest.remove_prefix(piece.size());
        // A text that ends before this field adds nothing for it, which leaves a shorter start
        // that more keys match.
        if (field.type != ColumnType::Number || piece.empty()) {
            key += piece;
            continue;
        }
        const auto number = parseNumber(piece);
        // Part of a number has no key form that the keys could start with, so the piece must fill
        // its field.
        if (!number || piece.size() < field.width) return std::nullopt;
        key += field.keyOfValue(*number);
    }
    // Blanks beyond the last field are let pass; anything else there could match no key.
    if (rest.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    return key;
}

}  // namespace selvane::standin::db

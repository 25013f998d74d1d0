#include "host/tables/table.h"

#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin::db {

Table::Table(std::string origin, Schema schema, std::string records, std::unique_ptr<Storage> storage)
    : origin_(std::move(origin)),
      schema_(std::move(schema)),
      records_(std::move(records)),
      size_(static_cast<int>(records_.size() / schema_.recordSize())),
      storage_(std::move(storage)) {
    records_.append(schema_.recordSize(), ' ');
}

Table::Table(std::string origin, Schema schema, InStorage records, std::unique_ptr<Storage> storage)
    : origin_(std::move(origin)),
      schema_(std::move(schema)),
      records_(schema_.recordSize(), ' '),
      size_(records.records),
      stored_(records.records),
      storage_(std::move(storage)),
      inStorage_(true) {}

std::string Table::placeOf(int record, int column) const {
    std::string place = origin_;
    if (record != 0) place += ", record " + std::to_string(record);
    if (column != Schema::none) place += ", field " + schema_[column].name;
    return place;
}

void Table::fail(const std::string& reason, int record, int column) const {
    throw Error(placeOf(record, column) + ": " + reason);
}

/// Runs an action whose errors give a bare reason, and adds the place to them.
template <class Action>
auto Table::at(int record, int column, Action action) const {
    try {
        return action();
    } catch (const TableChanged& error) {
        fail(error.what());  // whichever record was asked for, another has changed
    } catch (const DamagedRecord& error) {
        fail(error.what(), record);
    } catch (const Error& error) {
        fail(error.what(), record, column);
    }
}

std::string_view Table::bytesOf(int record) const {
    if (inFile(record)) {
        const auto adopted = adopted_.find(record);
        return adopted != adopted_.end() ? std::string_view(adopted->second) : storage_->record(record);
    }
    return std::string_view(records_).substr(offsetOf(std::min(record, size_ + 1)), schema_.recordSize());
}

bool Table::isLive(int record) const {
    if (record < 1 || record > size_) return false;
    return at(record, Schema::none, [&] { return bytesOf(record).front() != deletionMark; });
}

void Table::check(bool toLock) const {
    at(0, Schema::none, [&] { storage_->check(toLock); });
}

void Table::failForField(Name field) const {
    fail("there is no field " + excerpt(field.str()));
}

ColumnList Table::columnsOf(const std::vector<std::string>& fields) const {
    ColumnList columns;
    for (const std::string& field : fields) columns.push_back(columnOf(field));
    return columns;
}

Value Table::get(int record, int column) const {
    return at(record, column, [&]() -> Value {
        const Column& field = schema_[column];
        const std::string_view cell = field.cellIn(bytesOf(record));
        if (field.type != ColumnType::Memo) return field.read(cell);
        if (inFile(record)) return storage_->memo(cell);
        const auto held = heldMemos_.find({record, column});
        return held == heldMemos_.end() ? Text() : held->second;
    });
}

std::string Table::cellFor(int record, int column, const Value& value) {
    return at(record, column, [&] {
        const Column& field = schema_[column];
        if (field.type != ColumnType::Memo) return field.cellFor(value);
        // The table keeps the memos of the records that it holds itself; the cell is left blank.
        return inFile(record) ? storage_->addMemo(value.text()) : std::string(field.width, ' ');
    });
}

void Table::append(std::span<const Condition> values) {
    // The record is the table's alone, even where the others are a file's, which it never reaches.
    const int record = size_ + 1;
    std::string bytes(schema_.recordSize(), ' ');
    std::vector<std::pair<int, Text>> memos;
    for (const auto& [name, value] : values) {
        const int column = columnOf(name);
        const Column& field = schema_[column];
        if (field.type == ColumnType::Text && value.is(Value::Kind::Text) &&
            value.text().trimmedRight().size() > field.width) {
            fail("the text is longer than the field's " + std::to_string(field.width) + " characters", record, column);
        }
        bytes.replace(field.offset, field.width, cellFor(record, column, value));
        if (field.type == ColumnType::Memo) memos.emplace_back(column, value.text());
    }
    for (auto& [column, text] : memos) heldMemos_[{record, column}] = std::move(text);
    records_.insert(offsetOf(record), bytes);
    ++size_;
    ++changes_;
    orders_.clear();
    lookups_.clear();
    narrowed_.clear();
    ++revision_;
}

bool Table::lock(int record) {
    check(true);
    if (!isLive(record) || locked_.contains(record)) return false;
    if (!inFile(record)) {
        // Nobody else sees the records that the table holds itself.
        locked_.insert(record);
        return true;
    }
    const std::string seen(bytesOf(record));
    std::string now = seen;
    if (!at(record, Schema::none, [&] { return storage_->lock(record, now); })) return false;
    // The job goes on from what it has read, in this pass and in those before: a record that is no longer that would
    // mix two states of the table.
    if (now != seen) {
        storage_->unlock(record);
        fail(now.front() == deletionMark ? "deleted while it was printed; print again"
                                         : "changed while it was printed; print again",
             record);
    }
    locked_.insert(record);
    return true;
}

void Table::unlock(int record) noexcept {
    if (locked_.erase(record) > 0 && inFile(record)) storage_->unlock(record);
}

void Table::put(int record, int column, const Value& value) {
    const Column& field = schema_[column];
    const std::string cell = cellFor(record, column, value);
    if (inFile(record)) {
        at(record, column, [&] { storage_->write(record, field.offset, cell); });
    } else if (field.type == ColumnType::Memo) {
        heldMemos_[{record, column}] = value.text();
    }
    adopt(record, std::string(bytesOf(record)).replace(field.offset, field.width, cell));
}

void Table::adopt(int record, std::string_view bytes) {
    const std::string before(bytesOf(record));
    for (int column = 0; column < std::ssize(schema_.columns()); ++column) {
        if (schema_[column].cellIn(bytes) != schema_[column].cellIn(before)) dropIndexesOn(column);
    }
    if (bytes != before) ++changes_;
    if (inFile(record)) {
        adopted_[record] = std::string(bytes);
    } else {
        records_.replace(offsetOf(record), bytes.size(), bytes);
    }
}

void Table::dropIndexesOn(int column) {
    const auto hasColumn = [column](const ColumnList& list) { return std::ranges::count(list, column) > 0; };
    const auto isStale = [&](const auto& entry) { return hasColumn(entry.first); };
    std::size_t dropped = std::erase_if(orders_, isStale);
    const bool ofOrder = hasColumn(orderColumns(1));
    if (ofOrder) {
        // Their matches stand in the first order, and so do those that areas fetched from them.
        dropped += std::exchange(lookups_, {}).size();
    } else {
        dropped += std::erase_if(lookups_, isStale);
    }
    // A narrowed index counts once areas have matches from it.
    const auto staleNarrowed = [&](const Narrowed& narrowed) { return ofOrder || hasColumn(narrowed.columns); };
    dropped += std::ranges::count_if(narrowed_, [&](const Narrowed& n) { return n.lookup && staleNarrowed(n); });
    std::erase_if(narrowed_, staleNarrowed);
    if (dropped > 0) ++revision_;
}

ColumnList Table::orderColumns(int order) const {
    if (order < 1 || order > std::ssize(orderColumns_)) return {};
    return orderColumns_[static_cast<std::size_t>(order - 1)];
}

std::string Table::keyOfRecord(int record, const ColumnList& columns) const {
    std::string key;
    keyOfRecord(record, columns, key);
    return key;
}

void Table::keyOfRecord(int record, const ColumnList& columns, std::string& key) const {
    const std::string_view bytes = at(record, Schema::none, [&] { return bytesOf(record); });
    key.clear();
    for (const int column : columns) {
        const Column& field = schema_[column];
        at(record, column, [&] { field.appendKeyOfCell(field.cellIn(bytes), key); });
    }
}

std::string Table::keyOfValue(int column, const Value& value) const {
    return at(0, column, [&] { return schema_[column].keyOfValue(value); });
}

Text Table::seekText(const std::vector<Value>& values) const {
    const ColumnList columns = orderColumns(1);
    if (values.size() > columns.size()) fail("there is no first order of " + std::to_string(values.size()) + " fields");
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += at(0, columns[i], [&] { return schema_[columns[i]].cellFor(values[i]); });
    }
    return Text::fromBytes(std::move(text));
}

std::shared_ptr<const Order> Table::order(const ColumnList& columns) {
    auto& order = orders_[columns];
    if (!order) {
        check();
        order = std::make_shared<const Order>(*this, columns);
    }
    return order;
}

std::shared_ptr<const Order> Table::builtOrder(const ColumnList& columns) const {
    const auto found = orders_.find(columns);
    return found == orders_.end() ? nullptr : found->second;
}

std::shared_ptr<const Lookup> Table::lookup(const ColumnList& columns) {
    auto& lookup = lookups_[columns];
    if (!lookup) {
        check();
        if (auto parts = keyInParts(columns)) {
            lookup = std::make_shared<const Lookup>(std::move(*parts), orderColumns(1));
        } else {
            // Reads the records again in turn, which tells where the file fails as any single reading does.
            lookup = std::make_shared<const Lookup>(*this, columns, orderColumns(1));
        }
    }
    return lookup;
}

std::vector<int> Table::matches(const ColumnList& columns, std::span<const Value> values) {
    // Most printouts ask once or twice for the lines of one document. A third document's lines mean a run of many,
    // for which one index costs less than reading a large table through for each.
    constexpr int readsBeforeIndex = 2;
    constexpr std::size_t keptReads = 4;
    std::string key;
    for (std::size_t i = 0; i < columns.size(); ++i) key += keyOfValue(columns[i], values[i]);
    if (!lookups_.contains(columns)) {
        // A printout asks for the lines of its document several times over.
        std::erase_if(lastReads_, [this](const Found& found) { return found.changes != changes_; });
        const auto same = [&](const Found& found) { return found.columns == columns && found.key == key; };
        if (const auto found = std::ranges::find_if(lastReads_, same); found != lastReads_.end()) return found->found;
        if (const auto narrowed = narrowedLookup(columns, values)) {
            const auto found = narrowed->matches(*this, key);
            return {found.begin(), found.end()};
        }
        if (++readsThrough_[columns] <= readsBeforeIndex) {
            if (lastReads_.size() == keptReads) lastReads_.erase(lastReads_.begin());
            lastReads_.push_back({columns, key, changes_, readThrough(columns, values)});
            return lastReads_.back().found;
        }
    }
    const auto found = lookup(columns)->matches(*this, key);
    return {found.begin(), found.end()};
}

std::string Table::leadingKey(const ColumnList& columns, std::span<const Value> values) const {
    std::string key;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) key += keyOfValue(columns[i], values[i]);
    return key;
}

std::shared_ptr<const Lookup> Table::narrowedLookup(const ColumnList& columns, std::span<const Value> values) {
    std::erase_if(narrowed_, [this](const Narrowed& narrowed) { return narrowed.changes != changes_; });
    const auto found = std::ranges::find(narrowed_, columns, &Narrowed::columns);
    if (found == narrowed_.end() || found->key != leadingKey(columns, values)) return nullptr;
    if (!found->lookup) {
        // Read again in the file's order, each block's records checked against what the reading through found.
        Lookup::Keyed keyed;
        std::string key;
        for (const int record : found->records) {
            if (!isLive(record)) continue;
            keyOfRecord(record, columns, key);
            keyed.add(key, record);
        }
        std::vector<Lookup::Keyed> parts;
        parts.push_back(std::move(keyed));
        found->lookup = std::make_shared<const Lookup>(std::move(parts), orderColumns(1));
        std::vector<int>().swap(found->records);
    }
    return found->lookup;
}

namespace {

/// Of a file read by a few threads side by side, each reads at least this much.
constexpr std::size_t bytesPerPart = std::size_t{4} << 20;

/// A number as a field of its width and decimals stores it, each value in one way only, and with few enough digits
/// that two such cells that differ hold different numbers.
bool isPlainNumber(std::string_view cell, int decimals) {
    constexpr std::size_t exactDigits = 15;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    while (at < cell.size() && cell[at] == ' ') ++at;
    const bool negative = at < cell.size() && cell[at] == '-';
    at += negative ? 1 : 0;
    const std::size_t whole = at;
    while (at < cell.size() && isDigit(cell[at])) ++at;
    const std::size_t wholeDigits = at - whole;
    if (wholeDigits == 0 || (wholeDigits > 1 && cell[whole] == '0')) return false;
    std::size_t fractionDigits = 0;
    if (decimals > 0) {
        if (at == cell.size() || cell[at] != '.') return false;
        const std::size_t fraction = ++at;
        while (at < cell.size() && isDigit(cell[at])) ++at;
        fractionDigits = at - fraction;
        if (fractionDigits != static_cast<std::size_t>(decimals)) return false;
    }
    if (at != cell.size() || wholeDigits + fractionDigits > exactDigits) return false;
    return !negative || cell.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace

/// What a cell is compared with: the key of the sought value and, where a single cell spells that value, the cell.
struct Table::Probe {
    int column = Schema::none;
    std::string key;
    std::string cell;
    bool plain = false;  ///< No other cell that the field could hold spells the value.
    bool text = false;
    bool storedAlike = false;  ///< Its cell is as a file would store it.
};

Table::Probe Table::probeFor(int column, const Value& value) const {
    const Column& field = schema_[column];
    Probe probe{.column = column, .key = keyOfValue(column, value)};
    if (field.type == ColumnType::Text) {
        probe.cell = probe.key;
        probe.plain = true;
        probe.text = true;
    } else if (field.type == ColumnType::Number) {
        try {
            std::string cell = field.cellFor(value);
            if (field.keyOfCell(cell) != probe.key) return probe;  // rounded to the decimals: no cell spells it
            probe.plain = isPlainNumber(cell, field.decimals);
            probe.cell = std::move(cell);
        } catch (const Error&) {
            // too wide for the field: only the keys can be compared
        }
    }
    return probe;
}

bool Table::holds(int record, std::string_view bytes, const Probe& probe) const {
    const Column& field = schema_[probe.column];
    const std::string_view cell = field.cellIn(bytes);
    if (cell == probe.cell) return true;
    if (probe.plain && (field.type == ColumnType::Text || isPlainNumber(cell, field.decimals))) return false;
    return at(record, probe.column, [&] { return field.keyOfCell(cell) == probe.key; });
}

Table::Verdict Table::judgeStored(int record, std::string_view bytes, std::span<const Probe> probes) const {
    // Most records fail on a cell or two, so only the cells that are compared are looked at as stored; one that the
    // table keeps otherwise leaves the record to be judged as the table keeps it.
    for (const Probe& probe : probes) {
        const std::string_view cell = schema_[probe.column].cellIn(bytes);
        if (probe.text && probe.storedAlike) {
            // Up to the first byte that differs, the cell's bytes are the probe's, and so are kept as stored;
            // when that byte is too, the cell differs as the table keeps it.
            const auto differs = std::ranges::mismatch(cell, probe.cell).in1;
            if (differs == cell.end() && cell.size() == probe.cell.size()) continue;
            if (differs != cell.end() && storage_->keepsAsStored(std::string_view(std::to_address(differs), 1)))
                return Verdict::No;
        }
        if (!storage_->keepsAsStored(cell)) return Verdict::Ask;
        // A text's cell spells its value in one way only.
        if (probe.text ? cell != probe.cell : !holds(record, bytes, probe)) return Verdict::No;
    }
    return Verdict::Yes;
}

bool Table::holdsAll(int record, std::span<const Probe> probes) const {
    const std::string_view bytes = at(record, Schema::none, [&] { return bytesOf(record); });
    if (bytes.front() == deletionMark) return false;
    return std::ranges::all_of(probes, [&](const Probe& probe) {
        if (probe.text) return schema_[probe.column].cellIn(bytes) == probe.cell;
        return holds(record, bytes, probe);
    });
}

namespace {

/// The records of the leading probes are kept while they are few, and given up beyond.
void keepLeading(std::vector<int>& leading, bool& fewLeading, int record, std::size_t most) {
    if (fewLeading) leading.push_back(record);
    if (!fewLeading || leading.size() <= most) return;
    fewLeading = false;
    std::vector<int>().swap(leading);
}

}  // namespace

void Table::judgeAsKept(int record, const Probes& probes, Read& read) const {
    if (!read.fewLeading) {
        if (holdsAll(record, probes.all)) read.found.push_back(record);
        return;
    }
    if (!holdsAll(record, probes.leading)) return;
    keepLeading(read.leading, read.fewLeading, record, probes.most);
    if (holdsAll(record, probes.rest)) read.found.push_back(record);
}

Table::Verdict Table::judgeStoredKeeping(int record, std::string_view bytes, const Probes& probes,
                                         std::vector<int>& leading, bool& fewLeading) const {
    if (!fewLeading) return judgeStored(record, bytes, probes.all);
    Verdict verdict = judgeStored(record, bytes, probes.leading);
    if (verdict == Verdict::No) return verdict;
    if (verdict == Verdict::Yes) verdict = judgeStored(record, bytes, probes.rest);
    if (verdict != Verdict::Ask) keepLeading(leading, fewLeading, record, probes.most);
    return verdict;
}

Table::Read Table::readThroughInTurn(const Probes& probes) const {
    Read read;
    for (int record = 1; record <= size_; ++record) {
        if (!inFile(record) || adopted_.contains(record)) {
            judgeAsKept(record, probes, read);
            continue;
        }
        const std::string_view bytes = at(record, Schema::none, [&] { return storage_->stored(record); });
        if (bytes.front() == deletionMark) continue;
        const Verdict verdict = judgeStoredKeeping(record, bytes, probes, read.leading, read.fewLeading);
        if (verdict == Verdict::Ask) {
            judgeAsKept(record, probes, read);
        } else if (verdict == Verdict::Yes) {
            read.found.push_back(record);
        }
    }
    return read;
}

template <class Each>
void Table::forEachStored(int first, int last, Each each) const {
    constexpr std::size_t readBytes = std::size_t{128} << 10;
    const std::size_t recordSize = schema_.recordSize();
    // Whole runs of the storage, so that a part that starts where a run does reads each run once.
    const auto run = static_cast<std::size_t>(storage_->storedRun());
    const std::size_t perRead = std::max<std::size_t>(1, (readBytes / recordSize + run - 1) / run) * run;
    std::vector<char> buffer(perRead * recordSize);
    for (int record = first; record <= last;) {
        const auto wanted = std::min<std::size_t>(perRead, static_cast<std::size_t>(last - record) + 1);
        const int count = storage_->readStored(record, std::span(buffer).first(wanted * recordSize));
        if (count <= 0) throw Error("the records could not be read");
        for (int i = 0; i < count; ++i, ++record) {
            each(record, std::string_view(buffer.data() + static_cast<std::size_t>(i) * recordSize, recordSize));
        }
    }
}

Table::Judged Table::judgePart(int first, int last, const Probes& probes) const {
    Judged judged;
    forEachStored(first, last, [&](int record, std::string_view bytes) {
        // A record changed in memory is judged as the table keeps it, by the thread that asked.
        if (adopted_.contains(record)) {
            judged.asked.push_back(record);
            return;
        }
        if (bytes.front() == deletionMark) return;
        const Verdict verdict = judgeStoredKeeping(record, bytes, probes, judged.leading, judged.fewLeading);
        if (verdict != Verdict::No) (verdict == Verdict::Yes ? judged.matches : judged.asked).push_back(record);
    });
    return judged;
}

std::optional<Table::Read> Table::readThroughInParts(const Probes& probes) const {
    // Most of the time of reading a large file through goes into bringing its bytes from the system, which a few
    // threads do side by side, each with a part of its own.
    if (!inStorage_ || !storage_->readsStored()) return std::nullopt;
    const std::vector<std::pair<int, int>> bounds = partsOf();
    if (bounds.size() < 2) return std::nullopt;
    Read read;
    const auto judge = [this, &probes](int first, int last) { return judgePart(first, last, probes); };
    // Records judged as the table keeps them go among the others in the file's order.
    const auto add = [](std::vector<int>& into, const std::vector<int>& judged, const std::vector<int>& asked) {
        const auto from = static_cast<std::ptrdiff_t>(into.size());
        into.insert(into.end(), judged.begin(), judged.end());
        const auto middle = static_cast<std::ptrdiff_t>(into.size());
        into.insert(into.end(), asked.begin(), asked.end());
        std::inplace_merge(into.begin() + from, into.begin() + middle, into.end());
    };
    const auto take = [&](const Judged& got) {
        // The records asked for are judged as the table keeps them, in a reading of their own.
        Read asked{.fewLeading = read.fewLeading && got.fewLeading};
        for (const int record : got.asked) judgeAsKept(record, probes, asked);
        add(read.found, got.matches, asked.found);
        read.fewLeading = asked.fewLeading;
        if (read.fewLeading) add(read.leading, got.leading, asked.leading);
        if (read.leading.size() > probes.most) read.fewLeading = false;
        if (!read.fewLeading) std::vector<int>().swap(read.leading);
    };
    if (!inParts(bounds, judge, take)) return std::nullopt;
    take(Judged{.asked = heldRecords()});
    return read;
}

std::vector<int> Table::readThrough(const ColumnList& columns, std::span<const Value> values) {
    // Of a large stored table, the records of the leading values are kept where they are at most so many.
    constexpr int shareOfLeading = 16;
    check();
    // Keys run from the general to the particular, a year before a number, so the last field tells most records apart.
    std::vector<Probe> probes;
    for (std::size_t i = columns.size(); i-- > 0;) probes.push_back(probeFor(columns[i], values[i]));
    // The records of all but the last field are kept where they narrow a large stored table down.
    const bool narrows = inStorage_ && columns.size() > 1;
    std::vector<Probe> leading(probes.begin() + (narrows ? 1 : 0), probes.end());
    // A text is told apart by comparing its bytes alone, so most records fail on it at once.
    std::ranges::stable_partition(probes, &Probe::text);
    std::ranges::stable_partition(leading, &Probe::text);
    for (auto* some : {&probes, &leading}) {
        for (Probe& probe : *some) probe.storedAlike = inStorage_ && storage_->keepsAsStored(probe.cell);
    }
    Probe last = narrows ? probeFor(columns.back(), values.back()) : Probe();
    last.storedAlike = narrows && storage_->keepsAsStored(last.cell);
    const Probes judged{.all = probes,
                        .leading = leading,
                        .rest = narrows ? std::span(&last, 1) : std::span<const Probe>(),
                        .most = narrows ? static_cast<std::size_t>(size_ / shareOfLeading) : 0};
    std::optional<Read> inParts = readThroughInParts(judged);
    Read read = inParts ? std::move(*inParts) : readThroughInTurn(judged);
    if (narrows && read.fewLeading) {
        std::erase_if(narrowed_, [&](const Narrowed& narrowed) { return narrowed.columns == columns; });
        narrowed_.push_back({columns, leadingKey(columns, values), changes_, std::move(read.leading), nullptr});
    }
    putInOrder(*this, orderColumns(1), read.found);
    return std::move(read.found);
}

Table::KeyedPart Table::keyPart(int first, int last, const ColumnList& columns) const {
    KeyedPart part;
    std::string key;
    // The lines of a document lie together: a record whose key cells hold the bytes of the record's before has its key.
    std::string cells;
    std::string lastCells;
    bool keyedLast = false;
    forEachStored(first, last, [&](int record, std::string_view bytes) {
        if (adopted_.contains(record)) {
            part.asked.push_back(record);
            return;
        }
        if (bytes.front() == deletionMark) return;
        cells.clear();
        for (const int column : columns) cells += schema_[column].cellIn(bytes);
        if (keyedLast && cells == lastCells) {
            part.keyed.addToLast(record);
            return;
        }
        // A cell that the table keeps otherwise, recoded or blanked, is keyed as the table keeps it.
        key.clear();
        const bool asStored = std::ranges::all_of(columns, [&](int column) {
            const Column& field = schema_[column];
            const std::string_view cell = field.cellIn(bytes);
            if (!storage_->keepsAsStored(cell)) return false;
            field.appendKeyOfCell(cell, key);
            return true;
        });
        if (asStored) {
            part.keyed.add(key, record);
            lastCells = cells;
            keyedLast = true;
        } else {
            part.asked.push_back(record);
        }
    });
    return part;
}

std::vector<std::pair<int, int>> Table::partsOf() const {
    constexpr std::size_t mostParts = 8;
    const std::size_t bytes = static_cast<std::size_t>(stored_) * schema_.recordSize();
    const std::size_t parts = std::max<std::size_t>(
        1, std::min({bytes / bytesPerPart, mostParts, static_cast<std::size_t>(std::thread::hardware_concurrency())}));
    // Parts meet where the storage's runs do, so that no run is read by two.
    const auto run = static_cast<std::size_t>(storage_->storedRun());
    std::vector<std::pair<int, int>> bounds;
    for (std::size_t part = 0; part < parts; ++part) {
        const auto bound = [&](std::size_t at) {
            return at == parts ? stored_ : static_cast<int>(static_cast<std::size_t>(stored_) * at / parts / run * run);
        };
        bounds.emplace_back(bound(part) + 1, bound(part + 1));
    }
    return bounds;
}

std::optional<std::vector<Lookup::Keyed>> Table::keyInParts(const ColumnList& columns) const {
    // Reading the records as their file holds them spares the recoding and blanking of whole records, and a large
    // file is read and keyed by a few threads side by side.
    if (!inStorage_ || !storage_->readsStored()) return std::nullopt;
    const std::vector<std::pair<int, int>> bounds = partsOf();
    std::vector<Lookup::Keyed> parts;
    Lookup::Keyed asked;
    std::string key;
    const auto keyAsKept = [&](const std::vector<int>& records) {
        for (const int record : records) {
            if (!isLive(record)) continue;
            keyOfRecord(record, columns, key);
            asked.add(key, record);
        }
    };
    const auto keyed = [this, &columns](int first, int last) { return keyPart(first, last, columns); };
    const bool done = inParts(bounds, keyed, [&](KeyedPart got) {
        parts.push_back(std::move(got.keyed));
        keyAsKept(got.asked);
    });
    if (!done) return std::nullopt;
    keyAsKept(heldRecords());
    parts.push_back(std::move(asked));
    return parts;
}

std::vector<int> Table::heldRecords() const {
    std::vector<int> held;
    for (int record = stored_ + 1; record <= size_; ++record) held.push_back(record);
    return held;
}

template <class Work, class Take>
bool Table::inParts(const std::vector<std::pair<int, int>>& bounds, Work work, Take take) const {
    // A part that fails leaves the table to be read again in turn, which tells where the file fails as a single
    // reading does.
    try {
        if (bounds.size() == 1) {
            take(work(bounds.front().first, bounds.front().second));
            return true;
        }
        std::vector<std::future<std::invoke_result_t<Work, int, int>>> results;
        for (const auto& [first, last] : bounds) {
            results.push_back(std::async(std::launch::async, [&work, first, last] { return work(first, last); }));
        }
        for (auto& result : results) take(result.get());
    } catch (const Error&) {
        return false;
    } catch (const std::system_error&) {
        return false;  // no threads to be had
    }
    return true;
}

}  // namespace selvane::standin::db

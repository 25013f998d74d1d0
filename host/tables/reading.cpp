#include "host/tables/reading.h"

#include <algorithm>

#include "host/tables/in_parts.h"

namespace selvane::standin::db {
namespace {

bool isText(const Probe& probe) {
    return probe.text;
}

}  // namespace

Question questionOf(const Records& records, const ColumnList& columns, std::span<const Value> values) {
    // Of a large stored table, the records of the leading values are kept where they are at most so many.
    constexpr int shareOfLeading = 16;
    Question question;
    // Keys run from the general to the particular, a year before a number, so the last field tells most records apart.
    for (std::size_t i = columns.size(); i-- > 0;) question.all.push_back(probeFor(records, columns[i], values[i]));
    // The records of all but the last field are kept where they narrow a large stored table down.
    const bool stored = records.storedRecords() > 0;
    if (stored && columns.size() > 1) {
        question.rest.push_back(question.all.front());
        question.most = static_cast<std::size_t>(records.size() / shareOfLeading);
    }
    question.leading.assign(question.all.begin() + std::ssize(question.rest), question.all.end());
    // A text is told apart by comparing its bytes alone, so most records fail on it at once.
    // Not std::ranges's: clang 14 cannot make the subrange that it returns.
    std::stable_partition(question.all.begin(), question.all.end(), isText);
    std::stable_partition(question.leading.begin(), question.leading.end(), isText);
    for (auto* some : {&question.all, &question.leading, &question.rest}) {
        for (Probe& probe : *some) probe.storedAlike = stored && records.keepsAsStored(probe.cell);
    }
    return question;
}

Verdict Reading::judgeStored(int record, std::string_view bytes) {
    const Verdict verdict =
        fewLeading ? judgeStoredKeeping(record, bytes) : db::judgeStored(*records_, record, bytes, question_->all);
    if (verdict == Verdict::Yes) found.push_back(record);
    return verdict;
}

/// By the leading probes first, keeping the record among theirs where its bytes tell.
Verdict Reading::judgeStoredKeeping(int record, std::string_view bytes) {
    const Verdict ofLeading = db::judgeStored(*records_, record, bytes, question_->leading);
    if (ofLeading != Verdict::Yes) return ofLeading;
    const Verdict verdict = db::judgeStored(*records_, record, bytes, question_->rest);
    if (verdict != Verdict::Ask) keepLeading(record);
    return verdict;
}

void Reading::judgeKept(int record) {
    if (!fewLeading) {
        if (holdsAll(*records_, record, question_->all)) found.push_back(record);
        return;
    }
    if (!holdsAll(*records_, record, question_->leading)) return;
    keepLeading(record);
    if (holdsAll(*records_, record, question_->rest)) found.push_back(record);
}

namespace {

/// Both in the file's order.
void mergeInto(std::vector<int>& into, const std::vector<int>& more) {
    const auto middle = into.insert(into.end(), more.begin(), more.end());
    std::inplace_merge(into.begin(), middle, into.end());
}

}  // namespace

void Reading::add(const Reading& other) {
    mergeInto(found, other.found);
    if (!other.fewLeading) {
        if (fewLeading) giveUpLeading();
        return;
    }
    if (!fewLeading) return;
    mergeInto(leading, other.leading);
    if (leading.size() > question_->most) giveUpLeading();
}

/// The records of the leading probes are kept while they are few, and given up beyond.
void Reading::keepLeading(int record) {
    leading.push_back(record);
    if (leading.size() > question_->most) giveUpLeading();
}

void Reading::giveUpLeading() {
    fewLeading = false;
    std::vector<int>().swap(leading);
}

namespace {

Reading readInTurn(const Records& records, const Question& question) {
    Reading read(records, question);
    const int stored = records.storedRecords();
    const int size = records.size();
    for (int record = 1; record <= size; ++record) {
        if (record > stored || records.isChanged(record)) {
            read.judgeKept(record);
            continue;
        }
        const HeldRecord stored = records.stored(record);
        if (stored.bytes().front() == Records::deletionMark) continue;
        if (read.judgeStored(record, stored.bytes()) == Verdict::Ask) read.judgeKept(record);
    }
    return read;
}

/// A part's reading, and the records that it leaves to be judged as the table keeps them.
struct Part {
    Reading reading;
    std::vector<int> asked;
};

Part judgePart(const Records& records, const Question& question, int first, int last) {
    Part part{.reading = Reading(records, question), .asked = {}};
    forEachStored(records, first, last, [&](int record, std::string_view bytes) {
        // A record changed in memory is judged as the table keeps it, by the thread that asked.
        if (records.isChanged(record)) {
            part.asked.push_back(record);
            return;
        }
        if (bytes.front() == Records::deletionMark) return;
        if (part.reading.judgeStored(record, bytes) == Verdict::Ask) part.asked.push_back(record);
    });
    return part;
}

/// Those added after the file's, in their order.
std::vector<int> heldRecords(const Records& records) {
    std::vector<int> held;
    for (int record = records.storedRecords() + 1; record <= records.size(); ++record) held.push_back(record);
    return held;
}

/// Nothing where the table is too small to be worth it, or where a part fails.
std::optional<Reading> readInParts(const Records& records, const Question& question) {
    if (!records.readsStored()) return std::nullopt;
    const std::vector<std::pair<int, int>> bounds = partsOf(records);
    if (bounds.size() < 2) return std::nullopt;
    Reading read(records, question);
    const auto judge = [&](int first, int last) { return judgePart(records, question, first, last); };
    const auto take = [&](const Part& part) {
        // The records asked for are judged as the table keeps them, in a reading of their own.
        Reading asked(records, question, read.fewLeading && part.reading.fewLeading);
        for (const int record : part.asked) asked.judgeKept(record);
        read.add(part.reading);
        read.add(asked);
    };
    if (!inParts(bounds, judge, take)) return std::nullopt;
    take(Part{.reading = Reading(records, question), .asked = heldRecords(records)});
    return read;
}

/// The live records from `first` to `last` by the keys of their stored bytes, and those to be keyed as the table
/// keeps them.
struct KeyedPart {
    Lookup::Keyed keyed;
    std::vector<int> asked;
};

/// Keys the live records of a part by their stored bytes, one record at a time.
class PartKeys {
public:
    PartKeys(const Records& records, const ColumnList& columns)
        : records_(records), columns_(columns), schema_(records.schema()) {}

    void take(int record, std::string_view bytes) {
        if (records_.isChanged(record)) {
            part.asked.push_back(record);
            return;
        }
        if (bytes.front() == Records::deletionMark) return;
        gatherCells(bytes);
        if (keyedLast_ && cells_ == lastCells_) {
            part.keyed.addToLast(record);
            return;
        }
        takeKeyed(record, bytes);
    }

    KeyedPart part;

private:
    void gatherCells(std::string_view bytes) {
        cells_.clear();
        for (const int column : columns_) cells_ += schema_[column].cellIn(bytes);
    }

    void takeKeyed(int record, std::string_view bytes) {
        if (!keyAsStored(bytes)) {
            part.asked.push_back(record);
            return;
        }
        part.keyed.add(key_, record);
        lastCells_ = cells_;
        keyedLast_ = true;
    }

    /// A cell that the table keeps otherwise, recoded or blanked, is keyed as the table keeps it.
    bool keyAsStored(std::string_view bytes) {
        key_.clear();
        return std::ranges::all_of(columns_, [&](int column) { return appendKeyOfCell(schema_[column], bytes); });
    }

    bool appendKeyOfCell(const Column& field, std::string_view bytes) {
        const std::string_view cell = field.cellIn(bytes);
        if (!records_.keepsAsStored(cell)) return false;
        field.appendKeyOfCell(cell, key_);
        return true;
    }

    const Records& records_;
    const ColumnList& columns_;
    const Schema& schema_;
    std::string key_;
    // The lines of a document lie together: a record whose key cells hold the bytes of the record's before has its key.
    std::string cells_;
    std::string lastCells_;
    bool keyedLast_ = false;
};

KeyedPart keyPart(const Records& records, int first, int last, const ColumnList& columns) {
    PartKeys keys(records, columns);
    forEachStored(records, first, last, [&](int record, std::string_view bytes) { keys.take(record, bytes); });
    return std::move(keys.part);
}

/// The live ones among `some` into `asked`, by their keys as the table keeps them.
void keyAsKept(const Records& records, const ColumnList& columns, const std::vector<int>& some, Lookup::Keyed& asked) {
    std::string key;
    for (const int record : some) {
        if (!records.isLive(record)) continue;
        records.keyOfRecord(record, columns, key);
        asked.add(key, record);
    }
}

}  // namespace

Reading readThrough(const Records& records, const Question& question) {
    if (std::optional<Reading> inParts = readInParts(records, question)) return std::move(*inParts);
    return readInTurn(records, question);
}

std::optional<std::vector<Lookup::Keyed>> keyInParts(const Records& records, const ColumnList& columns) {
    // Reading the records as their file holds them spares the recoding and blanking of whole records, and a large
    // file is read and keyed by a few threads side by side.
    if (!records.readsStored()) return std::nullopt;
    std::vector<Lookup::Keyed> parts;
    Lookup::Keyed asked;
    const auto keyed = [&](int first, int last) { return keyPart(records, first, last, columns); };
    const bool done = inParts(partsOf(records), keyed, [&](KeyedPart got) {
        parts.push_back(std::move(got.keyed));
        keyAsKept(records, columns, got.asked, asked);
    });
    if (!done) return std::nullopt;
    keyAsKept(records, columns, heldRecords(records), asked);
    parts.push_back(std::move(asked));
    return parts;
}

}  // namespace selvane::standin::db

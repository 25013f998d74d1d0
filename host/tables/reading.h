#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/tables/indexes.h"
#include "host/tables/probes.h"

// Reading a table through, in turn or in parts: for the matches of a question, or for the keys of an index.
namespace selvane::standin::db {

/// A question as a reading through judges it. While the records of its leading probes are few, they are kept, and a
/// record is judged by those probes and then by the rest; after, by all of them at once.
struct Question {
    std::vector<Probe> all;  ///< In the order that rules records out soonest
    std::vector<Probe> leading;
    std::vector<Probe> rest;
    std::size_t most = 0;  ///< Of the records of the leading probes that are kept
};

/// The probes of `values` sought in `columns`. Where a large stored table is asked about several columns, the leading
/// probes are those of all but the last.
Question questionOf(const Records& records, const ColumnList& columns, std::span<const Value> values);

/// What a reading through finds: the matches, and those of the leading probes alone while they are few, each in the
/// file's order. Records are judged in that order, and readings of parts are added in it.
class Reading {
public:
    Reading(const Records& records, const Question& question, bool few = true)
        : fewLeading(few), records_(&records), question_(&question) {}

    /// Of a live record by its bytes as its file stores them; `Ask` leaves it to `judgeKept`.
    Verdict judgeStored(int record, std::string_view bytes);
    /// Of a record as the table keeps it.
    void judgeKept(int record);
    /// What a reading of other records found, later ones or those that this one left to be judged as kept.
    void add(const Reading& other);

    std::vector<int> found;
    std::vector<int> leading;
    bool fewLeading = true;

private:
    Verdict judgeStoredKeeping(int record, std::string_view bytes);
    void keepLeading(int record);
    void giveUpLeading();

    const Records* records_;
    const Question* question_;
};

/// The records read through, in parts by a few threads where the file is large.
Reading readThrough(const Records& records, const Question& question);

/// The live records by the keys of `columns`, each part's read by a thread of its own. Nothing where the records are
/// not read from their file, or where a part fails.
std::optional<std::vector<Lookup::Keyed>> keyInParts(const Records& records, const ColumnList& columns);

}  // namespace selvane::standin::db

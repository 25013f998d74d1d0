#pragma once

#include <string>
#include <string_view>

#include "host/tables/held_record.h"

namespace selvane::standin::db {

/// The last record that a table gave, where its file's bytes lie, and as the table keeps it: those bytes, or a copy
/// recoded or blanked in a place of its own. A printout reads the cells of a record one after the other, so whether the
/// record must be recoded or blanked is decided once for all of them, until its bytes are read into again.
class LastRecord {
public:
    /// What was given of `record`, while the bytes that it came from are where they were; none otherwise.
    const HeldRecord* find(int record) const { return record == record_ && held_.isCurrent() ? &given_ : nullptr; }

    /// `held`, the bytes of `record` as its file holds them, given as they are.
    HeldRecord keep(int record, const HeldRecord& held) {
        record_ = record;
        held_ = held;
        given_ = held;
        return given_;
    }

    /// `held` given as `rewrite` makes a copy of its bytes, in the place of the copy, which the next one takes.
    template <class Rewrite>
    HeldRecord keepRewritten(int record, const HeldRecord& held, const Rewrite& rewrite) {
        keep(record, held);
        ++rewrites_;
        copy_.assign(held.bytes());
        rewrite(copy_);
        given_ = HeldRecord(copy_, rewrites_);
        return given_;
    }

private:
    int record_ = -1;
    HeldRecord held_;
    HeldRecord given_;
    std::string copy_;
    LoadCount rewrites_;  ///< Goes up whenever `copy_` is overwritten, and when the table ends
};

}  // namespace selvane::standin::db

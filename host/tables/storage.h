#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace selvane::standin::db {

/// What lies behind a table's records in memory: its memos, and the file that other programs share, if there is one.
/// The calls throw Error with the bare reason.
class Storage {
public:
    virtual ~Storage() = default;

    virtual Text memo(std::string_view cell) const = 0;
    /// Keeps a memo and returns the cell that points to it.
    virtual std::string addMemo(const Text& text) = 0;

    /// False when somebody else holds the record. Otherwise `bytes` are brought up to date.
    virtual bool lock(int record, std::string& bytes) = 0;
    virtual void unlock(int record) noexcept = 0;
    /// Changes some bytes of a locked record.
    virtual void write(int record, std::size_t offset, std::string_view bytes) = 0;
    virtual bool canGrow() const = 0;
};

}  // namespace selvane::standin::db

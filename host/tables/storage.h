#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/tables/held_record.h"
#include "host/tables/lock_holder.h"
#include "host/tables/record_sequence.h"
#include "platform/error.h"
#include "platform/text.h"

namespace selvane::standin::db {

/// Where a table tells what a user should know but that does not stop the job: one line that names the table.
using Notices = std::function<void(const Text&)>;

/// Records that have been read before now hold other bytes: the table, not a record, is at fault.
class TableChanged : public Error {
public:
    using Error::Error;
};

/// A record's own bytes are damaged: the record as a whole, not one of its fields, is at fault.
class DamagedRecord : public Error {
public:
    using Error::Error;
};

/// Bytes of a record, from `offset` on, that change.
struct CellChange {
    std::size_t offset;
    std::string bytes;
};

/// What lies behind a table's records in memory: its memos, and the file that other programs share, if there is one.
/// The calls of a record are made of those of the file alone: the table keeps those that it holds itself. The calls
/// throw Error with the bare reason.
class Storage {
public:
    virtual ~Storage() = default;

    virtual Text memo(std::string_view cell) const = 0;
    /// Keeps a memo and returns the cell that points to it.
    virtual std::string addMemo(const Text& text) = 0;

    /// False when somebody else holds the record. Otherwise `bytes`, the record as the table keeps it, become the
    /// record as it is stored now.
    virtual bool lock(int record, std::string& bytes) = 0;
    virtual void unlock(int record) noexcept = 0;
    /// Who holds a record's lock that `lock` could not take; nothing for a table that no one else shares.
    virtual std::optional<db::LockHolder> lockHolder(int /*record*/) const { return {}; }
    /// The file that other programs share; null for a table in memory.
    virtual const std::filesystem::path* file() const { return nullptr; }
    /// Changes some bytes of a locked record in one write, which is on the disk when the call returns: a file that
    /// holds some of them holds all. The bytes between two changes are written as the file held them.
    virtual void write(int record, std::span<const CellChange> changes) = 0;

    /// For a table whose records stay in their file and are read when they are used: the bytes of one, as a table
    /// keeps them. Like `stored`, only from the thread that made the storage. Good until the next call, which may put
    /// other bytes in their place, or the end of the storage: the record refuses its bytes once either has come.
    /// `record` and `stored` are reads, and const as such: what they change is what the storage holds of its file, the
    /// blocks read, the sums of what was read and the last record recoded, which are kept `mutable` as caches of it;
    /// the spelling of a code page that the file does not name, which the first text beyond ASCII settles once; and
    /// whether the user has been told of the asterisks blanked and of the characters that cannot be shown, which is
    /// told once a table. Since they change them, they are called from one thread, where `readStored`, which changes
    /// only the sums and the stamp of the header last checked, each under its lock, is called from several.
    virtual HeldRecord record(int /*record*/) const { return HeldRecord::lasting({}); }
    /// The same record as its file holds it, before the table's changes to it, good as `record` is. A cell of it that
    /// `keepsAsStored` accepts is what `record` gives for it; the others may differ.
    virtual HeldRecord stored(int record) const { return this->record(record); }
    virtual bool keepsAsStored(std::string_view /*cell*/) const { return true; }
    /// Whether `readStored` reads the records from their file.
    virtual bool readsStored() const { return false; }
    /// Records from `first` on as their file holds them, as many as fit whole in `into`, checked as `stored` checks
    /// one; returns how many were read. Safe to call from several threads at once, so that a large table can be read
    /// through in parts.
    virtual int readStored(int /*first*/, std::span<char> /*into*/) const { return 0; }
    /// How many records `readStored` reads together: a reading that begins and ends at multiples of it, counted from
    /// the first record, or at the last record, reads no more than it is asked for.
    virtual int storedRun() const { return 1; }
    /// Throws Error when the file can no longer be trusted to hold the records that were opened; before a lock, also
    /// when another file has taken its name, since a write must reach the file that others read.
    virtual void check(bool /*toLock*/) const {}
    /// While `keep`, the blocks that a walk reads in turn are kept as those met out of turn are: a walk in the order of
    /// the file before walks in another order that come back to them.
    virtual void keepBlocksReadInTurn(bool /*keep*/) const {}
    /// The walks to come meet `records`, numbered from 1, in this order, which is not the file's: a table read from its
    /// file may set them aside in that order as it reads them in turn.
    virtual void walkToCome(RecordSequence /*records*/) const {}
};

}  // namespace selvane::standin::db

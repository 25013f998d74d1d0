#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/tables/file.h"

namespace selvane::standin::db {

/// A message that a run had given the server whole but for its end, and whose document it had not yet marked.
struct InFlight {
    int record = 0;
    std::string document;  ///< As the run's lines name it.
    long process = 0;
    std::string since;  ///< "2026-03-31 12:00:00", by this machine's clock.
    /// The record's mail state before the message went, as the table holds it: a mark changes it.
    std::string state;
    /// This run has said so of the document, and does not send it: the note is done with once the document is marked.
    bool told = false;
};

/// What a run holds on a table while it sends mail from it, from before it first changes a mail state until it ends,
/// so that a second run can neither hand the first one's documents over again nor send them twice. It is a lock on a
/// byte far beyond the records, where no record lock reaches: other processes see it, and so do other machines on a
/// shared folder whose file system carries locks. It belongs to its open file, so two runs in one process meet at it
/// too.
///
/// Beside it, in a hidden file next to the table, the holder notes the message in flight before its end goes to the
/// server, and clears the note once its document is marked: a run killed between the server's answer and the mark
/// leaves the note to the next holder, which does not send that document again.
class MailStateLock {
public:
    /// Throws Error that names the table when another run or program holds it, or the table cannot be written.
    explicit MailStateLock(const std::filesystem::path& table);

    /// The notes that earlier runs left, whatever became of their documents since.
    const std::vector<InFlight>& leftByEarlierRuns() const { return earlier_; }
    /// An earlier run's note of `record`, if one is left.
    InFlight* leftByEarlierRun(int record);
    /// Notes the message of `message.record` in flight; throws Error when the note cannot be written, before anything
    /// of the end has gone.
    void note(InFlight message);
    /// The record's lock is given back, its document marked or its message not sent: this run's note of it is done
    /// with, and an earlier run's too once this run has told of it. A lock given back after the hand-over of a batch,
    /// before the sending, leaves an earlier note as it is.
    void clear(int record) noexcept;
    /// Forgets an earlier run's note of `record`, whose document that run has marked after all.
    void forget(int record) noexcept;

private:
    /// The notes of the earlier runs and of this one, a line each.
    std::string noteLines() const;
    void writeNotes() const;
    void rewriteNotes() const noexcept;

    DataFile file_;
    std::filesystem::path notes_;
    std::vector<InFlight> earlier_;
    std::optional<InFlight> current_;
};

/// The file beside `table` in which the holder of its mail lock notes the messages in flight.
std::filesystem::path inFlightNotes(const std::filesystem::path& table);

}  // namespace selvane::standin::db

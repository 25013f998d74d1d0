#include "host/tables/mail_state_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/bytes/file_writes.h"
#include "host/tables/lock_holder.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

/// Beyond any table that the file formats allow, and beyond every offset at which other programs lock records.
constexpr std::size_t mailStateOffset = std::size_t{1} << 40;

/// Nothing where a field is missing, or the record or the process is not a number.
std::optional<InFlight> noteOf(const std::string& line) {
    std::istringstream fields(line);
    InFlight note;
    std::string record, process;
    if (std::getline(fields, record, '\t') && std::getline(fields, process, '\t') &&
        std::getline(fields, note.since, '\t') && std::getline(fields, note.state, '\t') &&
        std::getline(fields, note.document)) {
        try {
            note.record = std::stoi(record);
            note.process = std::stol(process);
            return note;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

/// One note a line: "record<TAB>process<TAB>since<TAB>state<TAB>document". A line cut short by a kill has no end, and
/// is no note.
std::vector<InFlight> readNotes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<InFlight> notes;
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;
        if (std::optional<InFlight> note = noteOf(line)) notes.push_back(std::move(*note));
    }
    return notes;
}

}  // namespace

std::filesystem::path inFlightNotes(const std::filesystem::path& table) {
    return table.parent_path() / ("." + table.filename().string() + ".sending");
}

MailStateLock::MailStateLock(const std::filesystem::path& table) try
    : file_(table, DataFile::Access::Update), notes_(inFlightNotes(table)) {
    if (file_.tryLock(mailStateOffset, 1)) {
        // Only the holder writes the notes: whatever is there, the runs before it left.
        earlier_ = readNotes(notes_);
        return;
    }
    const LockHolder holder = lockHolder(file_, mailStateOffset, 1);
    const std::string process = holder.process ? " (process " + std::to_string(*holder.process) + ")" : "";
    // Another program that locks the whole table, as it may to write it, holds this byte too.
    throw Error((holder.anotherProgram ? "locked by another program" : "another run is sending mail from this table") +
                process + "; try again when it ends");
} catch (const Error& error) {
    throw Error(table.string() + ": " + error.what());
}

InFlight* MailStateLock::leftByEarlierRun(int record) {
    const auto found = std::ranges::find(earlier_, record, &InFlight::record);
    return found != earlier_.end() ? &*found : nullptr;
}

void MailStateLock::note(InFlight message) {
    current_ = std::move(message);
    writeNotes();
}

void MailStateLock::clear(int record) noexcept {
    const bool current = current_ && current_->record == record;
    if (current) current_.reset();
    if (std::erase_if(earlier_, [&](const InFlight& note) { return note.record == record && note.told; }) > 0 ||
        current) {
        rewriteNotes();
    }
}

void MailStateLock::forget(int record) noexcept {
    if (std::erase_if(earlier_, [&](const InFlight& note) { return note.record == record; }) > 0) rewriteNotes();
}

// A note left standing names a document that its mark, or the next run's look at it, shows for what it is.
void MailStateLock::rewriteNotes() const noexcept {
    try {
        writeNotes();
    } catch (const std::exception&) {
    }
}

std::string MailStateLock::noteLines() const {
    std::string notes;
    std::vector<const InFlight*> all;
    for (const InFlight& note : earlier_) all.push_back(&note);
    if (current_) all.push_back(&*current_);
    for (const InFlight* note : all) {
        notes += std::to_string(note->record) + '\t' + std::to_string(note->process) + '\t' + note->since + '\t' +
                 note->state + '\t' + note->document + '\n';
    }
    return notes;
}

// Written whole under another name and then renamed, so that a kill leaves the notes before or after, never half.
void MailStateLock::writeNotes() const {
    const std::string notes = noteLines();
    std::error_code ignored;
    if (notes.empty()) {
        std::filesystem::remove(notes_, ignored);
        return;
    }
    const std::filesystem::path written = notes_.string() + ".new";
    const int descriptor = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int reason = descriptor >= 0 ? writeAll(descriptor, notes) : errno;
    if (descriptor >= 0) ::close(descriptor);
    if (reason == 0 && ::rename(written.c_str(), notes_.c_str()) != 0) reason = errno;
    if (reason != 0) {
        // Only what this run has begun to write is removed.
        if (descriptor >= 0) std::filesystem::remove(written, ignored);
        throw Error(notes_.string() + ": cannot note the message in flight: " + writeFailure(reason));
    }
}

}  // namespace selvane::standin::db

#include "host/tables/mail_state_lock.h"

#include "host/tables/lock_holder.h"
#include "platform/error.h"

namespace selvane::standin::db {
namespace {

/// Beyond any table that the file formats allow, and beyond every offset at which other programs lock records.
constexpr std::size_t mailStateOffset = std::size_t{1} << 40;

}  // namespace

MailStateLock::MailStateLock(const std::filesystem::path& table) try : file_(table, DataFile::Access::Update) {
    if (file_.tryLock(mailStateOffset, 1)) return;
    const LockHolder holder = lockHolder(file_, mailStateOffset, 1);
    const std::string process = holder.process ? " (process " + std::to_string(*holder.process) + ")" : "";
    // Another program that locks the whole table, as it may to write it, holds this byte too.
    throw Error((holder.anotherProgram ? "locked by another program" : "another run is sending mail from this table") +
                process + "; try again when it ends");
} catch (const Error& error) {
    throw Error(table.string() + ": " + error.what());
}

}  // namespace selvane::standin::db

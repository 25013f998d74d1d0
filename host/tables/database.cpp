/*
 * Serves table calls by area number: cursor finds the open area, or throws, and the call passes to
 * its WorkArea. Opening an area selects it and remembers the one selected before, which closing it
 * selects again. Queries are areas too, kept as a stack whose top XQLNEXT and XQLCLOSE work on;
 * the cursor of a closed query is kept for a later one on the same fields. For a table file with
 * mail states RECLOCK must come first, then leftInFlight and noteInFlight, then the mark, then
 * RECUNLOCK, as the notes belong to a lock that RECLOCK takes.
 */
#include "host/tables/database.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <exception>
#include <utility>

#include "host/session/excerpt.h"
#include "host/tables/catalog.h"
#include "host/tables/mail_state_lock.h"
#include "host/tables/work_area.h"
#include "platform/error.h"
#include "platform/fields.h"

namespace selvane::standin {

using db::Catalog;
using db::Schema;
using db::Table;
using db::WorkArea;

namespace {

/// The record's mail state as one line of visible text: its `SENDMAIL` and its `SM_INFO`.
std::string mailStateOf(const Table& table, int record) {
    // A SENDMAIL of 2 with an SM_INFO of "abc" gives "2|abc". The line goes into a note, and a
    // later run compares it with the record's line of that time, so a change of its form would
    // make the notes already written look outdated.
    const Value sent = table.get(record, table.columnOf(SENDMAIL.name));
    const Value info = table.get(record, table.columnOf(SM_INFO.name));
    const std::string number = sent.is(Value::Kind::Number) ? std::to_string(static_cast<long>(sent.number())) : "";
    return number + '|' + visible(info.is(Value::Kind::Text) ? info.text().trimmed() : Text());
}

// A run locks a record of such a table to change its mail state, of which `SM_INFO` is the second half: a table
// without it would be left with the first half changed. The state is written with its second half, so that a run
// killed between the two leaves both as they were.
bool holdsMailStates(Table& table) {
    const int state = table.schema().find(SENDMAIL.name);
    if (state == Schema::none) return false;
    // Called for the Error that it throws when the table lacks the field; its answer is not
    // needed.
    table.columnOf(SM_INFO.name);
    table.writeWithNext(state);
    return true;
}

/// "past the end of its table", or "locked by another program (process 1234)" and the like.
std::string whyRefused(const WorkArea& area) {
    const Table& table = area.table();
    if (!table.isLive(area.record())) return "past the end of its table";
    const std::optional<db::LockHolder> holder = table.lockHolder(area.record());
    // The holder may have let go since the lock was refused, or be unknown; a default LockHolder
    // then supplies the words.
    return "locked by " + holder.value_or(db::LockHolder()).described();
}

}  // namespace

Database::Database() : catalog_(std::make_unique<Catalog>()) {}

// The header only declares Catalog, WorkArea and MailStateLock; destroying the unique_ptrs to them
// needs the full types, so this cannot move there.
Database::~Database() = default;

void Database::addFolder(const std::filesystem::path& folder) {
    catalog_->addFolder(folder);
}

void Database::setNotices(std::function<void(const Text&)> notices) {
    catalog_->setNotices(std::move(notices));
}

void Database::setRefusedLocks(std::function<void(AreaNumber area, const std::string& why)> refused) {
    refusedLocks_ = std::move(refused);
}

void Database::setReleasedLocks(std::function<void()> released) {
    releasedLocks_ = std::move(released);
}

void Database::setMailing(std::function<void()> mailing) {
    mailing_ = std::move(mailing);
}

void Database::addTable(Name table, const nlohmann::json& definition) {
    catalog_->addTable(table, definition);
}

void Database::append(Name table, const std::vector<Condition>& values) {
    catalog_->get(table)->append(values);
}

bool Database::hasTable(Name table) const {
    return catalog_->has(table);
}

void Database::watchFields() {
    catalog_->watchFields();
}

std::vector<std::pair<std::string, std::vector<std::string>>> Database::fieldsAsked() const {
    return catalog_->fieldsAsked();
}

Database::TableState Database::state(Name table) {
    const std::shared_ptr<Table>& found = catalog_->get(table);
    return {found, found->changes()};
}

bool Database::hasField(Name table, Name field) {
    return catalog_->get(table)->schema().find(field) != Schema::none;
}

Text Database::key(Name table, const std::vector<Value>& values) {
    return catalog_->get(table)->seekText(values);
}

void Database::replaceAll(Name table, Name field, const Value& value) {
    // A cursor of its own, outside areas_, so that neither the selected area nor an open one
    // moves.
    WorkArea area(catalog_->get(table), {.order = 0});
    const int column = area.table().columnOf(field);
    // Keys are compared rather than values, and a record whose key already matches is neither
    // locked nor written.
    const std::string wanted = area.table().keyOfValue(column, value);
    int refused = 0;
    for (; !area.atEnd(); area.skip(1)) {
        if (area.table().keyOfRecord(area.record(), {column}) == wanted) continue;
        if (area.lock()) {
            area.put(field, value);
        } else {
            // A refusal does not stop the walk; the Error after it names the last record refused.
            // Records count from 1, so 0 means none.
            refused = area.record();
        }
    }
    if (refused != 0) area.table().fail("somebody else holds the record", refused, column);
}

void Database::failQueries(Name table) {
    failingTables_.push_back(table.str());
}

int Database::openQueries() const {
    return static_cast<int>(queries_.size());
}

int Database::openAreas() const {
    return static_cast<int>(areas_.size());
}

// The cursors of kept queries are not in areas_ and need no counting, as XQLCLOSE unlocks them
// first.
int Database::heldLocks() const {
    return static_cast<int>(
        std::ranges::count_if(areas_, [](const OpenArea& area) { return area.cursor->holdsLock(); }));
}

AreaNumber Database::open(Name table, AreaOptions options) {
    auto cursor = std::make_unique<WorkArea>(catalog_->get(table), std::move(options));
    areas_.push_back({++lastOpened_, selected_, std::move(cursor)});
    return selected_ = lastOpened_;
}

/// Only a handful of areas are ever open at once.
std::vector<Database::OpenArea>::iterator Database::find(AreaNumber area) {
    auto open = areas_.begin();
    while (open != areas_.end() && open->number != area) ++open;
    return open;
}

WorkArea& Database::cursor(AreaNumber area) {
    const auto open = find(area);
    if (open != areas_.end()) return *open->cursor;
    throw Error(area == 0 ? "no work area is selected" : "work area " + std::to_string(area) + " is not open");
}

void Database::close(AreaNumber area) {
    const auto open = find(area);
    const AreaNumber before = open->selectedBefore;
    areas_.erase(open);
    // Say areas 1, 2 and 3 were opened in turn. When 2 closes, 3 takes over its 1, so that closing
    // 3 later selects 1 and not the closed 2.
    for (OpenArea& other : areas_) {
        if (other.selectedBefore == area) other.selectedBefore = before;
    }
    selected_ = before;
}

Database::OpenQuery& Database::latestQuery() {
    if (queries_.empty()) throw Error("no query is open");
    return queries_.back();
}

AreaNumber Database::SELECT() {
    return selected_;
}

void Database::DBSELECTAREA(AreaNumber area) {
    // Called only to throw for an area that is not open. 0 passes, and leaves no area selected.
    if (area != 0) cursor(area);
    selected_ = area;
}

int Database::RECNO(AreaNumber area) {
    return cursor(area).record();
}

int Database::LASTREC(AreaNumber area) {
    return cursor(area).table().size();
}

void Database::DBGOTO(AreaNumber area, int record) {
    cursor(area).goTo(record);
}

void Database::DBGOTOP(AreaNumber area) {
    cursor(area).goTop();
}

void Database::DBSKIP(AreaNumber area, int records) {
    cursor(area).skip(records);
}

bool Database::Eof(AreaNumber area) {
    return cursor(area).atEnd();
}

bool Database::Bof(AreaNumber area) {
    return cursor(area).beforeStart();
}

bool Database::DBSEEK(AreaNumber area, const Value& key) {
    return cursor(area).seek(key);
}

void Database::ORDSETFOCUS(AreaNumber area, int order) {
    cursor(area).setOrder(order);
}

void Database::walkInFileOrder(AreaNumber area, bool inFileOrder) {
    cursor(area).walkInFileOrder(inFileOrder);
}

int Database::FIELDPOS(AreaNumber area, Name field) {
    const int column = cursor(area).table().schema().find(field);
    // Positions count from 1, which leaves 0 for a field that the table lacks: column 0 is
    // position 1.
    return column == Schema::none ? 0 : column + 1;
}

Value Database::FIELDGET(AreaNumber area, Name field) {
    return cursor(area).get(field);
}

std::string Database::placeOfField(AreaNumber area, Name field) {
    const db::WorkArea& open = cursor(area);
    const int column = open.table().schema().find(field);
    return open.table().placeOf(open.atEnd() ? 0 : open.record(), column);
}

Value Database::fieldAt(AreaNumber area, int position) {
    const db::WorkArea& open = cursor(area);
    if (position < 1 || position > static_cast<int>(open.table().schema().columns().size())) {
        throw Error("work area " + std::to_string(area) + " has no field " + std::to_string(position));
    }
    return open.table().get(open.record(), position - 1);
}

db::HeldRecord Database::recordBytes(AreaNumber area) {
    const db::WorkArea& open = cursor(area);
    return open.table().kept(open.record());
}

void Database::FIELDPUT(AreaNumber area, Name field, const Value& value) {
    cursor(area).put(field, value);
}

bool Database::Question::asks(Name other, std::span<const Condition> conditions) const {
    // The values are not compared, since a kept cursor is given new ones. The order of the fields
    // counts: a question on A and B does not match one on B and A.
    if (Name(table) != other || fields.size() != conditions.size()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (Name(fields[i]) != conditions[i].field) return false;
    }
    return true;
}

bool Database::XQL(Name table, std::span<const Condition> conditions) {
    if (std::ranges::any_of(failingTables_, [table](Name failing) { return failing == table; })) return false;
    Question question;
    const AreaNumber area = openQuery(table, conditions, question);
    queries_.push_back({area, std::move(question)});
    return true;
}

AreaNumber Database::openQuery(Name table, std::span<const Condition> conditions, Question& question) {
    const auto kept = std::ranges::find_if(
        keptQueries_, [&](const KeptQuery& query) { return query.question.asks(table, conditions); });
    // The catalog may have given the name another table since.
    if (kept != keptQueries_.end() && &kept->cursor->table() == catalog_->get(table).get()) {
        kept->cursor->narrowAgain(conditions);
        std::unique_ptr<WorkArea> cursor = std::move(kept->cursor);
        question = std::move(kept->question);
        // Taken out of the list while it is in use, so that a nested query on the same fields gets
        // an area of its own.
        keptQueries_.erase(kept);
        areas_.push_back({++lastOpened_, selected_, std::move(cursor)});
        return selected_ = lastOpened_;
    }
    const AreaNumber area = open(table, {.where = {conditions.begin(), conditions.end()}});
    question.table = table.str();
    for (const Condition& condition : conditions) question.fields.push_back(condition.field.str());
    return area;
}

bool Database::XQLNEXT() {
    OpenQuery& query = latestQuery();
    // The caller may have selected another area since the last call.
    selected_ = query.area;
    // The first call stays on the record where the area was opened; with two records found, the
    // calls answer true, true and false.
    if (std::exchange(query.started, true)) DBSKIP(selected_, 1);
    return !Eof(selected_);
}

void Database::XQLCLOSE() {
    // A few questions take turns, such as a document's header and then its lines.
    constexpr std::size_t keptAtMost = 4;
    OpenQuery& query = latestQuery();
    const auto open = find(query.area);
    // A kept cursor must not go on holding a record that others may want.
    open->cursor->unlock();
    // New ones join at the end, so the first is the one closed longest ago.
    if (keptQueries_.size() == keptAtMost) keptQueries_.erase(keptQueries_.begin());
    keptQueries_.push_back({std::move(query.question), std::move(open->cursor)});
    close(query.area);
    // Comes last, since `query` refers to the element that this removes.
    queries_.pop_back();
}

void Database::OTWORZZBIOR(Name table, int order) {
    open(table, {.order = order});
}

void Database::ZAMKNIJZBIOR() {
    const Table& table = cursor(selected_).table();
    // Closing the area here would leave an entry in queries_ whose area is gone.
    if (std::ranges::count(queries_, selected_, &OpenQuery::area) > 0) table.fail("only XQLCLOSE ends a query");
    close(selected_);
}

bool Database::RECLOCK(AreaNumber area) {
    db::WorkArea& record = cursor(area);
    // Comes before the record's own lock: when this throws, the record has not been locked yet.
    holdMailStates(record.table());
    if (record.lock()) return true;
    if (refusedLocks_) refusedLocks_(area, whyRefused(record));
    return false;
}

/// A table in memory has no file to lock, nor another run to keep out.
void Database::holdMailStates(Table& table) {
    if (!holdsMailStates(table)) return;
    const std::filesystem::path* file = table.file();
    if (file != nullptr && !mailStates_.contains(*file)) lockMailStates(table, *file);
}

// An earlier run that marked its document after all, and was killed before it cleared its note, changed its mail
// state: the note is done with.
void Database::lockMailStates(const Table& table, const std::filesystem::path& file) {
    // Asked first: if it throws, no mail state lock has been taken and mailStates_ is as it was.
    if (mailing_) mailing_();
    auto lock = std::make_unique<db::MailStateLock>(file);
    const std::vector<db::InFlight> earlier = lock->leftByEarlierRuns();
    for (const db::InFlight& note : earlier) {
        // The note comes from another run, and the table may have fewer records by now, so the
        // number is checked before isLive is asked.
        const bool live = note.record >= 1 && note.record <= table.size() && table.isLive(note.record);
        // A note with the state "0|" is dropped when the record now reads "1|abc", and stays when
        // it still reads "0|".
        if (!live || mailStateOf(table, note.record) != note.state) lock->forget(note.record);
    }
    mailStates_.emplace(file, std::move(lock));
}

db::MailStateLock* Database::mailStatesOf(AreaNumber area) {
    // The area is looked up first because cursor would throw for a closed one. The answer is also
    // null for a table in memory and for a file whose mail state lock was not taken.
    if (mailStates_.empty() || find(area) == areas_.end()) return nullptr;
    const std::filesystem::path* file = cursor(area).table().file();
    if (file == nullptr) return nullptr;
    const auto found = mailStates_.find(*file);
    return found != mailStates_.end() ? found->second.get() : nullptr;
}

std::optional<std::string> Database::leftInFlight(AreaNumber area, const std::string& document) {
    db::MailStateLock* lock = mailStatesOf(area);
    db::InFlight* note = lock != nullptr ? lock->leftByEarlierRun(cursor(area).record()) : nullptr;
    if (note == nullptr || note->document != document) return std::nullopt;
    note->told = true;
    return "process " + std::to_string(note->process) + ", " + note->since;
}

// Does nothing unless RECLOCK has taken the mail state lock of the table's file before.
void Database::noteInFlight(AreaNumber area, const std::string& document) {
    db::MailStateLock* lock = mailStatesOf(area);
    if (lock == nullptr) return;
    char since[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The 19 characters of a time of the clock, whose year has four digits, fit.
    static_cast<void>(std::strftime(since, sizeof since, "%Y-%m-%d %H:%M:%S", localtime_r(&now, &local)));
    const db::WorkArea& record = cursor(area);
    // The state must be the one from before the mark is written: the next run takes a changed
    // state as the sign that the mark got through.
    lock->note({.record = record.record(),
                .document = document,
                .process = ::getpid(),
                .since = since,
                .state = mailStateOf(record.table(), record.record())});
}

void Database::RECUNLOCK(AreaNumber area) {
    db::WorkArea& record = cursor(area);
    // The record is released before its note is cleared. If the run is killed between the two, the
    // note is still there, and the next run compares the states to tell whether it still holds.
    record.release();
    // Given back once the mark is written, or after a message that did not go; given back as an error unwinds the
    // run, before the mark may have been written: the note stays for the next run.
    db::MailStateLock* lock = mailStatesOf(area);
    if (lock != nullptr && std::uncaught_exceptions() == 0) lock->clear(record.record());
    if (releasedLocks_) releasedLocks_();
}

}  // namespace selvane::standin

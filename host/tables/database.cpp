#include "host/tables/database.h"

#include <algorithm>
#include <utility>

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

// A run locks a record of such a table to change its mail state, of which `SM_INFO` is the second half: a table
// without it would be left with the first half changed.
bool holdsMailStates(const Table& table) {
    if (table.schema().find(SENDMAIL.name) == Schema::none) return false;
    table.columnOf(SM_INFO.name);
    return true;
}

/// "past the end of its table", or "locked by another program (process 1234)" and the like.
std::string whyRefused(const WorkArea& area) {
    const Table& table = area.table();
    if (!table.isLive(area.record())) return "past the end of its table";
    const std::optional<db::LockHolder> holder = table.lockHolder(area.record());
    return "locked by " + holder.value_or(db::LockHolder()).described();
}

}  // namespace

Database::Database() : catalog_(std::make_unique<Catalog>()) {}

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
    WorkArea area(catalog_->get(table), {.order = 0});
    const int column = area.table().columnOf(field);
    const std::string wanted = area.table().keyOfValue(column, value);
    int refused = 0;
    for (; !area.atEnd(); area.skip(1)) {
        if (area.table().keyOfRecord(area.record(), {column}) == wanted) continue;
        if (area.lock()) {
            area.put(field, value);
        } else {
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
    return open.table().bytes(open.record());
}

void Database::FIELDPUT(AreaNumber area, Name field, const Value& value) {
    cursor(area).put(field, value);
}

bool Database::XQL(Name table, std::span<const Condition> conditions) {
    if (std::ranges::any_of(failingTables_, [table](Name failing) { return failing == table; })) return false;
    queries_.push_back({open(table, {.where = {conditions.begin(), conditions.end()}})});
    return true;
}

bool Database::XQLNEXT() {
    OpenQuery& query = latestQuery();
    selected_ = query.area;
    if (std::exchange(query.started, true)) DBSKIP(selected_, 1);
    return !Eof(selected_);
}

void Database::XQLCLOSE() {
    close(latestQuery().area);
    queries_.pop_back();
}

void Database::OTWORZZBIOR(Name table, int order) {
    open(table, {.order = order});
}

void Database::ZAMKNIJZBIOR() {
    const Table& table = cursor(selected_).table();
    if (std::ranges::count(queries_, selected_, &OpenQuery::area) > 0) table.fail("only XQLCLOSE ends a query");
    close(selected_);
}

bool Database::RECLOCK(AreaNumber area) {
    db::WorkArea& record = cursor(area);
    holdMailStates(record.table());
    if (record.lock()) return true;
    if (refusedLocks_) refusedLocks_(area, whyRefused(record));
    return false;
}

/// A table in memory has no file to lock, nor another run to keep out.
void Database::holdMailStates(const Table& table) {
    if (!holdsMailStates(table)) return;
    const std::filesystem::path* file = table.file();
    if (file != nullptr && !mailStates_.contains(*file)) lockMailStates(*file);
}

void Database::lockMailStates(const std::filesystem::path& file) {
    if (mailing_) mailing_();
    mailStates_.emplace(file, std::make_unique<db::MailStateLock>(file));
}

void Database::RECUNLOCK(AreaNumber area) {
    cursor(area).unlock();
    if (releasedLocks_) releasedLocks_();
}

}  // namespace selvane::standin

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "host/tables/area_options.h"
#include "host/tables/held_record.h"

namespace selvane::standin {

namespace db {
class Catalog;
class MailStateLock;
class Table;
class WorkArea;
}  // namespace db

/// The stand-in's tables, from DBF files and from JSON, and the work areas over them.
/// An unknown table or field throws Error, also in a query. The number of a closed area is not used again.
class Database : public WorkAreas, public Tables {
public:
    Database();
    ~Database() override;

    /// Offers the folder's `NAME.dbf` and `NAME.json` files as tables, each read when it is first used.
    /// A later folder hides the tables of an earlier one.
    void addFolder(const std::filesystem::path& folder);
    /// Where the tables read from then on tell what cannot be read as it should, such as a code page.
    void setNotices(std::function<void(const Text&)> notices);
    /// Is told of each record lock that `RECLOCK` could not have, and why: "locked by another program (process 1234)",
    /// "locked by another run of selvane (process 1234)", or "past the end of its table".
    void setRefusedLocks(std::function<void(AreaNumber area, const std::string& why)> refused);
    /// Is told of each record lock that `RECUNLOCK` gives back.
    void setReleasedLocks(std::function<void()> released);
    /// Is called before the first mail state lock is taken, and may throw to refuse it.
    void setMailing(std::function<void()> mailing);
    /// Replaces the table of that name. Without "fields" it takes those of a folder's table, so add folders first.
    void addTable(Name table, const nlohmann::json& definition);
    /// Adds a record to a table in memory: `append(table::KLIENT, {NAZWA_SKR.is("ALFA")})`.
    void append(Name table, const std::vector<Condition>& values);

    bool hasTable(Name table) const;
    /// See Catalog::watchFields and Catalog::fieldsAsked.
    void watchFields();
    std::vector<std::pair<std::string, std::vector<std::string>>> fieldsAsked() const;
    /// What was read from a table holds while its state stays the same: the state changes with every record that is
    /// added or changes, and when the table is replaced. Throws Error for an unknown table.
    struct TableState {
        std::shared_ptr<const void> table;  ///< Held, so that a later table cannot take its place unnoticed
        int changes = 0;

        bool operator==(const TableState&) const = default;
    };
    TableState state(Name table);
    bool hasField(Name table, Name field);

    /// Opens and selects an area, on its first record. `ZAMKNIJZBIOR` closes it.
    AreaNumber open(Name table, AreaOptions options = {});
    /// The key for `DBSEEK` in a table's first order, from the values of its leading fields.
    Text key(Name table, const std::vector<Value>& values);
    /// Gives a field one value in all records, locking and writing those that hold another. No area moves.
    /// Throws Error, after it has done the rest, when somebody else holds one of them.
    void replaceAll(Name table, Name field, const Value& value);

    /// From now on `XQL` on this table answers false.
    void failQueries(Name table);
    int openQueries() const;
    /// Those of queries included.
    int openAreas() const;
    int heldLocks() const;

    AreaNumber SELECT() override;
    void DBSELECTAREA(AreaNumber area) override;
    int RECNO(AreaNumber area) override;
    int LASTREC(AreaNumber area) override;
    void DBGOTO(AreaNumber area, int record) override;
    void DBGOTOP(AreaNumber area) override;
    void DBSKIP(AreaNumber area, int records) override;
    bool Eof(AreaNumber area) override;
    bool Bof(AreaNumber area) override;
    bool DBSEEK(AreaNumber area, const Value& key) override;
    void ORDSETFOCUS(AreaNumber area, int order) override;
    void walkInFileOrder(AreaNumber area, bool inFileOrder) override;
    int FIELDPOS(AreaNumber area, Name field) override;
    Value FIELDGET(AreaNumber area, Name field) override;
    void FIELDPUT(AreaNumber area, Name field, const Value& value) override;
    std::string placeOfField(AreaNumber area, Name field) override;
    /// `FIELDGET` by the position that `FIELDPOS` gave, for a caller that reads the same fields of many records.
    Value fieldAt(AreaNumber area, int position);
    /// The area's record as `Table::kept` gives it, good until its table reads a record or changes: same bytes, same
    /// fields.
    db::HeldRecord recordBytes(AreaNumber area);

    bool XQL(Name table, std::span<const Condition> conditions) override;
    bool XQLNEXT() override;
    void XQLCLOSE() override;
    void OTWORZZBIOR(Name table, int order) override;
    void ZAMKNIJZBIOR() override;
    /// A record of a table that holds mail states is locked only under the table's mail state lock, which is then kept
    /// until the database closes (`db::MailStateLock`); throws Error when another run holds it, or the table lacks
    /// `SM_INFO`.
    bool RECLOCK(AreaNumber area) override;
    void RECUNLOCK(AreaNumber area) override;

    /// Where an earlier run noted the message of the current record of `area`, for `document`, in flight, and ended
    /// before it marked the record: "process 4711, 2026-03-31 12:00:00". Nothing for a table that holds no mail states.
    /// The note is done with once the record's lock is given back, its document marked as not sent.
    std::optional<std::string> leftInFlight(AreaNumber area, const std::string& document);
    /// Notes beside the table's mail lock that the message of the current record of `area` is in flight; cleared when
    /// the record's lock is given back, its mark written. Nothing for a table that holds no mail states.
    void noteInFlight(AreaNumber area, const std::string& document);

private:
    struct OpenArea {
        AreaNumber number;
        AreaNumber selectedBefore;
        std::unique_ptr<db::WorkArea> cursor;
    };
    /// What a query asks: its table and the fields that it tests, in their order.
    struct Question {
        std::string table;
        std::vector<std::string> fields;

        bool asks(Name other, std::span<const Condition> conditions) const;
    };
    struct OpenQuery {
        AreaNumber area;
        Question question;
        bool started = false;
    };
    /// The area of a closed query, kept for the next one on the same fields: a printout asks for the lines of one
    /// document after another, and the area need not be built anew each time.
    struct KeptQuery {
        Question question;
        std::unique_ptr<db::WorkArea> cursor;
    };

    std::vector<OpenArea>::iterator find(AreaNumber area);
    db::WorkArea& cursor(AreaNumber area);
    OpenQuery& latestQuery();
    AreaNumber openQuery(Name table, std::span<const Condition> conditions, Question& question);
    void close(AreaNumber area);
    void holdMailStates(db::Table& table);
    void lockMailStates(const db::Table& table, const std::filesystem::path& file);
    db::MailStateLock* mailStatesOf(AreaNumber area);

    std::unique_ptr<db::Catalog> catalog_;
    std::function<void(AreaNumber, const std::string&)> refusedLocks_;
    std::function<void()> releasedLocks_;
    std::function<void()> mailing_;
    std::vector<OpenArea> areas_;
    std::vector<OpenQuery> queries_;
    std::vector<KeptQuery> keptQueries_;
    std::vector<std::string> failingTables_;
    std::map<std::filesystem::path, std::unique_ptr<db::MailStateLock>> mailStates_;
    AreaNumber selected_ = 0;
    AreaNumber lastOpened_ = 0;
};

}  // namespace selvane::standin

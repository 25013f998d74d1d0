/*
 * Gives the table tests a Database, a temporary folder and short calls for queries, walks and
 * field reads.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "host/tables/database.h"
#include "platform/error.h"
#include "platform/fields.h"
#include "support/process.h"

namespace selvane::standin {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The message of the Error that an action throws.
template <class Action>
std::string errorOf(Action action) {
    // Other exceptions pass through and fail the test; "no error" makes a missing one show up in
    // the comparison.
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

class DatabaseFixture : public testing::Test {
protected:
    void add(Name table, std::string_view definition) { database.addTable(table, json::parse(definition)); }

    // Leaves the query open and its area selected, for the caller to close with XQLCLOSE. 0 means
    // that the query failed, not that it found nothing.
    AreaNumber query(Name table, const std::vector<Condition>& conditions) {
        return database.XQL(table, conditions) ? database.SELECT() : 0;
    }

    /// The record numbers from the current one to the end.
    std::vector<int> walk(AreaNumber area) {
        std::vector<int> records;
        for (; !database.Eof(area); database.DBSKIP(area, 1)) records.push_back(database.RECNO(area));
        return records;
    }

    Value get(AreaNumber area, Name field) { return database.FIELDGET(area, field); }

    test::TemporaryFolder folder;
    Database database;
};

}  // namespace selvane::standin

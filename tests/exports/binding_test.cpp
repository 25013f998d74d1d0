/*
 * Checks the layer that turns C++ functions and classes into entry points called with arrays of
 * Value. Small local functions and classes show how defaults, references, factories and members
 * are bound, and the real table of entry points is checked for names, descriptions and argument
 * counts. Names are found without regard to case, in calls as well as in members.
 */
#include <gmock/gmock.h>

#include <set>

#include "exports/exported_class.h"
#include "support/checks.h"

namespace selvane::exports {
namespace {

using test::Trial;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// The parameters cover the cases of the binding: a reference that is written back, two values with
// defaults, and an optional that stays empty when the caller leaves it out, which makes the step
// 10.
Text advance(Host& /*host*/, double& y, const Text& name, bool loud, std::optional<int> step) {
    y -= step.value_or(10);
    return loud ? name.upper() : name;
}

TEST(Binding, FillsDefaultsAndWritesReferencesBack) {
    Trial trial;
    const EntryPoint entry = helper("ADVANCE", advance, "", {nil, "żuk", true});
    Value::Array arguments{100, nil};
    EXPECT_EQ(entry.function(trial.host(), arguments), Value("ŻUK"));
    // A nil takes the default just as a missing argument does, but only y is written back: 100 -
    // 10 = 90. The nil stays nil, and the array does not grow to four elements.
    EXPECT_THAT(arguments, ElementsAre(90, nil));

    arguments = {100, "ul", false, 1};
    EXPECT_EQ(entry.function(trial.host(), arguments), Value("ul"));
    EXPECT_EQ(arguments[0], 99);
}

TEST(Binding, AnErrorNamesTheEntryPointAndTheArgument) {
    Trial trial;
    // The message gives the name in capitals however the caller wrote it, and counts arguments and
    // elements from 1.
    EXPECT_THAT(
        [&] { trial.call("drukujMZestawienieOfert", {trial.value(R"({"Zaznacznik": [true], "Filtr": [7]})")}); },
        ThrowsMessage<Error>(StrEq("DRUKUJMZESTAWIENIEOFERT: argument 1:Filtr[1]: expected a text, got a number")));
    EXPECT_THAT([&] { trial.call("NIEMA"); }, ThrowsMessage<Error>(StrEq("there is no entry point NIEMA")));
}

/// A value beyond those that an entry point reads is refused, so that none is dropped without a word: the binding
/// counts typed parameters, but those that read their values by position must say how many they take.
TEST(Binding, EveryEntryPointSaysHowManyValuesItTakes) {
    // Names are collected first, so that one failure lists every entry point concerned.
    std::vector<std::string> unsaid;
    for (const EntryPoint& entry : entryPoints()) {
        if (!entry.mostArguments) unsaid.push_back(entry.name.str());
    }
    EXPECT_THAT(unsaid, testing::IsEmpty());
}

TEST(Binding, OffersAClassByName) {
    struct Counter {
        int nStan = 0;
        int add(int more) { return nStan += more; }
    };
    const EntryPoint entry = ExportedClass<Counter>("COUNTER")
                                 .factory("new", [](int start) { return Counter{start}; }, {5})
                                 .method("Dodaj", &Counter::add)
                                 .member("nStan", &Counter::nStan)
                                 .entry("");
    Trial trial;
    // Reading the factory like a member, without a call, runs it with its default of 5. Adding 2
    // then gives 7.
    const Input counter = Input(entry.function(trial.host(), {}), "class")["NEW"];
    EXPECT_EQ(counter.call("dodaj", {2}).integer(), 7);
    counter.object().assign("NSTAN", 40);
    EXPECT_EQ(counter["nStan"].integer(), 40);
    EXPECT_THROW(counter["nInny"], Error);
}

TEST(Binding, InitMakesAnObjectAnewInPlace) {
    Trial trial;
    const Input tables(trial.call("IGLOWATABELATRESC"), "class");
    const Input table = tables.call("new", {2});
    EXPECT_EQ(table["aTabela"].size(), 2);
    table.call("NaglowekTabeliDodaj", {"Nazwa"});
    ASSERT_EQ(table["aNaglowekTabeli"].size(), 1);

    // The addresses are compared because a caller may hold the object already: Init must reset
    // that same object and not hand back another. Without arguments it returns to one row and
    // drops the heading added above.
    EXPECT_EQ(&table.call("Init", {}).object(), &table.object());
    EXPECT_EQ(table["aTabela"].size(), 1);
    EXPECT_EQ(table["aNaglowekTabeli"].size(), 0);
    EXPECT_EQ(tables.call("INITCLASS", {}).call("new", {3})["aTabela"].size(), 3);
}

TEST(EntryPoints, HaveDistinctNamesAndDescriptions) {
    std::set<std::string_view> names;
    for (const EntryPoint& entry : entryPoints()) {
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(entry.name.spelling()).second) << entry.name.str();
        EXPECT_FALSE(entry.description.empty()) << entry.name.str();
    }
}

}  // namespace
}  // namespace selvane::exports

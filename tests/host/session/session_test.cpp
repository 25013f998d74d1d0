/*
 * Tests the state a session keeps: the variable store with its defaults, the clock and the message
 * log. The list of variables to check is taken from the source text of variables.h, so a
 * declaration added there in the same form is tested without a change here. Each test makes its
 * own store, clock or log, so nothing set in one reaches another.
 */
#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "host/session/clock.h"
#include "host/session/message_log.h"
#include "host/session/variable_store.h"
#include "platform/input.h"
#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using Kind = Value::Kind;

struct Declared {
    std::string type;
    std::string name;
    std::string owner;  ///< The variable that holds its object; "" for a global one.
};

std::vector<Declared> declaredVariables() {
    // Turns the identifier after owner:: into the name of the variable holding the object. A new
    // owner must be added here, as at() below throws for one it does not know.
    const std::map<std::string, std::string> owners{{"", ""},
                                                    {"settings", "MagDrukUstawieniaBiezace"},
                                                    {"company", "oFirma"},
                                                    {"companySettings", "oUstawieniaFirmy"},
                                                    {"options", "Opcje"}};
    const std::string header = readFile(sourcePath("src/platform/variables.h"));
    // Captures type, name and optional owner: Variable<int> x{"Nazwa", owner::options} gives int,
    // Nazwa and options. The raw string needs its own delimiter because the pattern contains a
    // parenthesis followed by a quote.
    const std::regex declaration(R"re(Variable<(\S+)> \w+\{\s*"(\w+)"(?:,\s*owner::(\w+))?\})re");
    std::vector<Declared> all;
    for (std::sregex_iterator match(header.begin(), header.end(), declaration), end; match != end; ++match) {
        // Without an owner the third group is unmatched and reads as "", which the map has as a
        // key.
        all.push_back({match->str(1), match->str(2), owners.at(match->str(3))});
    }
    return all;
}

TEST(Defaults, EveryVariableAndSettingHasOneOfItsKind) {
    const std::map<std::string, Kind> kinds{
        {"bool", Kind::Logical}, {"int", Kind::Number}, {"double", Kind::Number}, {"Text", Kind::Text}};
    standin::VariableStore variables;
    const std::vector<Declared> declared = declaredVariables();
    // Were the pattern to stop matching the header, the loop would have nothing to check and the
    // test would pass.
    ASSERT_GT(declared.size(), 150U);
    for (const auto& [type, name, owner] : declared) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(variables.has(owner.empty() ? name : owner));
        const Value value = owner.empty() ? variables.get(name) : variables.get(owner).object()->send(name, {});
        // Variables of other types need only be readable.
        if (kinds.contains(type)) {
            EXPECT_EQ(value.kind(), kinds.at(type));
        }
    }
}

TEST(Defaults, TheWorkingSettingsAreACopyOfTheSavedOnes) {
    standin::VariableStore variables;
    const Input saved(variables.get("magdrukustawieniaglowne"), "saved");
    const Input working(variables.get("MagDrukUstawieniaBiezace"), "working");
    saved.object().assign("FormatFaktury", 2);
    // The change to the saved settings does not show here, so the two are separate objects until
    // kopiuj carries the values over, and again afterwards.
    EXPECT_EQ(working["FormatFaktury"].integer(), 0);

    working.call("kopiuj", {saved.value()});
    EXPECT_EQ(working["FormatFaktury"].integer(), 2);
    working.object().assign("FormatFaktury", 3);
    EXPECT_EQ(saved["FormatFaktury"].integer(), 2);
}

TEST(Variables, AreOneForEachNameInAnyCaseAndOutliveTheCallersSpelling) {
    standin::VariableStore variables;
    for (int n = 0; n < 1000; ++n) {
        const std::string name = "Zmienna" + std::to_string(n);  // Gone before the store is read.
        variables.set(name, n);
    }
    // Must replace the value of Zmienna7 rather than add a second variable.
    variables.set("ZMIENNA7", -7);
    for (const auto& [name, value] :
         std::map<std::string, double>{{"zmienna0", 0}, {"ZMIENNA7", -7}, {"zmienna999", 999}}) {
        EXPECT_EQ(variables.get(name).number(), value) << name;
    }
    // The loop ends at Zmienna999; a name never set reads as nil instead of throwing.
    EXPECT_TRUE(variables.get("Zmienna1000").isNil());
}

TEST(Variables, CountTheSetsOfTheWatchedOnesOnly) {
    standin::VariableStore variables;
    {
        const std::string name = "DrukarkaX";
        variables.watch(name);
    }
    variables.set("DrukarkaY", 1);
    EXPECT_EQ(variables.watchedSets(), 0);
    variables.set("drukarkax", 1);
    variables.set("DRUKARKAX", 1);
    // Both spellings count, and so does setting the same value again.
    EXPECT_EQ(variables.watchedSets(), 2);
}

TEST(FixableClock, RunsUntilItIsFixed) {
    standin::FixableClock clock;
    // Seconds may begin with 6 to admit a leap second.
    EXPECT_THAT(clock.TIME().utf8(), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]"));
    EXPECT_GT(clock.DATE(), Date(2020, 1, 1));
    clock.fix(Date(2001, 2, 3));
    EXPECT_EQ(clock.DATE(), Date(2001, 2, 3));
}

TEST(MessageLog, WritesALineForEachAndAnswersFromTheScript) {
    // Holds one answer for two questions: the first gets no, and the one past the end of the
    // script gets yes.
    standin::Script script{.questions = {false}};
    std::ostringstream stream;
    standin::MessageLog messages(script, &stream);
    // Each run of line breaks, whether \r\r or \r\n, becomes one blank, which keeps a message on a
    // single line.
    messages.NIEPOWODZENIE("Błąd.\r\rSpróbuj\r\nponownie.");
    EXPECT_FALSE(messages.PYTANIE("Czy?"));
    EXPECT_TRUE(messages.PYTANIE("Na pewno?"));
    EXPECT_EQ(stream.str(), "refused: Błąd. Spróbuj ponownie.\nquestion: Czy? [no]\nquestion: Na pewno? [yes]\n");
}

}  // namespace
}  // namespace selvane::test

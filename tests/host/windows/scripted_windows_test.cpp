/*
 * Tests the windows that a script answers in place of a user. The fixture opens a printing window
 * with three fields and three buttons; a test may put answers in the script, then serves the
 * window and looks at what the print button read. The kit sees answers set after it was built, so
 * a test can fill the script at any time before serving. Other tests build small windows of their
 * own.
 */
#include "host/windows/scripted_windows.h"

#include <gmock/gmock.h>

#include "support/trial.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class WindowsTest : public testing::Test {
protected:
    /// As an entry point does it: only the buttons' actions keep the window and its fields.
    std::weak_ptr<OKNOMODALNE> open() {
        // A label names the field that follows it, and the check box goes by its own caption; the
        // script's answers find the fields by these names.
        const auto window = kit->newWindow({540, 200}, "Drukowanie");
        window->NAPIS({}, "Egzemplarze");
        const auto copies = window->POLEOBROTOWE({}, {0, 99});
        copies->UstawDana(2);
        window->NAPIS({}, "Język");
        const auto language = window->POLEZWIJANE({}, {"polski", "angielski"});
        // This text is not among the choices, and the field stays at the first one, as the test of
        // the presets shows.
        language->UstawZawartosc("nieznany");
        const Input fields(Value::arrayOf({copies, language, window->POLEZAZNACZENIA({}, "Duplikat")}), "aPole");

        // The action holds the window and its fields by shared pointers and reads them after
        // destroying the window, so the values must outlast its closing. Places in `fields` count
        // from 1.
        window->PRZYCISKZIKONA({.caption = "Drukuj"}, [this, window, fields] {
            Input(window, "oOkno")["destroy"];
            read = {fields[1]["PobierzDana"].value(), fields[2]["PobierzDana"].value(),
                    fields[2]["pobierzZawartosc"].value(), fields[3]["PobierzDana"].value()};
        });
        // Doing nothing leaves the window open, which makes it ask for another answer.
        window->PRZYCISKZIKONA({.caption = "Wyślij"}, [] {});
        window->PRZYCISKZIKONA({.caption = "Zepsuty"}, [] { throw Error("no paper"); });
        window->show();
        return window;
    }

    Trial trial;
    standin::Script script;
    // Declared after the trial and the script it is built from, so it is destroyed before them.
    // Being optional, it can also be ended early by a test.
    std::optional<standin::ScriptedWindows> kit{std::in_place, trial.host(), script};
    Value::Array read;
};

TEST_F(WindowsTest, WithoutAnAnswerTheFirstButtonTakesThePresets) {
    open();
    EXPECT_THAT(read, IsEmpty());
    EXPECT_EQ(kit->openCount(), 1U);

    kit->serveOpenWindows();

    EXPECT_THAT(read, ElementsAre(2, 1, "polski", false));
    EXPECT_EQ(kit->openCount(), 0U);
}

TEST_F(WindowsTest, FieldsTakeTheirPresetsByNameToo) {
    const auto window = kit->newWindow({540, 200}, "Drukowanie");
    const auto copies = window->POLEOBROTOWE({}, {0, 99});
    const auto language = window->POLEZWIJANE({}, {"polski", "angielski"});
    const Input copiesField(Value(copies), "aPole[1]");
    const Input languageField(Value(language), "aPole[2]");

    copiesField.call("UstawDana", {5});
    copiesField.call("UstawDana", {});
    languageField.call("UstawZawartosc", {"angielski"});
    EXPECT_EQ(copies->PobierzDana(), Value(5)) << "nil leaves the field as it was";
    EXPECT_EQ(language->PobierzDana(), Value(2));
    EXPECT_EQ(languageField["PobierzZawartosc"].text(), "angielski");
    EXPECT_THROW(copiesField.call("UstawWidocznosc", {true}), Error);
    Input(Value(window), "oOkno")["destroy"];
}

TEST_F(WindowsTest, AWindowThatStaysOpenTakesTheNextAnswer) {
    // "Wyślij" does not close the window, so the second answer goes to the same one; what the
    // first filled in is still there when "Drukuj" reads it.
    script.windows = {{{{"Egzemplarze", 5}, {"Język", "angielski"}}, "Wyślij"}, {{{"Duplikat", true}}, "Drukuj"}};

    open().lock()->EVENTLOOP();

    EXPECT_THAT(read, ElementsAre(5, 2, "angielski", true));
    // The field remembers the preset it was shown with, not the 5 it was given later.
    EXPECT_EQ(kit->last().field("Egzemplarze").shownWith, 2);
}

TEST_F(WindowsTest, ABadAnswerIsAnErrorThatClosesTheWindow) {
    const std::vector<std::pair<standin::WindowAnswer, const char*>> cases{
        {{{{"Kopie", 1}}}, R"(no field "Kopie"; it has "Egzemplarze", "Język", "Duplikat")"},
        {{{}, "PDF"}, R"(no button "PDF")"},
        {{{{"Egzemplarze", 100}}}, R"(cannot take 100 in the field "Egzemplarze")"},
        {{{{"Język", 3}}}, "cannot take 3"},
        {{{{"Duplikat", "tak"}}}, R"(cannot take "tak")"},
        {{{}, "Zepsuty"}, "no paper"},
    };
    // The window must be gone after each error, whether the answer or the button's action raised
    // it; one left over would spoil the next round's count.
    for (const auto& [answer, message] : cases) {
        script.windows = {answer};
        open();
        EXPECT_THAT([&] { kit->serveOpenWindows(); }, ThrowsMessage<Error>(HasSubstr(message)));
        EXPECT_EQ(kit->openCount(), 0U);
    }
}

TEST_F(WindowsTest, AWindowThatNeverClosesDoesNotLoopForEver) {
    const auto window = kit->newWindow({}, "Uparte");
    window->PRZYCISKZIKONA({.caption = "OK"}, [] {});
    window->show();

    EXPECT_THAT([&] { window->EVENTLOOP(); }, ThrowsMessage<Error>(HasSubstr("no answer is left")));
}

TEST_F(WindowsTest, NoWindowOutlivesTheKit) {
    const auto served = open();
    kit->serveOpenWindows();
    const auto leftOpen = open();

    // The print action holds its own window, so a window lives as long as that action does. Ending
    // the kit must let go of the actions of both the served window and the open one.
    kit.reset();

    EXPECT_TRUE(served.expired());
    EXPECT_TRUE(leftOpen.expired());
}

TEST_F(WindowsTest, ThePersonFieldPresetsItselfFromTheCompany) {
    trial.update(table::FIRMA, {}, {OSOBA_FAKT.is("Anna Żak")});

    EXPECT_EQ(kit->newWindow({}, "")->POLEOSOBYUPOWAZNIONEJDOWYSTAWIANIAFAKTUR({})->PobierzZawartosc(), "Anna Żak");
}

}  // namespace
}  // namespace selvane::test

/*
 * Runs the invoice printing entry points by name against a scripted host and checks the windows
 * they open and what follows from the chosen button. A Trial is built from JSON layers giving
 * settings, variables and the answers to windows and questions. The document is then selected or
 * named by key, the entry point is called, and the recorded windows, pages, mails and refusals are
 * read back. Scripted windows are used up in order, so a test that opens several depends on the
 * order of its calls.
 */
#include "host/windows/window_data.h"
#include "run_trial.h"

namespace selvane::test {
namespace {

using namespace testing;
using Texts = std::vector<Text>;

const Value nil;
// Pressing "Anuluj" ends the run without pages, which leaves the window as the thing to examine.
// The settings differ from one another where it matters: 3 for a printed caption and 2 for a
// mailed one, so a preset taken from the wrong setting shows up.
const char* const cancelled = R"({"windows": [{"button": "Anuluj"}], "settings": {"IloscDrukowanychFaktur": 3,
    "DrukowanaFakturaOryginalKopia": 3, "WysylanaFakturaOryginalKopia": 2, "DrukujPrzelewNaFakturze": 2}})";

// Leaving out the purpose passes nil, which is not the same as an empty text: nil offers printing
// and mailing here, while "" leaves nothing but "Anuluj". The closing check covers refused and
// cancelled runs as well as printed ones.
void open(Trial& trial, Sample document, const Value& purpose = nil) {
    select(trial, document);
    trial.call("DRUKUJMFAKTURE", {nil, nil, purpose});
    expectHostAtRest(trial);
}

/// Copies and caption.
Value::Array presetsOf(const Trial& trial) {
    // shownWith is the value before the script's answer is applied. The subscription test answers
    // 2 copies and still reads 1 here.
    return {trial.window().field("Liczba egzemplarzy").shownWith, trial.window().field("Rodzaj wydruku").shownWith};
}

// A farmer's document, together with the fiscal printer both enabled and present, brings out the
// optional statement field and the "Fiskalna" button.
TEST(InvoiceWindow, LaysOutEveryFieldAndButton) {
    Trial trial(cancelled, R"({"variables": {"lDrukarkaFiskalna": true}, "company": {"fiscalPrinter": true}})");
    open(trial, fromFarmer);
    const standin::WindowData& window = trial.window();
    EXPECT_EQ(window.size, (Size{540, 380}));
    EXPECT_EQ(
        window.fieldLabels(),
        (Texts{"Liczba egzemplarzy", "Rodzaj wydruku", "Drukuj przelew", "Drukuj przelew w postaci kodu QR",
               "Osoba upoważniona do odbioru faktury", "Osoba upoważniona do wystawienia faktury",
               "Drukuj wszystkie egzemplarze od razu", "Drukuj duplikat",
               "Drukuj oświadczenie sprzedawcy produktów rolnych", "Drukuj niezapłacone faktury", "Język wydruku"}));
    // Vertical places fall as the list goes on and may pass below zero: 220 for the second field,
    // 20 for the sixth, -70 for the eleventh.
    EXPECT_EQ(window.field("Rodzaj wydruku").setup.at, (Point{250, 220}));
    EXPECT_EQ(window.field("Osoba upoważniona do wystawienia faktury").setup.at, (Point{250, 20}));
    EXPECT_EQ(window.field("Język wydruku").setup.at, (Point{250, -70}));
    EXPECT_TRUE(window.fields[0].focused);

    EXPECT_EQ(window.buttonCaptions(), (Texts{"Drukuj", "PDF", "Wyślij", "Tekst", "Fiskalna", "Anuluj"}));
    EXPECT_EQ(window.button("Drukuj").at, (Point{5, 10}));
    EXPECT_EQ(window.button("Drukuj").size, (Size{75, 25}));
    EXPECT_EQ(window.button("Fiskalna").key, 65653);
    EXPECT_THAT(trial.pages(), IsEmpty());
}

// "D" and "M" in the purpose select printing and mailing buttons for an invoice. Mailing alone
// presets one copy and the mailed caption, {1, 2}; the other rows preset {3, 3}, even the empty
// purpose whose title speaks of mailing. A receipt gets a window of 140 instead of 350 and offers
// "Wyślij" even for "D".
TEST(InvoiceWindow, OffersWhatSuitsItsPurposeAndItsDocument) {
    const struct {
        Sample document;
        const char* purpose;
        const char* title;
        double height;
        Texts buttons;
        Value::Array presets;
    } cases[] = {
        {toBudrex, "DM", "Drukowanie", 350, {"Drukuj", "PDF", "Wyślij", "Tekst", "Anuluj"}, {3, 3}},
        {toBudrex, "M", "Drukowanie do wysyłki", 350, {"Wyślij", "Anuluj"}, {1, 2}},
        {toBudrex, "", "Drukowanie do wysyłki", 350, {"Anuluj"}, {3, 3}},
        {receipt, "D", "Drukowanie", 140, {"Drukuj", "PDF", "Wyślij", "Anuluj"}, {3, 3}},
    };
    // A new Trial for each row renews the script, which holds a single window.
    for (const auto& [document, purpose, title, height, buttons, presets] : cases) {
        SCOPED_TRACE(purpose);
        Trial trial(cancelled);
        open(trial, document, purpose);
        EXPECT_EQ(trial.window().title, title);
        EXPECT_EQ(trial.window().size.height, height);
        EXPECT_EQ(trial.window().buttonCaptions(), buttons);
        EXPECT_EQ(presetsOf(trial), presets);
    }
}

// No window is scripted, since a refusal comes before one is needed. The third call names a key
// instead of selecting a document, and an unknown number, 99, is refused in the same words as a
// document without an invoice.
TEST(InvoiceWindow, RefusesWhatIsNoInvoice) {
    Trial trial;
    open(trial, {"RW", 3, 1});
    open(trial, goodsReceived);
    trial.call("DRUKUJMFAKTUREKONKRETNA", {2026, "FA ", 3, 99});
    EXPECT_THAT(trial.refusals(), ElementsAre("Dla tego dokumentu nie wystawiono faktury.",
                                              "Dla dokumentu PZ wydruk faktury/paragonu jest niemożliwy.",
                                              "Dla tego dokumentu nie wystawiono faktury."));
}

TEST(InvoiceWindow, PrintsAsChosenAndKeepsOnlyTheLastingChoices) {
    Trial trial(R"({"variables": {"DrukarkaOrientacja": 2}, "windows": [{"button": "PDF", "fields": {
        "Liczba egzemplarzy": 2, "Drukuj duplikat": true, "Drukuj niezapłacone faktury": true, "Rodzaj wydruku": "Kopia",
        "Osoba upoważniona do wystawienia faktury": "Piotr Nikiel", "Język wydruku": "angielski"}}]})");
    // By its key, and without asking for a loop: the document must still be open when the button is pressed.
    trial.call("DRUKUJMFAKTUREKONKRETNA", {2026, "FA ", 3, 1, false});
    expectHostAtRest(trial);

    // Two copies were chosen, hence two lists of unpaid invoices. The English wording follows from
    // the language picked in the window.
    EXPECT_THAT(trial.texts(), Contains("Unpaid invoices:").Times(2));
    EXPECT_THAT(trial.texts(), IsSupersetOf({"Marek Wójcik", "Piotr Nikiel"}));
    EXPECT_THAT(trial.texts(), Contains(HasSubstr("DUPLICATE")));
    const Host& host = trial.host();
    // Of the choices made, the language stays with the host. The caption "Kopia" leaves the
    // setting at 3, and the ticked box for unpaid invoices is false again afterwards.
    EXPECT_EQ(host[DrukowanaFakturaOryginalKopia].integer(), 3);
    EXPECT_EQ(host[DrukarkaJezykWydruku], "angielski");
    EXPECT_FALSE(host[DrukujNiezaplaconeFakturyNaFakturze]);
    EXPECT_EQ(host[DrukarkaOrientacja], Orientation::Landscape);
}

// Four windows serve three calls. The first call mails, is answered yes, and reopens for "Tekst";
// the second mails the receipt and is answered no; the third, opened for "M" alone, mails without
// asking. That makes three mails, two questions and one text job.
TEST(InvoiceWindow, MayStayOpenAfterMailingForAPrint) {
    Trial trial(R"({"windows": [{"button": "Wyślij"}, {"button": "Tekst"}, {"button": "Wyślij"}, {"button": "Wyślij"}],
                    "questions": [true, false]})");
    open(trial, toBudrex);
    open(trial, receipt);
    EXPECT_FALSE(trial.host()[DrukujFaktureCalaOdRazu]) << "a receipt's window has no such box";
    open(trial, toBudrex, "M");
    EXPECT_THAT(trial.questions(),
                ElementsAre("Czy chcesz jeszcze wydrukować fakturę?", "Czy chcesz jeszcze wydrukować paragon?"));
    EXPECT_THAT(trial.mails(), SizeIs(3));
    EXPECT_THAT(trial.textJobs(), SizeIs(1));
}

// The script would cancel a window, so a printed document proves that none was opened. The presets
// then apply unasked: the name appears three times, matching the three copies set, all within one
// document although the variable for printing all at once is false.
TEST(InvoiceWindow, IsSkippedForAHostThatPrintsAtOnceAndThatPrintsAnOriginal) {
    Trial trial(cancelled, R"({"company": {"axpPrinter": true}, "variables": {"DrukujFaktureCalaOdRazu": false}})");
    open(trial, toBudrex);
    EXPECT_THAT(trial.documents(), SizeIs(1));
    EXPECT_THAT(trial.texts(), Contains("Marek Wójcik").Times(3));
    EXPECT_THAT(trial.texts(), Not(Contains(HasSubstr("DUPLIKAT"))));
    EXPECT_TRUE(trial.printerLog().dialogs.at(0).dialog.transferForm);
}

// The second trial has neither a farmer's document nor a signature, and its window is 60 lower:
// 260 against 320. Unlike the window for a single invoice, this one offers no "Wyślij" when the
// purpose is left out, and for "DM" it presets {1, 2}.
TEST(BatchWindow, GrowsWithTheFarmersStatementAndTheSignature) {
    Trial trial(cancelled);
    trial.call("DRUKUJFAKTURWIELE", {listWith(trial, {toBudrex, fromFarmer}), nil, "DM"});
    EXPECT_EQ(trial.window().size.height, 320);
    EXPECT_THAT(trial.window().fields, SizeIs(9));
    EXPECT_EQ(trial.window().buttonCaptions(), (Texts{"Drukuj", "PDF", "Wyślij", "Igłowa", "Anuluj"}));
    EXPECT_EQ(trial.window().button("Drukuj").at, (Point{7.5, 10}));
    EXPECT_EQ(presetsOf(trial), (Value::Array{1, 2}));

    Trial plain(cancelled, R"({"oFirma": {"WystawiajFakturyBezPodpisu": true}})");
    plain.call("DRUKUJFAKTURWIELE", {listWith(plain, {toBudrex})});
    EXPECT_EQ(plain.window().size.height, 260);
    EXPECT_EQ(plain.window().buttonCaptions(), (Texts{"Drukuj", "PDF", "Igłowa", "Anuluj"}));
}

// Answers "eval" with the running count, 1 for the first call, and hands other messages to Object.
// The tests keep a shared pointer so they can read the count after the run.
struct CountingBlock : Object {
    Value send(Name message, std::span<Value> arguments) override {
        return message == "eval" ? Value(++calls) : Object::send(message, arguments);
    }

    int calls = 0;
};

TEST(BatchWindow, MailsOneCopyAndThenRunsTheHostsBlock) {
    Trial trial(
        R"({"windows": [{"fields": {"Liczba egzemplarzy": 3, "Drukuj duplikat": true}}, {"button": "Anuluj"}]})");
    const auto block = std::make_shared<CountingBlock>();
    const Value list = listWith(trial, {toBudrex, toGmina});
    // The first pass meets the window that names no button and goes ahead; the second meets
    // "Anuluj". Two documents therefore give two pages, despite the 3 copies entered, and the
    // block runs once, for the pass that was not cancelled.
    for (const bool ownLoop : {false, true}) trial.call("DRUKUJFAKTURWIELE", {list, ownLoop, "M", block});
    EXPECT_THAT(trial.pages(), SizeIs(2));
    EXPECT_THAT(trial.texts(), Contains(HasSubstr("DUPLIKAT")).Times(2));
    EXPECT_EQ(block->calls, 1);
    expectHostAtRest(trial);
}

TEST(BatchWindow, IsSkippedWhenOnlyReceiptsAreMailed) {
    Trial trial(cancelled);
    const auto block = std::make_shared<CountingBlock>();
    trial.call("DRUKUJFAKTURWIELE", {listWith(trial, {receipt}), true, "M", block});
    // The state was recorded although the script would have cancelled a window. With nothing
    // mailed, the block is not run.
    EXPECT_EQ(mailStateOf(trial, receipt), noAddress);
    EXPECT_EQ(block->calls, 0);
}

// The later JSON layer replaces the cancelling window with one that presses "Wyślij". The transfer
// field shows 1 although the setting is 2. Unlike the batch window, this one mails the number of
// copies entered: 2 pages in each of the two mails.
TEST(SubscriptionWindow, ResetsTheTransferFormForMailButMailsTheCopiesChosen) {
    Trial trial(
        demoJob("invoiceruns/subscription_window"), cancelled,
        R"({"windows": [{"fields": {"Liczba egzemplarzy": 2}, "button": "Wyślij"}], "args": {"3": false, "4": "DM"}})");
    trial.run();
    const standin::WindowData& window = trial.window();
    EXPECT_EQ(window.size, (Size{540, 200}));
    EXPECT_EQ(presetsOf(trial), (Value::Array{1, 2}));
    EXPECT_EQ(window.field("Drukuj przelew").shownWith, Value(1));
    EXPECT_EQ(window.field("Drukuj przelew").setup.at, (Point{250, 30}));
    EXPECT_EQ(window.buttonCaptions(), (Texts{"Drukuj", "PDF", "Wyślij", "Anuluj"}));
    EXPECT_EQ(window.button("Anuluj").at, (Point{385, 10}));
    EXPECT_THAT(trial.mails(), AllOf(SizeIs(2), Each(testing::Field(&Mail::pages, SizeIs(2)))));
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test

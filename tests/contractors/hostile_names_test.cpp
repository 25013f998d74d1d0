/*
 * Fills contractor records, and then call arguments, with texts from hostile() and checks where
 * they come out. The first test runs demo jobs over changed records; the second passes the same
 * kind of text as names that match no contractor. Both look at printed texts, mail headers and the
 * state of the host after the run, and the first also at file names and dialog names.
 */
#include <gmock/gmock.h>

#include "support/checks.h"
#include "support/hostile_text.h"

// Whatever a user types into a contractor's record is printed as text, and never reaches a header, a path or a field.
namespace selvane::test {
namespace {

using namespace testing;

// A job belongs here if it prints or mails data of KLIENT. Its name must be one that demoJob()
// knows.
const char* const jobs[] = {
    "contractors/address_block",
    "contractors/card",
    "contractors/document_envelopes",
    "contractors/envelopes",
    "contractors/list",
    "contractors/postal_list",
    "settlements/balance_confirmation",
    "settlements/bank_register",
    "settlements/cash_register",
    "settlements/history",
    "settlements/interest_note",
    "settlements/interest_note_mail",
    "settlements/offset",
    "settlements/voucher_in",
};

TEST(HostileNames, AreOnlyEverPrinted) {
    for (const char* job : jobs) {
        SCOPED_TRACE(job);
        Trial trial(demoJob(job));
        // The update has to come before run(). Each text keeps a readable beginning such as "Alfa"
        // or "Uwagi", by which the printout can be recognised below, and the one for the town
        // starts like a path.
        trial.update(table::KLIENT, {},
                     {NAZWA_PEL.is(hostile("Alfa#")), ADRES.is(hostile("ul. ")), MIASTO.is(hostile("/tmp/")),
                      K_NAZWA.is(hostile("K")), O_NAZWA.is(hostile("O")), EMAIL.is(hostile("a@b.example")),
                      OPIS.is(hostile("Uwagi"))});
        trial.run();

        // Without this check a job that printed none of the changed fields would pass, since the
        // loops below have nothing to test when there is no mail or dialog.
        EXPECT_THAT(trial.texts(), Contains(AnyOf(HasSubstr("Alfa"), HasSubstr("Uwagi"), HasSubstr("ul. "))));
        for (const Mail& mail : trial.mails()) {
            const MailMessage& message = mail.message;
            EXPECT_TRUE(lineFree(message.address) && lineFree(message.recipientName) && lineFree(message.subject));
            EXPECT_FALSE(message.fileName.contains("/"));
        }
        for (const auto& dialog : trial.printerLog().dialogs) EXPECT_FALSE(dialog.name.contains(".."));
        expectHostAtRest(trial);
    }
}

TEST(HostileNames, AsArgumentsFindNobodyAndAreOnlyEverPrinted) {
    const Value name = hostile("BUDREX");
    Trial trial;
    trial.callBlock("DRUKUJADRESKONTRAHENTAWGOPCJI", {2000, name, true, name, true});
    trial.call("DRUKUJROZLICZENIEODSETKI", {name, Value::arrayOf({}), true});
    trial.call("DRUKUJROZLICZENIEHISTORIA",
               {trial.value(R"({"nWorkSpace": {"$area": "ROZRACH"}, "Zaznacznik": [false, false, false, false],
                                "Filtr": [null, null, null, null]})"),
                name});
    trial.call("DRUKUJROZLICZENIEPOTWIERDZENIESALDA",
               {trial.value(R"({"oKontrahent": {"PobierzDana": "x"}, "oData": {"PobierzDana": "2025-12-31"},
                                "oSaldo": {"aArray": []}})")});
    // This must be an ASSERT, because front() on an empty list of mails is undefined.
    ASSERT_THAT(trial.mails(), SizeIs(1));
    const MailMessage& message = trial.mails().front().message;
    EXPECT_TRUE(lineFree(message.address) && lineFree(message.recipientName) && lineFree(message.subject));
    // A name that finds no contractor is still printed as it was given, so the texts must hold one
    // that starts with BUDREX.
    EXPECT_THAT(trial.texts(), Contains(StartsWith("BUDREX")));
    expectHostAtRest(trial);
}

}  // namespace
}  // namespace selvane::test

#include <gmock/gmock.h>

#include "support/checks.h"

namespace selvane::test {
namespace {

using namespace testing;

/// The printouts of the record that the selected area stands on, over an empty documents table.
std::string onEmptyDocuments(const char* call) {
    return std::string(R"({"select": "OBROTYD", "tables": {"OBROTYD": [], "OBROTYT": [], "ZAPLAT": []}, "call": )") +
           call + "}";
}

/// A correction notes table without a record; given as rows alone it would have no fields to read.
constexpr const char* noCorrectionNotes = R"({"tables": {"NOTYKOR": {"fields": {"NUMER": "N5", "DATA": "D",
    "NAZWA_SKR": "C15", "ODBIORCA": "C15", "NABYWCA": "C15", "KOREKTA": "L", "FAKTURA": "C20", "DATA_F": "D",
    "DATA_SP": "D", "MIESIAC": "L", "TRESC_KOR": "M", "TRESC_PR": "M"}, "rows": []}}})";

TEST(MissingDocument, IsPrintedAsItsPrintoutPrintsAnEmptyRecord) {
    const struct {
        std::string job;
        const char* overrides;
        bool opensJob;  ///< Whether its print run begins at all.
        std::size_t pages;
        /// Texts of the first page; `whole` when they are all that it holds.
        std::vector<std::string> shows;
        bool whole;
    } cases[] = {
        // Only the closing block, with a total of 0: no page header, since there are no lines to head.
        {demoJob("warehousedocuments/order"),
         R"({"args": {"4": 77}})",
         true,
         1,
         {"razem: 0,00", "słownie: 00/100 PLN", "wpłacono zaliczki: 0,00", "pozostało do zapłaty: 0,00",
          "Anna Jaworska", "(sporządził)"},
         true},
        {demoJob("warehousedocuments/offer"),
         R"({"args": {"4": 77}})",
         true,
         1,
         {"Anna Jaworska", "(sporządził)"},
         true},
        // The dispatcher finds no printout for the blank symbol of the empty record, and says nothing.
        {demoJob("warehousedocuments/document_by_key"), R"({"args": {"2": "WZ "}})", false, 0, {}, true},
        {onEmptyDocuments(R"("DRUKUJMDOKUMENT")"), "{}", false, 0, {}, true},
        // The kind and the invoice line follow the key's symbol, RR: a KW, with no invoice number.
        {demoJob("warehousedocuments/voucher"),
         R"({"args": {"4": 77}})",
         true,
         1,
         {"KW - Kasa Wypłaci", "Zapłata za fakturę VAT RR :", "Opis operacji z dnia :", "Wartość dokumentu:", "0,00",
          "Wypłacono:", "Pozostało:", "Słownie: 00/100 PLN"},
         false},
        {demoJob("warehousedocuments/voucher_window"),
         R"({"args": {"5": 77}})",
         true,
         2,
         {"KP - Kasa Przyjmie", "Wpłacono:"},
         false},
        {demoJob("invoiceruns/by_key_pdf"),
         R"({"args": {"5": 77}})",
         true,
         1,
         {"Faktura nr:", "razem: 0,00 PLN"},
         false},
        // Number 0 of no month is numbered over the year; an amount of 0 makes a KP.
        {demoJob("settlements/voucher_in"),
         R"({"tables": {"KASA": []}, "args": {"1": {"WorkSpace": {"$area": "KASA"}}}})",
         true,
         1,
         {"KP - Kasa Przyjmie - 0/2026", "Od kogo", "0,00", "Słownie: 00/100 PLN"},
         false},
        // Both copies, on one page.
        {demoJob("accountingdocuments/correction_note"),
         noCorrectionNotes,
         true,
         1,
         {"Nota korygująca nr:", "0", "Oryginał", "Kopia"},
         false},
        // A note without item lines has no page.
        {demoJob("accountingnotes/debit_note"),
         R"({"tables": {"NOTY": []}, "args": {"1": {"WorkSpace": {"$area": "NOTY"}}}})",
         true,
         0,
         {},
         true},
        {demoJob("settlements/offset"), R"({"args": [99]})", false, 0, {}, true},
        {onEmptyDocuments(R"("DRUKUJMWZ", "args": [false])"),
         "{}",
         true,
         1,
         {"Wydanie WZ", "Nr dokumentu:", "razem: 0,00"},
         false},
        {onEmptyDocuments(R"("DRUKUJMWZ", "args": [true])"), "{}", true, 1, {"Korekta WZ", "Nr dokumentu:"}, false},
        {onEmptyDocuments(R"("DRUKUJMPZ", "args": [false])"),
         "{}",
         true,
         1,
         {"Przyjęcie", "Nr dokumentu:", "razem: 0,00"},
         false},
        {onEmptyDocuments(R"("DRUKUJMRWPW", "args": [true, false, false])"),
         "{}",
         true,
         1,
         {"Rozchód Wewnętrzny", "Nr dokumentu:", "razem: 0,00"},
         false},
        {onEmptyDocuments(R"("DRUKUJMPR")"), "{}", true, 1, {"Produkcja PR", "Nr dokumentu:", "razem: 0,00"}, false},
    };
    for (const auto& [job, overrides, opensJob, pages, shows, whole] : cases) {
        SCOPED_TRACE(overrides);
        SCOPED_TRACE(job);
        Trial trial(job, overrides);
        trial.run();
        EXPECT_THAT(trial.refusals(), IsEmpty());
        EXPECT_EQ(!trial.printerLog().passes.empty(), opensJob);
        expectHostAtRest(trial);
        ASSERT_EQ(trial.pages().size(), pages);
        if (pages == 0) continue;
        if (whole) {
            EXPECT_THAT(trial.page().texts(), ElementsAreArray(shows));
        } else {
            EXPECT_THAT(trial.page().texts(), IsSupersetOf(shows));
        }
    }
}

TEST(MissingDocument, OfAnAreaAtItsEndIsPaidInFullToThePayments) {
    // Both of its values are 0.
    Trial trial(onEmptyDocuments(R"("DRUKUJMZAPLATY")"));
    trial.run();
    EXPECT_THAT(trial.refusals(), ElementsAre("Ten dokument ma już uregulowane zapłaty"));
    EXPECT_THAT(trial.pages(), IsEmpty());
    EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
    expectHostAtRest(trial);
}

TEST(MissingDocument, IsRefusedWhenItsTableCannotBeQueried) {
    // Printed, the order was a page that held only "razem: 0,00", and the offer one that held only its signature.
    const struct {
        const char* job;
        const char* table;
        const char* refusal;
    } cases[] = {
        {"warehousedocuments/order", "ZAMOWD", "ZAMOWD cannot be queried; document ZO/1/03/2026 is not printed"},
        {"warehousedocuments/offer", "OFERTAD", "OFERTAD cannot be queried; document OF/1/03/2026 is not printed"},
        {"warehousedocuments/document_by_key", "OBROTYD",
         "OBROTYD cannot be queried; document PZ/1/01/2026 is not printed"},
        {"warehousedocuments/voucher", "OBROTYD", "OBROTYD cannot be queried; document RR/1/02/2026 is not printed"},
        {"warehousedocuments/voucher_window", "OBROTYD",
         "OBROTYD cannot be queried; document WZ/1/03/2026 is not printed"},
        {"invoiceruns/by_key_pdf", "OBROTYD", "OBROTYD cannot be queried; document RR/1/02/2026 is not printed"},
        {"invoiceruns/by_key_window", "OBROTYD", "OBROTYD cannot be queried; document FA/4/03/2026 is not printed"},
    };
    for (const auto& [job, table, refusal] : cases) {
        SCOPED_TRACE(job);
        Trial trial(demoJob(job), std::string(R"({"failingQueries": [")") + table + "\"]}");
        trial.run();
        EXPECT_THAT(trial.refusals(), ElementsAre(refusal));
        EXPECT_THAT(trial.printerLog().dialogs, IsEmpty());
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

TEST(OtherQuery, ThatCannotBeRunRefusesThePrintout) {
    // Printed, each of these was a page that looked whole: the order showed "wpłacono zaliczki: 0,00" and its total as
    // still to pay, the offer its signature alone, the goods documents no rows, the issue note "Bank:" and nothing.
    const struct {
        const char* job;
        const char* table;
        const char* document;
    } cases[] = {
        {"warehousedocuments/order", "ZALICZK", "ZO/1/03/2026"},
        {"warehousedocuments/order", "ZAMOWT", "ZO/1/03/2026"},
        {"warehousedocuments/offer", "OFERTAT", "OF/1/03/2026"},
        {"warehousedocuments/issue_note", "OBROTYT", "WZ/2/03/2026"},
        {"warehousedocuments/issue_note", "KONTAB", "WZ/2/03/2026"},
        {"warehousedocuments/issue_note_correction", "OBROTYT", "KWZ/9/03/2026"},
        {"warehousedocuments/internal_issue", "OBROTYT", "RW/1/03/2026"},
        {"warehousedocuments/internal_issue", "KLIENT", "RW/1/03/2026"},
        {"warehousedocuments/receipt", "OBROTYT", "PZ/1/02/2026"},
        {"warehousedocuments/receipt_correction", "OBROTYT", "KPZ/1/01/2026"},
        {"warehousedocuments/production", "OBROTYT", "PR/1/03/2026"},
        {"warehousedocuments/voucher", "ZAPLAT", "RR/1/02/2026"},
        {"accountingnotes/debit_note", "NKST", "1/03/2026"},
        {"accountingnotes/debit_note", "KONTAB", "1/03/2026"},
        {"accountingnotes/debit_note", "KLIENT", "1/03/2026"},
        {"accountingdocuments/correction_note", "KLIENT", "nota korygująca nr 3"},
        {"invoiceruns/one_invoice", "OBROTYT", "FA/1/03/2026"},
        {"invoiceruns/one_invoice", "KONTAB", "FA/1/03/2026"},
        {"invoiceruns/by_key_pdf", "OBROTYT", "RR/1/02/2026"},
    };
    for (const auto& [job, table, document] : cases) {
        SCOPED_TRACE(table);
        SCOPED_TRACE(job);
        Trial trial(demoJob(job), std::string(R"({"failingQueries": [")") + table + "\"]}");
        trial.run();
        EXPECT_THAT(trial.refusals(),
                    ElementsAre(std::string(table) + " cannot be queried; document " + document + " is not printed"));
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

TEST(OtherQuery, ThatFindsNothingPrintsAsBefore) {
    // The same queries, run over tables without the document's rows: no advance, no lines, no bank.
    const struct {
        const char* job;
        const char* overrides;
        std::vector<std::string> shows;
    } cases[] = {
        {"warehousedocuments/order",
         R"({"tables": {"ZALICZK": []}})",
         {"wpłacono zaliczki: 0,00", "pozostało do zapłaty: 22032,00"}},
        {"warehousedocuments/offer", R"({"tables": {"OFERTAT": []}})", {"Anna Jaworska", "(sporządził)"}},
        {"warehousedocuments/internal_issue", R"({"tables": {"OBROTYT": []}})", {"Rozchód Wewnętrzny", "razem: 0,00"}},
        {"warehousedocuments/issue_note", R"({"tables": {"KONTAB": []}})", {"Wydanie WZ", "Bank:"}},
        {"accountingnotes/debit_note", R"({"tables": {"KONTAB": []}})", {"Nota obciążeniowa nr: 1/03/2026"}},
        {"accountingdocuments/correction_note", R"({"tables": {"KLIENT": []}})", {"Nota korygująca nr:", "3"}},
    };
    for (const auto& [job, overrides, shows] : cases) {
        SCOPED_TRACE(job);
        Trial trial(demoJob(job), overrides);
        trial.run();
        EXPECT_THAT(trial.refusals(), IsEmpty());
        ASSERT_THAT(trial.pages(), Not(IsEmpty()));
        EXPECT_THAT(trial.page().texts(), IsSupersetOf(shows));
        expectHostAtRest(trial);
    }

    // A note without lines has no page, and says nothing.
    Trial withoutLines(demoJob("accountingnotes/debit_note"), R"({"tables": {"NKST": []}})");
    withoutLines.run();
    EXPECT_THAT(withoutLines.refusals(), IsEmpty());
    EXPECT_THAT(withoutLines.pages(), IsEmpty());
}

TEST(BatchRow, WhoseDocumentCannotBeQueriedIsNamedAsPassedOver) {
    for (const char* job : {"invoiceruns/batch", "invoiceruns/batch_text"}) {
        SCOPED_TRACE(job);
        Trial trial(demoJob(job), R"({"failingQueries": ["OBROTYD"]})");
        trial.run();
        EXPECT_THAT(trial.refusals(), ElementsAre("OBROTYD cannot be queried; document FA/1/03/2026 is passed over",
                                                  "OBROTYD cannot be queried; document FA/5/03/2026 is passed over",
                                                  "OBROTYD cannot be queried; document KFA/1/03/2026 is passed over"));
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

TEST(BatchRow, WhoseOtherQueriesCannotBeRunIsPassedOverAndNamed) {
    // Each invoice is queried whole before it is given a page, on the character printer and in a graphic job alike.
    for (const char* job : {"invoiceruns/batch", "invoiceruns/batch_text"}) {
        SCOPED_TRACE(job);
        Trial trial(demoJob(job), R"({"failingQueries": ["OBROTYT"]})");
        trial.run();
        EXPECT_THAT(trial.refusals(), ElementsAre("OBROTYT cannot be queried; document FA/1/03/2026 is passed over",
                                                  "OBROTYT cannot be queried; document FA/5/03/2026 is passed over",
                                                  "OBROTYT cannot be queried; document KFA/1/03/2026 is passed over"));
        EXPECT_THAT(trial.pages(), IsEmpty());
        expectHostAtRest(trial);
    }
}

}  // namespace
}  // namespace selvane::test

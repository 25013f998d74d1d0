/*
 * Checks the services for trade documents: their numbers, captions, VAT rates, corrections, keys,
 * numbering gaps and receivables, along with notes and settings. Services that take no key read
 * the record the test stands on, so standOn or skip decides which document they answer for; the
 * others get a DocumentKey or a contractor's short name. Some tests use a Trial without JSON and
 * rely on the records that it has by default.
 */
#include "services_trial.h"

namespace selvane::test {
namespace {

using testing::ElementsAre;

TEST(Documents, NumbersOfInvoicesReceiptsAndCorrections) {
    Trial trial(R"({"tables": {"OBROTYD": [
        {"ROK": 2026, "SYMBOL": "KFA", "MIESIAC": 3, "NUMER": 12, "KROK": 2025, "KSYMBOL": "FA", "KNUMER": 7,
         "FAKTURA": "K 12", "PARAGON": "88", "GTU": "GTU_06, GTU_08,"},
        {"ROK": 2026, "SYMBOL": "WZ", "NUMER": 1, "PARAGON": "89", "LPARA": true}]}})");
    FunkcjeMagazynu& documents = trial.host().FUNKCJEMAGAZYNU;
    const Area area = standOn(trial, table::OBROTYD);
    // The month is printed with two digits. The corrected document has no month in this record, so
    // that part is left out of its number.
    EXPECT_EQ(documents.NumerDokumentu(), "KFA/12/03/2026");
    EXPECT_EQ(documents.numerDokumentuKorekta(), "FA/7/2025");
    // FAKTURA goes before PARAGON; the next record has only PARAGON, and its number is used
    // instead.
    EXPECT_EQ(documents.NumerFaktury(), "K 12");
    // The comma at the end of GTU adds no empty item.
    EXPECT_THAT(documents.gtu(), ElementsAre("GTU_06", "GTU_08"));
    EXPECT_EQ(documents.oryginalKopia(3).copies, 3);
    area.skip();
    EXPECT_EQ(documents.NumerFaktury(), "89");
    EXPECT_EQ(documents.numerDokumentuKorekta(), "");
    EXPECT_EQ(documents.oryginalKopia(3).copies, 1);
    area.skip();
    // The second skip went past the last record, where the number is empty.
    EXPECT_EQ(documents.NumerDokumentu(), "");
    // An empty symbol is dropped together with its slash.
    EXPECT_EQ(documents.PelenNumer({2026, "", 11, 4}), "4/11/2026");
}

TEST(Documents, TheCopyCaptionFollowsTheSettingOfAnyKind) {
    Trial trial;
    standOn(trial, table::OBROTYD);
    // The kind of the value matters as well as its content: the number 3 gives "Kopia", but the
    // text "3" gives "Oryginał".
    const std::vector<std::pair<Value, Text>> cases{
        {1, "Oryginał"}, {2, "Oryginał"}, {3, "Kopia"}, {4, ""}, {"3", "Oryginał"}};
    for (const auto& [setting, caption] : cases) {
        trial.host().set(DrukowanaFakturaOryginalKopia, Input(setting, "the setting"));
        EXPECT_EQ(trial.host().FUNKCJEMAGAZYNU.oryginalKopia(2).caption, caption) << setting;
    }
}

TEST(Documents, RatesDependOnDateAndCountry) {
    Trial trial(R"({"today": "2026-03-05"})");
    const RateContext before{.date = Date(2010, 12, 31)};
    const RateContext after{.date = Date(2011, 1, 1)};
    // A context without a date takes the trial's today, in 2026.
    const RateContext today{};
    const RateContext distanceSaleToItaly{.transactionType = 7, .country = "Włochy"};
    const RateContext otherSaleToItaly{.transactionType = 0, .country = "Włochy"};
    const RateContext reverseCharge{.transactionType = 2};
    const struct {
        int code;
        RateContext context;
        double percent;
        // Codes 22 and 7 follow the date: 22 means 22% up to the end of 2010 and 23% from 2011,
        // and 7 means 8% in 2026. Codes 81 and 83 keep 23% and 7% on either side of that change.
        // Sales to Italy get the Italian 22% only with transaction type 7. Code -2 prints "o.o."
        // instead of "np." for type 2, and 95, which has no rate, prints a dash.
        Text printed;
    } cases[]{{22, before, 22, "22%"},
              {22, after, 23, "23%"},
              {7, today, 8, "8%"},
              {3, after, 5, "5%"},
              {81, before, 23, "23%"},
              {83, after, 7, "7%"},
              {19, after, 19, "19%"},
              {22, distanceSaleToItaly, 22, "22%"},
              {22, otherSaleToItaly, 23, "23%"},
              {0, after, 0, "0%"},
              {-1, after, 0, "zw."},
              {-2, after, 0, "np."},
              {-2, reverseCharge, 0, "o.o."},
              {95, after, 0, "-"}};
    for (const auto& [code, context, percent, printed] : cases) {
        EXPECT_EQ(trial.host().FUNKCJEMAGAZYNU.stawkaVATwartosc(code, context), percent) << code;
        EXPECT_EQ(trial.host().FUNKCJEMAGAZYNU.stawkaVATdruk(code, context), printed) << code;
    }
    // 10 gross at today's 23% for code 22 is 10 / 1.23, rounded to 8.13.
    EXPECT_EQ(trial.host().FUNKCJEMAGAZYNU.konwertujCeneNettoBrutto(10, 22, {}), 8.13);
}

TEST(Documents, TheNetValueOfAGrossCorrectionIsAfterLessBefore) {
    // Was 10 × 110.70 = 1107 with 23%, net 900; is 8 × 97.20 = 777.60 with 8%, net 720.
    Trial trial(R"({"today": "2026-03-05", "tables": {"OBROTYD": [], "OBROTYT": [
        {"ROK": 2026, "SYMBOL": "KFA", "NUMER": 1, "ILOSC": -2, "CENA": 108, "STAWKAVAT": 7,
         "ILOSC_RZ": 10, "CENA_RZ": 123, "STAWKA_RZ": 22, "RABAT_RZ": 10},
        {"ROK": 2026, "SYMBOL": "KFA", "NUMER": 2, "ILOSC": 1, "CENA": 5}]}})");
    FunkcjeMagazynu& documents = trial.host().FUNKCJEMAGAZYNU;
    // ILOSC is the change in quantity, so 10 - 2 = 8 remain. The 10% discount applies to both
    // prices: 123 becomes 110.70 and 108 becomes 97.20. The result is 720 - 900 = -180.
    EXPECT_EQ(documents.wartoscDokumentuNetto({2026, "KFA", 0, 1}, true), -180);
    EXPECT_TRUE(documents.drukujInformacjeORabacie({2026, "KFA", 0, 1}));
    EXPECT_FALSE(documents.drukujInformacjeORabacie({2026, "KFA", 0, 2}));
}

TEST(Documents, KeysAreWholeSoThatABeginningFindsNothing) {
    Trial trial;
    Host& host = trial.host();
    FunkcjeMagazynu& documents = host.FUNKCJEMAGAZYNU;
    EXPECT_TRUE(OpenTable(host, table::SzablonT).seek(documents.kluczSzablonu("Dostawa miesięczna")));
    // "Dostawa" only begins a stored name, and a seek by its key must not stop at the longer one.
    EXPECT_FALSE(OpenTable(host, table::SzablonT).seek(documents.kluczSzablonu("Dostawa")));
    EXPECT_TRUE(OpenTable(host, table::NormyP).seek(documents.kluczProdukcji("GLOWNY", "ZAPR-25")));
    EXPECT_FALSE(OpenTable(host, table::NormyP).seek(documents.kluczProdukcji("GLOWNY", "ZAPR")));
    const OpenTable payments(host, table::ZAPLAT);
    // The padded symbol "FA " finds the payment, and the key read back equals one with "FA".
    ASSERT_TRUE(payments.seek(documents.kluczDokumentu({2026, "FA ", 2, 2})));
    EXPECT_EQ(payments.key(), (DocumentKey{2026, "FA", 2, 2}));
}

TEST(Documents, AGapInTheNumberingIsToldOnce) {
    Trial trial(R"({"tables": {"OBROTYD": [
        {"ROK": 2026, "SYMBOL": "FA", "NUMER": 5, "FAKTURA": "5"}, {"ROK": 2026, "SYMBOL": "FA", "NUMER": 6, "FAKTURA": "6"},
        {"ROK": 2026, "SYMBOL": "FA", "NUMER": 8, "FAKTURA": "8"}]}})");
    // Record 3 has number 8 right after 6, so 7 is missing; it is visited twice to show that the
    // notice is not repeated. Number 5 on the first record is no gap, as nothing comes before it.
    for (const int record : {1, 2, 3, 3}) {
        standOn(trial, table::OBROTYD, record);
        trial.host().NUMERFAKTURY.sprawdzCzyZachowanaCiaglosc();
    }
    EXPECT_THAT(trial.notices(), ElementsAre(testing::HasSubstr("FA/7/2026")));
}

TEST(Documents, ReceivablesAreUnpaidSalesInZlotyByDueDate) {
    Trial trial(R"({"tables": {"OBROTYD": [
        {"NAZWA_SKR": "A", "SYMBOL": "FA", "FAKTURA": "late", "TERMIN": "2026-04-01", "WARTOSC_F": 10},
        {"NAZWA_SKR": "A", "SYMBOL": "WZ", "FAKTURA": "early", "TERMIN": "2026-03-01", "WARTOSC_F": 1000,
         "WARTOSC_Z": 200, "WALUTA": "HUF", "KURS": 1.1},
        {"NAZWA_SKR": "A", "SYMBOL": "FA", "FAKTURA": "paid", "WARTOSC_F": 10, "WARTOSC_Z": 10},
        {"NAZWA_SKR": "A", "SYMBOL": "FP", "FAKTURA": "pro forma", "WARTOSC_F": 10},
        {"NAZWA_SKR": "A", "SYMBOL": "PZ", "FAKTURA": "purchase", "WARTOSC_F": 10},
        {"NAZWA_SKR": "A", "SYMBOL": "WZ", "WARTOSC_F": 10},
        {"NAZWA_SKR": "B", "SYMBOL": "FA", "FAKTURA": "another's", "WARTOSC_F": 10}]}})");
    using testing::FieldsAre;
    // The WZ with an invoice number counts, while the one without it, the FP, the PZ, the paid
    // invoice and the other contractor's do not. HUF is quoted per hundred: 1000 × 1.1 / 100 = 11
    // due and 200 × 1.1 / 100 = 2.20 paid. "early" comes first by TERMIN, though it is stored
    // second.
    EXPECT_THAT(trial.host().FUNKCJEROZLICZENIA.przygotujTerminarzNaleznosciWPamieci("A"),
                ElementsAre(FieldsAre("early", Date(), 11, Date(2026, 3, 1), 2.2),
                            FieldsAre("late", Date(), 10, Date(2026, 4, 1), 0)));
}

TEST(Documents, OnlyACorrectionHasTwoNotes) {
    Trial trial;
    ApplicationServices& application = trial.host().application;
    // With 2 the text is split at the double bar, and the second note is empty when there is none.
    // With 1 the bar becomes a line break within a single note.
    EXPECT_THAT(application.DekodujNotatki("a||b", 2), testing::FieldsAre("a", "b"));
    EXPECT_THAT(application.DekodujNotatki("a", 2), testing::FieldsAre("a", ""));
    EXPECT_THAT(application.DekodujNotatki("a||b", 1), testing::FieldsAre("a\r\nb", ""));
}

TEST(Documents, TheWorkingSettingsAreRefreshedFromTheSavedOnes) {
    Trial trial;
    // Only the saved value is changed here, so the 7 read below must have come through kopiuj.
    trial.host().set(saved(IloscDrukowanychWZ), 7);
    trial.host().application.kopiuj();
    EXPECT_EQ(trial.host()[IloscDrukowanychWZ], 7);
}

}  // namespace
}  // namespace selvane::test

/*
 * Runs the correction note job on sample data and checks the printed pages by text, position and
 * rules. A note is either a demo job as it stands or one row put together as JSON, with single
 * fields changed for the case. A trial has to be run before its pages can be read. Distances are
 * taken from other texts, with y growing upwards, so a subtraction means further down. The last
 * test puts a printer wrapper into a second host, so that a cancelled dialog ends the job.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/checks.h"

namespace selvane::test {
namespace {

/// The sample note with some of its fields replaced.
std::string changedNote(const std::string& fields) {
    nlohmann::json row = nlohmann::json::parse(R"({"NUMER": 3, "DATA": "2026-03-19", "NAZWA_SKR": "CEMWAR",
        "ODBIORCA": "", "NABYWCA": "", "KOREKTA": false, "FAKTURA": "FS 398/2026", "DATA_F": "2026-03-02",
        "DATA_SP": "2026-03-02", "MIESIAC": false, "TRESC_KOR": "Ilość: 10 worków", "TRESC_PR": "Ilość: 12 worków"})");
    // The fields come without outer braces, and a key given here replaces the sample's value. An
    // empty string parses as {} and changes nothing.
    row.update(nlohmann::json::parse("{" + fields + "}"));
    return R"({"tables": {"NOTYKOR": {"fields": {"NUMER": "N6", "DATA": "D", "NAZWA_SKR": "C20", "ODBIORCA": "C20",
        "NABYWCA": "C20", "KOREKTA": "L", "FAKTURA": "C40", "DATA_F": "D", "DATA_SP": "D", "MIESIAC": "L",
        "TRESC_KOR": "M", "TRESC_PR": "M"}, "rows": [)" +
           row.dump() + "]}}}";
}

// Unlike `fields`, `more` is a whole JSON object with its braces.
Trial printedNote(const std::string& fields, const std::string& more = "{}") {
    return Trial(demoJob("accountingdocuments/correction_note"), changedNote(fields), more);
}

std::string invoiceLine(const Page& page) {
    // front() needs at least one match, so the page must have the invoice line.
    return textOf(page.find("Nota dotyczy faktury").front());
}

TEST(CorrectionNote, StandsTheSellerInForAnEmptyRecipientAndBuyer) {
    Trial trial = printedNote("");
    trial.run();
    // The sample has ODBIORCA and NABYWCA empty, so the seller's name stands in three blocks: its
    // own, the recipient's and the buyer's.
    EXPECT_EQ(trial.page(1).count("Zakłady Materiałów Wiążących CEMWAR S.A."), 3);
    EXPECT_EQ(trial.page(1).count("Hurtownia Budowlana JAWORNIK s.c."), 1) << "the issuer";
    expectHostAtRest(trial);
}

TEST(CorrectionNote, SendsItToTheRecipientDataOfTheRecipient) {
    Trial trial(demoJob("accountingdocuments/correction_note_month"));
    trial.run();
    const Page page = trial.page(1);
    EXPECT_TRUE(page.has("Szkoła Podstawowa nr 1"));
    EXPECT_EQ(page.count("Gmina Źródłowice"), 1) << "the seller's own block";
    EXPECT_EQ(page.count("BDO: 000918274"), 2) << "the issuer, and the buyer";
}

TEST(CorrectionNote, NamesTheInvoiceAndItsDelivery) {
    // MIESIAC turns the delivery date into the name of its month and the year, so 2021-03-15
    // becomes Marzec 2021. Without a date the caption ends the line with nothing after it.
    const struct {
        const char* fields;
        const char* line;
    } cases[] = {
        {"", "Nota dotyczy faktury nr FS 398/2026 z dnia 02-03-2026 z datą dostawy/zakończenia usługi 02-03-2026"},
        {R"("KOREKTA": true)",
         "Nota dotyczy faktury korygującej nr FS 398/2026 z dnia 02-03-2026 z datą dostawy/zakończenia usługi "
         "02-03-2026"},
        {R"("MIESIAC": true, "DATA_SP": "2021-03-15")",
         "Nota dotyczy faktury nr FS 398/2026 z dnia 02-03-2026 z datą dostawy/zakończenia usługi Marzec 2021"},
        {R"("MIESIAC": true, "DATA_SP": "")",
         "Nota dotyczy faktury nr FS 398/2026 z dnia 02-03-2026 z datą dostawy/zakończenia usługi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Trial trial = printedNote(c.fields);
        trial.run();
        EXPECT_EQ(invoiceLine(trial.page(1)), c.line);
    }
}

TEST(CorrectionNote, CaptionsTheCopiesAsTheUserChooses) {
    Trial captioned = printedNote("");
    captioned.run();
    EXPECT_TRUE(captioned.page(1).has("Oryginał"));
    EXPECT_TRUE(captioned.page(2).has("Kopia"));

    Trial plain = printedNote("", R"({"variables": {"DrukarkaNotyKorygujaceOryginalKopia": false}})");
    plain.run();
    EXPECT_FALSE(plain.page(1).has("Oryginał"));
    // Without the caption the blocks move up by 80, the room that it takes on the captioned page.
    EXPECT_EQ(plain.page(1).box("Nabywca").top, captioned.page(1).box("Nabywca").top + 80);
}

TEST(CorrectionNote, PutsBothCopiesOnOnePageWhenTheFirstTakesHalfOfItAtMost) {
    Trial shared(demoJob("accountingdocuments/correction_note_one_page"));
    shared.run();
    ASSERT_EQ(shared.pages().size(), 1U);
    const Page page = shared.page(1);
    // The first title ends 15 + 55 below the top of the print field, so adding both gives back
    // that top. The second copy keeps the same offset from half of it: with a top of 2800 its
    // title would end at 1400 - 70 = 1330.
    const double top = page.box("Nota korygująca nr:", 1).bottom + 15 + 55;
    EXPECT_EQ(page.box("Nota korygująca nr:", 2).bottom, top / 2 - 15 - 55);
    // The dividing rule lies 25 above the middle.
    EXPECT_TRUE(page.hasRule({0, top / 2 + 25}, {2100, top / 2 + 25}));

    Trial apart(demoJob("accountingdocuments/correction_note"));
    apart.run();
    ASSERT_EQ(apart.pages().size(), 2U);
    EXPECT_EQ(apart.page(2).number(), 2);
    // On a page of its own the second copy starts as high as the first.
    EXPECT_EQ(apart.page(2).box("Nota korygująca nr:").bottom, apart.page(1).box("Nota korygująca nr:").bottom);
    EXPECT_EQ(apart.page(1).count("Nota korygująca nr:"), 1);
}

TEST(CorrectionNote, EndsBothWordingsUnderTheLongerOne) {
    // Four lines here stand against the single line of TRESC_PR in the sample.
    Trial trial = printedNote(R"("TRESC_KOR": "Pierwsza\r\nDruga\r\nTrzecia\r\nCzwarta")");
    trial.run();
    const Page page = trial.page(1);
    const double top = page.box("Treść korygowana").bottom + 55;
    std::vector<Rect> frames;
    for (const Rect& box : page.boxes()) {
        // The two frames are found by their common top edge, 55 above the bottom of the caption.
        if (box.top == top) frames.push_back(box);
    }
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].bottom, frames[1].bottom);
    // The sum comes to 20 below the fourth line, and the frame of the shorter wording has to reach
    // just as deep.
    EXPECT_EQ(frames[0].bottom, page.box("Czwarta").bottom - 110 + 135 - 45);
}

TEST(CorrectionNote, EndsAtOnceWhenTheLanguageIsNotChosen) {
    // With null for the language the job has to stop before it opens a printer dialog.
    Trial trial(demoJob("accountingdocuments/correction_note"), R"({"languages": [null]})");
    trial.run();
    EXPECT_TRUE(trial.pages().empty());
    EXPECT_TRUE(trial.printerLog().dialogs.empty());
    expectHostAtRest(trial);
}

/// The printer library of a host whose preview asks for the printer again, and whose user then cancels.
class CancelAfterPreview : public Printer {
public:
    CancelAfterPreview(Host& host, Printer& real) : host_(host), real_(real) {}

    int dialogs = 0;

    // Only the first call can reach the real printer. From the second on the count is past 1, so
    // && stops early and the answer is false.
    bool WYBORDRUKARKI(PrinterDialog dialog) override { return ++dialogs == 1 && real_.WYBORDRUKARKI(dialog); }
    void ZROBPODGLAD(Surface& surface, const Paper& paper) override {
        real_.ZROBPODGLAD(surface, paper);
        // Set after the real preview, so that the job finds the preview mode on again and goes
        // back to the printer dialog.
        host_.set(DrukarkaTrybDrukowania, PrintMode::Preview);
    }

    // The calls from here on pass straight to the real printer, so the wrapper changes nothing but
    // the dialog and the mode.
    void ZRESETUJDOWYBORUDRUKARKI() override { real_.ZRESETUJDOWYBORUDRUKARKI(); }
    void DRUKARKAUSTALORIENTACJEPREFEROWANA(Orientation o) override { real_.DRUKARKAUSTALORIENTACJEPREFEROWANA(o); }
    Orientation DRUKARKAGETORIENTATION() override { return real_.DRUKARKAGETORIENTATION(); }
    void DRUKARKASETORIENTATION(Orientation o) override { real_.DRUKARKASETORIENTATION(o); }
    void PROPONOWANANAZWAWYDRUKU(const Text& name) override { real_.PROPONOWANANAZWAWYDRUKU(name); }
    void PROPONOWANYKONTRAHENTWYDRUKU(const Text& name) override { real_.PROPONOWANYKONTRAHENTWYDRUKU(name); }
    bool PRZYGOTUJDRUKARKE(const PdfOutput& output) override { return real_.PRZYGOTUJDRUKARKE(output); }
    void DRUKPYTAJOUPROSZCZENIE() override { real_.DRUKPYTAJOUPROSZCZENIE(); }
    Paper DRUKARKAPAPERSIZE() override { return real_.DRUKARKAPAPERSIZE(); }
    bool PRZYGOTUJPOLEWYDRUKU(const Paper& p, const PrintField& f) override { return real_.PRZYGOTUJPOLEWYDRUKU(p, f); }
    void DRUKROZPOCZNIJ() override { real_.DRUKROZPOCZNIJ(); }
    void DRUKZAKONCZ() override { real_.DRUKZAKONCZ(); }
    void DRUKARKAPOCZATEK(Surface& s, const Text& name) override { real_.DRUKARKAPOCZATEK(s, name); }
    void DRUKARKAKONIEC(Surface& s) override { real_.DRUKARKAKONIEC(s); }
    void DRUKARKAKONIECTYLKOWYSLIJ() override { real_.DRUKARKAKONIECTYLKOWYSLIJ(); }
    void DRUKWYSLIJ(const MailMessage& message) override { real_.DRUKWYSLIJ(message); }
    void DRUKARKANASTEPNASTRONA(Surface& s, int page) override { real_.DRUKARKANASTEPNASTRONA(s, page); }
    void DRUKARKANOWASTRONA() override { real_.DRUKARKANOWASTRONA(); }
    bool DRUKARKASTRONAPASUJE(const Text& item, int page) override { return real_.DRUKARKASTRONAPASUJE(item, page); }

private:
    // Both are borrowed and must outlive the wrapper.
    Host& host_;
    Printer& real_;
};

TEST(CorrectionNote, SelectsTheCallersAreaAgainWhateverEndsIt) {
    Trial printed(demoJob("accountingdocuments/correction_note"), R"({"select": "KLIENT"})");
    // Read before the run, to compare with the area that is selected once the job has ended.
    const AreaNumber callers = printed.area(table::KLIENT).number();
    printed.run();
    EXPECT_EQ(printed.host().areas.SELECT(), callers);

    // The preview asks for the printer once more, and the user cancels.
    Trial cancelled(demoJob("accountingdocuments/correction_note"), R"({"select": "KLIENT"})");
    Host& real = cancelled.host();
    CancelAfterPreview printer(real, real.printer);
    // The wrapper takes the printer's place, while the other five parts come from the trial's own
    // host.
    const Lumbrant printing{printer,      real.drawing,          real.headers,
                            real.formats, real.characterPrinter, real.printerObjects};
    Host gateway{real, real, printing, real, real, real, real};
    const AreaNumber before = cancelled.area(table::KLIENT).number();
    cancelled.runThrough(gateway);
    // Two dialogs show that the job came back after the preview; with one, the cancelling would
    // not have been reached.
    EXPECT_EQ(printer.dialogs, 2);
    EXPECT_EQ(real.areas.SELECT(), before);
    expectHostAtRest(cancelled);
}

}  // namespace
}  // namespace selvane::test

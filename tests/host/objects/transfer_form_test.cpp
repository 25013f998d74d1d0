/*
 * Draws a transfer form at a scale and a corner on the paper, then looks for the words, the mark
 * and the frame on the finished page. The tests share one set of data with an overlong name, which
 * the cash deposit copies and changes. Account numbers are checked apart, without drawing.
 */
#include <gmock/gmock.h>

#include "support/trial.h"

namespace selvane::test {
namespace {

const PrzelewDowolneDane transfer{
    .Kwota = "1234,56",
    .Tytulem = "/VAT/230,85/IDC/1234567890/INV/Faktura FA 12/03/2026",
    .NazwaZleceniodawcy = Text("Spółdzielnia Mieszkaniowa ").repeated(6) + "Łódź",
    .NrRachunkuZleceniodawcy = "11 2222 3333",
    .NazwaOdbiorcy = "Hurtownia Alfa Polna 1 Kraków 30-001",
    .NrRachunkuOdbiorcy = "44 5555 6666",
};

Page drawn(const PrzelewDowolneDane& data) {
    Trial trial;
    trial.draw([&] { trial.host().transferForms.Drukuj(data, 0.95, {680, 1125}); });
    return trial.page();
}

// The X marks a kind when its box begins at the same left edge as that of the kind's word.
bool isMarked(const Page& page, const char* kind) {
    return page.box("X").left == page.box(kind).left;
}

TEST(TransferForm, HoldsEveryWordWithinTheBottomOfThePaper) {
    const Page page = drawn(transfer);

    // "PLN" is expected though no currency is given. "Łódź" ends the overlong name, so it shows
    // that the name was not cut.
    for (const char* text : {"1234,56", "PLN", "11 2222 3333", "44 5555 6666", "Kraków 30-001", "12/03/2026", "Łódź"}) {
        EXPECT_TRUE(page.contains(text)) << text;
    }
    EXPECT_TRUE(isMarked(page, "przelew"));
    const Rect frame = page.sheet().boxes.front().paper;
    EXPECT_NEAR(frame.left, 680, 1e-6);
    EXPECT_NEAR(frame.top, 1125, 1e-6);
    EXPECT_TRUE(liesOnPaper(frame, page.sheet().size));
    // As many items lie within the frame as there are on the page, so none is outside.
    EXPECT_EQ(page.within(page.sheet().boxes.front().field).size(), page.items().size());
    for (const TextItem& item : page.items()) {
        EXPECT_LE(item.paper.right, frame.right) << item.text;
    }
}

TEST(TransferForm, ACashDepositHasItsAmountInWords) {
    PrzelewDowolneDane deposit = transfer;
    deposit.Rodzaj = TransferKind::CashDeposit;
    deposit.Waluta = "EUR";
    // The amount is rounded to hundredths before it is split: -1.999 becomes -2.00, hence "minus
    // dwa" and 00.
    for (const auto& [amount, words] : {std::pair{21.07, "dwadzieścia jeden EUR 07/100"},
                                        {0.5, "zero EUR 50/100"},
                                        {-1.999, "minus dwa EUR 00/100"}}) {
        deposit.amountInWords = amount;
        const Page page = drawn(deposit);
        EXPECT_TRUE(page.has(words)) << page;
        EXPECT_TRUE(isMarked(page, "wpłata"));
    }
}

TEST(TransferForm, GroupsAccountNumbers) {
    Trial trial;
    TransferForms& forms = trial.host().transferForms;

    // Dashes and blanks go, and the 26 digits are grouped as two and then fours.
    EXPECT_EQ(forms.formatujKonto("12-34567890 1234567890123456  "), "12 3456 7890 1234 5678 9012 3456");
    EXPECT_EQ(forms.formatujKonto("PL12345678901234567890123456"), "PL12 3456 7890 1234 5678 9012 3456");
    // With only six digits it is no full account number and is merely trimmed.
    EXPECT_EQ(forms.formatujKonto("123-456 "), "123-456");
    EXPECT_EQ(forms.formatujKonto("   "), "");
}

}  // namespace
}  // namespace selvane::test

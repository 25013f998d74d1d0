/*
 * Prints what a document comes to, in figures and words, with what was paid, what remains and the
 * account to pay into. AmountDue::print picks one of five layouts from the currency, the settings
 * and the presence of a VAT account. The amounts come from due, paid or the totals, and the
 * layouts share page_.y, which moves down the page line by line. An AmountDue is made afresh for
 * each drawing and holds references into the summary.
 */
#include <algorithm>

#include "common/annotations.h"
#include "common/number_texts.h"
#include "invoice/composer/body/summary.h"

namespace selvane::composer {
namespace {

/// An amount in the document's currency, and what it comes to in złoty.
struct Money {
    double own = 0;
    double zloty = 0;
};

class AmountDue {
public:
    // A unit rate of 0 is taken as 1, so that conversion does not turn amounts into 0.
    AmountDue(const Summary& summary, Page& page)
        : host_(summary.host),
          page_(page),
          values_(summary.values),
          payment_(values_.payment),
          total_(summary.totals.own.total()),
          rate_(values_.currency.unitRate == 0 ? 1 : values_.currency.unitRate),
          height_(summary.style.row) {}

    void print() {
        // The order decides: FWRPLN wins over a separate VAT account, which wins over
        // WWalucieBezPLN. The two złoty cases can still show both accounts, since printInZloty
        // tests paidApart itself.
        if (!values_.currency.foreign) {
            printInZloty(due().own, payment_.paid);
        } else if (host_[FWRPLN]) {
            printInZloty(due().zloty, paid().zloty);
        } else if (paidApart()) {
            printNetInCurrencyAndVatInZloty();
        } else if (host_[WWalucieBezPLN]) {
            printInCurrency();
        } else {
            printInBoth();
        }
        if (const auto& rate = payment_.purchaseRate) {
            page_.printLine(0, fullWidth, height_, DRUKFAKTURAZASTOSOWANOKURS(host_, *rate));
        }
    }

private:
    /// What is withheld lowers only the amount in the document's currency.
    Money due() const {
        const Taxation& taxation = values_.taxation;
        if (!taxation.vatLayout || (values_.kind.fromPurchase && taxation.abroad)) {
            // With net 100, 10 withheld and a rate of 4 this gives 90 in the currency and 400 in
            // złoty.
            return {total_.net - payment_.withheld, total_.net * rate_};
        }
        return {total_.gross - payment_.withheld, converted(total_, rate_).gross};
    }

    /// A full payment is not converted again, or a grosz could be left to pay.
    Money paid() const {
        // With 90 due, worth 400 złoty at a rate of 4, a payment of 90 counts as 400 and leaves 0,
        // where 90 * 4 = 360 would leave 40. A part payment of 50 is converted, to 200.
        return {payment_.paid, sameAmount(payment_.paid, due().own) ? due().zloty : ZAOKRAGLIJ(payment_.paid * rate_)};
    }

    bool paidApart() const { return values_.taxation.vatLayout && !payment_.vatAccount.number.blank(); }
    bool showsPaid() const { return host_[DrukujFakturyZaplaconoPozostalo]; }

    void printInZloty(double due, double paid) {
        printTotal(figure(due, "PLN"), words(due, "PLN"));
        if (showsPaid() && !values_.kind.receipt) printPaid(figure(paid, "PLN"), figure(due - paid, "PLN"));
        if (paidApart()) {
            page_.y -= height_;
            printNetAccount();
            printVatAccount();
        } else if (payment_.showsAccount) {
            page_.y -= height_;
            printAccount();
        }
    }

    void printNetInCurrencyAndVatInZloty() {
        const Text& currency = values_.currency.code();
        // Only the VAT is converted: net 100 and VAT 23 at a rate of 4 print as 100 in the
        // currency plus 92 in złoty.
        const double vat = ZAOKRAGLIJ(total_.vat * rate_);
        printTotal(figure(total_.net, currency) + " netto + " + figure(vat, "PLN") + " VAT",
                   words(total_.net, currency) + " netto + " + words(vat, "PLN") + " VAT");
        page_.y -= height_;
        // The net account may be missing here; the VAT account cannot, as paidApart has required
        // its number.
        if (!payment_.account.number.blank()) printNetAccount();
        printVatAccount();
    }

    void printInCurrency() {
        const Text& currency = values_.currency.code();
        const double amount = due().own;
        printTotal(figure(amount, currency), words(amount, currency));
        if (payment_.showsAccount && !payment_.account.number.blank()) printAccount();
        if (showsPaid() && !values_.kind.receipt) {
            // An overpayment shows 0 remaining: 100 due and 120 paid give 0, not -20. printInZloty
            // and printInBoth subtract without this floor.
            printPaid(figure(payment_.paid, currency), figure(std::max(0.0, amount - payment_.paid), currency));
        }
    }

    void printInBoth() {
        const Text& currency = values_.currency.code();
        const auto figures = [&](Money money) {
            return figure(money.own, currency) + " (" + figure(money.zloty, "PLN") + ")";
        };
        const Money amount = due();
        printTotal(figures(amount), words(amount.own, currency) + " (" + words(amount.zloty, "PLN") + ")");
        if (showsPaid()) printPaid(figures(paid()), figures({amount.own - paid().own, amount.zloty - paid().zloty}));
        if (payment_.showsAccount) {
            page_.y -= height_;
            printAccount();
        }
    }

    void printTotal(const Text& figures, const Text& inWords) {
        printLine(labelled("razem", figures));
        if (host_[lDodatkowyOdstepPoRazem]) page_.y -= height_ / 2;
        // Leaving here also skips the half row that could follow the words.
        if (host_[drukujBezKwotySlownieNaFakturze]) return;
        printLine(labelled("słownie", inWords), height_);
        if (host_[lDodatkowyOdstepPoSlownie]) page_.y -= height_ / 2;
    }

    void printPaid(const Text& paid, const Text& remaining) {
        printLine(labelled("zapłacono", paid));
        printLine(labelled("pozostało do zapłaty", remaining));
    }

    void printAccount() { printLine(accountLine(host_, "Kwotę należy wpłacić na konto", payment_.account)); }
    void printNetAccount() { printLine(accountLine(host_, "Kwotę netto należy wpłacić na konto", payment_.account)); }
    void printVatAccount() { printLine(accountLine(host_, "Kwotę VAT należy wpłacić na konto", payment_.vatAccount)); }

    /// By default in a font a little larger than the line that it takes.
    void printLine(const Text& text, std::optional<double> fontHeight = {}) {
        // Lowering y first leaves it at the foot of this row, from where the next call goes on.
        page_.y -= height_;
        page_.text({0, page_.y + 5, fullWidth, fontHeight.value_or(height_ + 5)}, text);
    }

    Text labelled(const Text& caption, const Text& value) const { return host_.TXTTRANSLATE(caption) + ": " + value; }
    Text figure(double amount, const Text& currency) const { return host_.ZLOTY(amount) + " " + currency; }
    Text words(double amount, const Text& currency) const {
        return inWords(host_, amount, {.currency = currency, .translate = true});
    }

    Host& host_;
    Page& page_;
    const BodyValues& values_;
    const Payment& payment_;
    Amounts total_;
    double rate_;
    double height_;
};

}  // namespace

Section amountDue(const Summary& summary) {
    const Style& style = summary.style;
    // The section keeps a reference to the summary, which must therefore outlive the printing.
    const Section block = keptAbove(145, [&summary](Page& page) { AmountDue(summary, page).print(); });
    // The gap is taken on every try, so a block put off to a new page starts below a gap there
    // too.
    const auto afterGap = [block, gap = style.gap(15)](Page& page) {
        page.y -= gap;
        return block(page);
    };
    return inTurn({afterGap, gapOf(style.gap(55))});
}

}  // namespace selvane::composer

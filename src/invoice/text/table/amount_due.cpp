/*
 * Words the closing lines that tell what is to be paid. The amount due is worked out once, at
 * construction, both in the document's currency and in złoty. The settings and terms then choose
 * between złoty alone, a net and VAT split over two currencies, and the currency with or without
 * złoty beside it. The last two lines have two uses, a payment or the accounts of a split payment,
 * and hold one of them at a time.
 */
#include "invoice/text/table/amount_due.h"

#include "common/number_texts.h"
#include "invoice/document_facts.h"

namespace selvane::textmode {
namespace {

using Summary = std::array<Text, 4>;

/// An amount in the document's currency, and what it comes to in złoty.
struct Money {
    double own = 0;
    double zloty = 0;
};

enum class Shown { Zloty, Currency, Both };

Text figure(double amount) {
    return decimalText(amount, 2).replaced(".", ",");
}

class AmountDue {
public:
    AmountDue(Host& host, const IglowaTabelaTresc& content, const PaymentTerms& terms)
        : host_(host),
          sums_(content.aSumaGotowa),
          terms_(terms),
          netOnly_(content.zVatem && terms.taxedAbroad),
          due_(amountDue()) {}

    Summary lines() const {
        // The order of the tests matters: a document that is not in a foreign currency shows its
        // own amounts unconverted, and FWRPLN wins over the split between currencies.
        if (!host_.WALUTA.obca(terms_.currency)) return inZloty(due_.own, terms_.paid);
        if (host_[FWRPLN]) return inZloty(due_.zloty, paid().zloty);
        if (terms_.splitPayment && sums_.splitsVat()) return splitBetweenCurrencies();
        const Shown shown = host_[WWalucieBezPLN] ? Shown::Currency : Shown::Both;
        return summary(due_, shown, host_[DrukujFakturyZaplaconoPozostalo] ? std::optional(paid()) : std::nullopt);
    }

private:
    double toZloty(double amount) const {
        return ZAOKRAGLIJ(host_.KURSY.przelicz(amount, terms_.rate, terms_.currency));
    }

    // In złoty the net and the VAT are converted and rounded apart, and then added. If 10.20 net
    // comes to 44.166 and 2.35 VAT to 10.1755, that gives 44.17 + 10.18 = 54.35, while the gross
    // converted at once would give 54.34.
    Money amountDue() const {
        if (netOnly_ || !sums_.splitsVat()) return {sums_.total(0), toZloty(sums_.total(0))};
        return {sums_.total(2), toZloty(sums_.total(0)) + toZloty(sums_.total(1))};
    }

    /// A full payment is not converted again, or a grosz could be left to pay.
    Money paid() const { return {terms_.paid, sameAmount(terms_.paid, due_.own) ? due_.zloty : toZloty(terms_.paid)}; }

    Summary inZloty(double due, double paid) const {
        const bool showsPaid = host_[DrukujFakturyZaplaconoPozostalo];
        // A payment of zero leaves both payment lines empty, even with the setting on.
        const auto payment = showsPaid && !isZero(paid) ? std::optional(Money{paid, paid}) : std::nullopt;
        const Summary lines = summary({due, due}, Shown::Zloty, payment);
        // The accounts would overwrite the payment lines, so they are filled in only when the
        // setting for payments is off.
        return terms_.splitPayment && !showsPaid ? withAccounts(lines[0], lines[1]) : lines;
    }

    /// The net amount is paid in the currency, and the VAT in złoty.
    Summary splitBetweenCurrencies() const {
        const double net = sums_.total(0);
        // Converted once and used for both lines, so that the figure and the words state the same
        // VAT.
        const double vat = toZloty(sums_.total(1));
        return withAccounts(
            dueLine(figure(net) + " " + terms_.currency.trimmed() + " netto " + figure(vat) + " PLN VAT "),
            wordsLine(words(net, terms_.currency) + " netto " + words(vat, "PLN") + " VAT "));
    }

    Summary summary(Money due, Shown shown, std::optional<Money> paid) const {
        Summary lines{dueLine(figures(due, shown)), wordsLine(words(due, shown))};
        if (paid) {
            lines[2] = labelled("zapłacono", figures(*paid, shown));
            // Each currency is subtracted by itself, with no new conversion. An overpayment comes
            // out negative: 100 due and 120 paid leave -20.
            lines[3] = labelled("pozostało do zapłaty", figures({due.own - paid->own, due.zloty - paid->zloty}, shown));
        }
        return lines;
    }

    Summary withAccounts(const Text& due, const Text& inWords) const {
        return {due, inWords, accountLine(host_, "Kwotę netto należy wpłacić na konto", terms_.account),
                accountLine(host_, "Kwotę VAT należy wpłacić na konto", terms_.vatAccount)};
    }

    static Text arranged(const Text& own, const Text& zloty, Shown shown) {
        // For example "12,55 EUR (54,35 PLN)".
        if (shown == Shown::Both) return own + " (" + zloty + ")";
        return shown == Shown::Zloty ? zloty : own;
    }

    Text figures(Money money, Shown shown) const {
        return arranged(figure(money.own) + " " + terms_.currency.trimmed(), figure(money.zloty) + " PLN", shown);
    }

    Text words(Money money, Shown shown) const {
        return arranged(words(money.own, terms_.currency), words(money.zloty, "PLN"), shown);
    }

    Text words(double amount, const Text& currency) const {
        return inWords(host_, amount, {.currency = currency, .translate = true}).replaced(".", ",").trimmed();
    }

    Text dueLine(const Text& amount) const { return labelled(netOnly_ ? "razem" : "do zapłaty", amount); }
    Text wordsLine(const Text& words) const {
        // Returns no caption either, so that the line is wholly empty.
        return host_[drukujBezKwotySlownieNaFakturze] ? Text() : labelled("słownie", words);
    }
    Text labelled(const Text& caption, const Text& value) const { return host_.TXTTRANSLATE(caption) + ": " + value; }

    Host& host_;
    const ReadySums& sums_;
    const PaymentTerms& terms_;
    bool netOnly_;
    // Has to be initialised last, because amountDue() reads the four members above.
    Money due_;
};

}  // namespace

Summary StworzUwagiNaPodstawieSum(Host& host, const IglowaTabelaTresc& content, const PaymentTerms& terms) {
    // A missing list totals 0, so without this test sums not yet worked out would be worded as
    // nothing to pay.
    if (content.aSumaGotowa.lists.empty()) throw Error("the table's sums have not been worked out");
    return AmountDue(host, content, terms).lines();
}

}  // namespace selvane::textmode

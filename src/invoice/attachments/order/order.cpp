/*
 * Finds the order behind an advance invoice and works out its prices and sums. The way leads from
 * the invoice's key to its payment row, from there to the order's header, then to the lines and
 * last to the sums. The header has to be read before the lines, because its date, price side and
 * VAT status decide how each line is priced. The text about other advances takes the same first
 * step, then walks the payments of that order.
 */
#include "invoice/attachments/order/order.h"

#include <map>

#include "common/document_query.h"

namespace selvane::advance {
namespace {

// The payment row joins the two documents: it is searched here by the four columns that name the
// invoice, and its own key serves as the order's key. otherAdvances searches the same table the
// other way round, by the order's key.
std::optional<DocumentKey> orderKeyOf(Host& host, const DocumentKey& invoice) {
    const NeededQuery payment(host, table::ZALICZK,
                              {FZ_ROK.is(invoice.year), FZ_SYMBOL.is(invoice.symbol), FZ_MIESIAC.is(invoice.month),
                               FZ_NUMER.is(invoice.number)});
    return payment.found() ? std::optional(payment.key()) : std::nullopt;
}

std::optional<Order> readHeader(Host& host, const DocumentKey& key) {
    const NeededQuery header(host, table::ZAMOWD, byKey(key));
    if (!header.found()) return std::nullopt;
    // The lines and sums stay empty here; orderOf fills them in, since readLine needs this header
    // first. A domestic currency is shown as "PLN" whatever the column holds, and any other as
    // stored.
    return Order{
        .cNumerZamowienia = host.FUNKCJEMAGAZYNU.PelenNumer({key.year, "", key.month, key.number}).trimmed(),
        .cDataZamowienia = host.DTOCDRUK(header[DATA_DOK]),
        .dDataZamowienia = header[DATA_DOK],
        .cTerminZamowienia = host.DTOCDRUK(header[TERMIN]),
        .lCenyBrutto = header[CENA_BRT],
        .nTypFakt = header[TYP_FAKT],
        .cWaluta = host.WALUTA.krajowa(header[WALUTA]) ? "PLN" : header[WALUTA],
        .vatPayer = host.oFirma.CzyWVAT(header[DATA_DOK]),
    };
}

/// Unlike the rate's text, its percentage does not depend on the order's transaction type.
double percentOf(Host& host, int code, const Order& order) {
    return host.FUNKCJEMAGAZYNU.stawkaVATwartosc(code, {.date = order.dDataZamowienia});
}

// Needs the stored price, quantity, discount and rate code to be in the line already. The side
// tells priceLine whether the stored price is net or gross.
void priceWithVat(Host& host, DrukFakturaZamPoz& line, const Order& order) {
    const PricedLine priced = priceLine({.price = line.nCenaPR,
                                         .quantity = line.nIlosc,
                                         .discountPercent = line.nRabat,
                                         .ratePercent = percentOf(host, line.nStawkaVAT, order),
                                         .side = pricesOf(order.lCenyBrutto),
                                         .priceDecimals = host[MagazynIMPP]});
    line.listPrice = priced.listPrice;
    line.price = priced.price;
    line.value = priced.extended;
}

/// Here, unlike on an invoice, the discounted price is not rounded.
void priceWithoutVat(DrukFakturaZamPoz& line) {
    const auto untaxed = [](double amount) { return Amounts{.net = amount, .gross = amount}; };
    line.listPrice = untaxed(line.nCenaPR);
    // The discount is a percentage: 9.99 with a discount of 5 gives 9.99 * 0.95 = 9.4905, and that
    // unrounded price goes into the line's value.
    line.price = untaxed(line.nCenaPR * (1 - line.nRabat / 100));
    line.value = untaxed(lineValue(line.price.net, line.nIlosc));
}

DrukFakturaZamPoz readLine(const Record& row, const Order& order) {
    const Text description = row.host().FUNKCJEMAGAZYNU.OPIS(table::ZAMOWT);
    // The outer trim drops the joining blank when the name or the description is empty. The
    // amounts are left out here, because they are worked out from these fields below.
    DrukFakturaZamPoz line{.cMagazyn = row[MAGAZYN],
                           .cIndeks = row[INDEX],
                           .cNazwa = (row[NAZWA].trimmed() + " " + description.trimmed()).trimmed(),
                           .cJM = row[JM],
                           .cSWW = row[SWW],
                           .nIlosc = row[ILOSC],
                           .nCenaPR = row[CENA],
                           .nRabat = row[RABAT],
                           .nStawkaVAT = row[STAWKAVAT]};
    if (order.vatPayer) {
        priceWithVat(row.host(), line, order);
    } else {
        priceWithoutVat(line);
    }
    return line;
}

/// Each rate's VAT is worked out once, from the sum of the side that the order was entered in.
void sumByRate(Host& host, Order& order) {
    const Prices side = pricesOf(order.lCenyBrutto);
    // Sorted downwards, which gives byRate its order. A code met for the first time starts from 0:
    // lines with codes 5, 8 and 5 and values of 100, 50 and 20 give 8 with 50, then 5 with 120.
    std::map<int, double, std::greater<>> entered;
    for (const DrukFakturaZamPoz& line : order.aDane) entered[line.nStawkaVAT] += line.value.on(side);
    for (const auto& [code, sum] : entered) {
        order.byRate.push_back({code, splitVat(ZAOKRAGLIJ(sum), percentOf(host, code, order), side)});
        // The total adds up the amounts already split by rate, not the lines, so it agrees with
        // the rate rows printed above it.
        order.total += order.byRate.back().amounts;
    }
}

DocumentKey invoiceOf(const Record& payment) {
    return {payment[FZ_ROK], payment[FZ_SYMBOL], payment[FZ_MIESIAC], payment[FZ_NUMER]};
}

/// A payment whose invoice is gone has no number, and its own date.
Text advanceLine(const Record& payment) {
    Host& host = payment.host();
    const NeededQuery invoice(host, table::OBROTYD, byKey(invoiceOf(payment)));
    // NumerFaktury is given no key, so which invoice it numbers depends on the host's state; it is
    // called only after the query has found the invoice.
    const Text number = invoice.found() ? host.FUNKCJEMAGAZYNU.NumerFaktury().trimmed() : Text();
    const Date date = invoice.found() ? invoice[DATA_FAKT] : payment[DATA_ZAL];
    return AJOIN({number, host.TXTTRANSLATE("z dnia"), DTOC(date), host.TXTTRANSLATE("w wysokości"),
                  host.ZLOTYCENA(payment[ZALICZKA])},
                 " ");
}

}  // namespace

std::optional<Order> orderOf(Host& host, const DocumentKey& advanceInvoice) {
    const std::optional<DocumentKey> key = orderKeyOf(host, advanceInvoice);
    // Without a payment row there is no key to read by, so a missing payment and a missing order
    // end alike.
    std::optional<Order> order = key ? readHeader(host, *key) : std::nullopt;
    if (!order) return std::nullopt;

    const NeededQuery lines(host, table::ZAMOWT, byKey(*key));
    for (const Record& row : lines.fromHere()) order->aDane.push_back(readLine(row, *order));
    if (order->vatPayer) {
        sumByRate(host, *order);
    } else {
        // Without VAT there are no rates to sum by: byRate stays empty and the total is the plain
        // sum of the line values.
        for (const DrukFakturaZamPoz& line : order->aDane) order->total += line.value;
    }
    return order;
}

Text otherAdvances(Host& host, const DocumentKey& advanceInvoice) {
    if (host[NDIOWWZ]) return {};
    const std::optional<DocumentKey> order = orderKeyOf(host, advanceInvoice);
    if (!order) return {};

    Text lines;
    const NeededQuery payments(host, table::ZALICZK, byKey(*order));
    for (const Record& payment : payments.fromHere()) {
        // The invoice being printed is left out by comparing whole keys. Each entry brings its own
        // leading "#", so the heading put in front below needs no separator of its own.
        if (invoiceOf(payment) != advanceInvoice) lines += "#   " + advanceLine(payment);
    }
    // Reached only when the order's key is known, so this sentence means that the invoice's own
    // payment is the only one found, while an empty text means that there was nothing to look up.
    if (lines.empty()) return host.TXTTRANSLATE("Nie wpłacono wcześniej zaliczek");
    return host.TXTTRANSLATE("Wcześniej wpłacono zaliczki:") + lines;
}

}  // namespace selvane::advance

/*
 * Builds the cells of a grid's rows and keeps the text apart from the amount, so that a zero whose
 * text is blanked still reaches the column's sum.
 */
#include "layout/cell.h"

namespace selvane {

Cell drawnCell(double height, std::function<void(const Canvas&, TextBox)> draw) {
    Cell cell;
    cell.draw = std::move(draw);
    cell.height = height;
    return cell;
}

Cell money(Host& host, double amount) {
    return {host.ZLOTY(amount), amount};
}

Cell moneyOrBlank(Host& host, double amount) {
    return {amountOrBlank(host, amount), amount};
}

Text amountOrBlank(Host& host, double amount) {
    // Both conditions must hold: a zero prints while the setting is off, and other amounts print
    // with it on.
    return isZero(amount) && host[ukryjWartoscZero] ? Text() : host.ZLOTY(amount);
}

Cell rowNumber(Host& host, int number) {
    Cell cell(STRTRIM(number));
    cell.align = rowNumberAlign(host);
    return cell;
}

Align rowNumberAlign(Host& host) {
    return host[DrukarkaWysrodkowanaLP] ? Align::Centre : Align::Right;
}

}  // namespace selvane

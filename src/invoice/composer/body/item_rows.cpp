/*
 * Prints one list of items across pages. The constructor fills the table and hands a RuledList the
 * callbacks for the top, rows and foot of a page; print then runs that list until it is done. The
 * y position falls as things are printed, and the table's row numbers tie an item to its drawn
 * row. The count of pages begun and the finished flag carry over from call to call, so one object
 * prints its list once.
 */
#include "invoice/composer/body/item_rows.h"

#include "common/annotations.h"
#include "layout/continued_text.h"
#include "layout/signature.h"

namespace selvane::composer {
namespace {

constexpr double lowestTableTop = 300;
constexpr double lowestRowTop = 230;

// These index the amounts of a row and the sums made from them, so their order has to match the
// amounts listed in rowOf.
enum SummedColumn { valueSum, quantitySum };

Text rateLineOf(Host& host, const BodyValues& values, LineVersion version) {
    // Where the rate was not corrected, exchangeRateNote prints the line once for the whole
    // document. With a corrected rate each table carries its own: the one of what was shows the
    // old currency data, the other the new.
    if (!values.showsConversion(host) || !values.rateWasCorrected()) return {};
    const Currency& currency = version == LineVersion::Before ? values.correctedCurrency : values.currency;
    return DRUKFAKTURAZASTOSOWANOKURS(host, currency.quoted);
}

}  // namespace

// The callbacks capture this, which is why the object cannot be copied. The values and the list
// are held by reference and must outlive it. The table and the rate line are declared before
// rows_, and so exist before the callbacks that use them.
ItemRows::ItemRows(Host& host, const BodyValues& values, const ItemList& list, const Style& style, PageTrace trace)
    : values_(values),
      list_(list),
      style_(style),
      trace_(trace),
      table_(host, values, list),
      rateLine_(rateLineOf(host, values, list.version)),
      rows_(rowsOf(list.lines.size(),
                   [this](std::size_t index, int number) {
                       // The index counts all lines, the number only the printed ones, as the
                       // table has no row for an empty entry. In a list of A, empty, C, the last
                       // has index 2 and row number 2, while A has index 0 and row number 1.
                       const std::optional<Item>& item = list_.lines[index];
                       return item ? std::optional(rowOf(*item, number)) : std::nullopt;
                   }),
            {.threshold = lowestRowTop,
             .ruling = {.top = [this](Page& page) { printTop(page); },
                        .bottom =
                            [this](Page& page) {
                                trace_("podsumowanie pre " + STRTRIM(page.y - (rateLine_.empty() ? 0 : style_.row)));
                            }},
             .foot = [this](Page& page, const ListState& state) { printFoot(page, state); },
             .whenEmpty = WhenEmpty::EmptyTable}) {}

Progress ItemRows::print(Page& page) {
    // A fresh page is accepted at once, so a list that asks for a new page is sure to start on it.
    if (!finished_ && canStart(page)) {
        finished_ = rows_.section()(page) == Progress::Done;
        page.markUsed();
    } else {
        trace_("podsumowanie pre " + STRTRIM(page.y));
    }
    return finished_ ? Progress::Done : Progress::NeedsPage;
}

/// Only a correction's second table starts under something else. Its head never stays without a row.
bool ItemRows::canStart(const Page& page) const {
    if (page.fresh()) return true;
    const double firstRow = table_->rowCount() > 0 ? table_->rowHeight(1, style_.row) : 0;
    // The caption and foot are printed on a trial page to learn their height. With more than one
    // line the foot is measured as if the list went on, which includes the page sum.
    const double frame = page.heightOf([this](Page& trial) {
        printCaption(trial);
        printFoot(trial, {.more = list_.lines.size() > 1});
    });
    return page.hasRoomFor(lowestTableTop) && page.hasRoomFor(frame + table_->headHeight(style_.text) + firstRow);
}

void ItemRows::printTop(Page& page) {
    ++pagesBegun_;
    trace_("pre NFM " + STRTRIM(page.y));
    printCaption(page);
    trace_("NFM " + STRTRIM(page.y));
    if (list_.readable) page.y = table_->DrukujNaglowek(0, page.y, style_.text);
    // The head does not count as use of the page, so what follows still finds it fresh. The call
    // to markUsed in print ends that.
    page.markFresh();
}

void ItemRows::printCaption(Page& page) const {
    if (!list_.readable || list_.version == LineVersion::Plain) return;
    const Text caption = list_.version == LineVersion::Before ? "Było:" : "Winno być:";
    page.y -= 55;
    page.text({0, page.y, fullWidth, 50}, page.host().TXTTRANSLATE(caption));
}

Row ItemRows::rowOf(const Item& item, int number) const {
    return {
        .height = table_->rowHeight(number, style_.row),
        .draw = [this, number](Page& page) { table_->DrukujWiersz(number, 0, page.y, style_.row); },
        .amounts = {summedAmounts(item, values_.taxation).on(values_.taxation.side), item.values.quantity},
        .tail = description(item.description),
    };
}

Section ItemRows::description(const Text& text) const {
    // The unprinted rest of the text lives in the closure and is set up on the first call, so a
    // call on the next page goes on where the last one stopped.
    return [this, text, rest = std::optional<ContinuedText>()](Page& page) mutable {
        const bool inNameColumn = page.host()[DrukujNaFakturzeNazwaTowaruUslugiWJednejKolumnie];
        const double rightEdge = page.host()[DrukarkaPX];
        const ColumnPlace name = table_.nameColumn();
        // Outside the name column the text runs to the right edge. With the name at 150 and the
        // edge at 2000 the width is 1850, and the text gets 1840 from 155 on.
        const double width = inNameColumn ? name.width : rightEdge - name.x;
        if (!rest) rest.emplace(text, TextColumn{.x = name.x + 5, .width = width - 10, .height = style_.row});

        const double top = page.y;
        const Progress progress = rest->print(page, lowestRowTop - style_.row);
        if (inNameColumn) {
            table_->DodrukujZamkniecie(0, top, page.y);
        } else {
            // The rules come after the text, because its lower edge is known only then.
            for (const double x : {0.0, name.x, rightEdge}) page.verticalRule(x, page.y, top);
            page.rule(page.y, 0, rightEdge);
        }
        return progress;
    };
}

void ItemRows::printFoot(Page& page, const ListState& state) const {
    if (!rateLine_.empty()) page.printLine(0, fullWidth, style_.row, rateLine_);
    // A list that fits on one page needs no page sum. One that takes two pages has it on both: on
    // the first because more follows, on the second because two pages were begun.
    if (state.more || pagesBegun_ > 1 || !list_.readable) printPageSum(page, state.sums.page);
    if (state.more) {
        // Where the list ends, this call is left to the signatures section.
        PODPISZDRUKMAGAZYNUF(page, page.y - style_.row / 2);
    } else if (page.host()[MagazynDrukujIlosc] && !values_.kind.correction) {
        printTotalQuantity(page, state.sums.total()[quantitySum]);
    }
}

void ItemRows::printPageSum(Page& page, const ColumnAmounts& sums) const {
    Host& host = page.host();
    const ColumnPlace value = table_.valueColumn();
    const ColumnPlace quantity = table_.quantityColumn();
    const bool withQuantity = host[MagazynDrukujIlosc];

    printSumLabel(page, withQuantity ? quantity.x : value.x, "Podsumowanie strony");
    if (withQuantity) {
        printSum(page, quantity, host.ZLOTYILOSC(sums[quantitySum]));
        // Fills the stretch from the quantity to the value, so that the row of sums has no gap
        // between them.
        page.greyBox({quantity.x, page.y - style_.row}, {value.x, page.y});
    }
    printSum(page, value, host.ZLOTY(sums[valueSum]));
    // The label and the sums share one row, so y moves down only after the last of them.
    page.y -= style_.row;
}

void ItemRows::printTotalQuantity(Page& page, double quantity) const {
    const ColumnPlace column = table_.quantityColumn();
    printSumLabel(page, column.x, "Razem ilość");
    printSum(page, column, page.host().ZLOTYILOSC(quantity));
    page.y -= style_.row;
}

/// Begins a row of sums, after a small gap.
void ItemRows::printSumLabel(Page& page, double rightEdge, const Text& label) const {
    page.y -= style_.gap(10);
    // With the right edge at 800 the box covers 400 to 800 and the label 410 to 790.
    page.greyBox({rightEdge - 400, page.y - style_.row}, {rightEdge, page.y});
    page.text(page.lineBox(rightEdge - 390, 380, style_.text), page.host().TXTTRANSLATE(label));
}

void ItemRows::printSum(const Page& page, ColumnPlace column, const Text& sum) const {
    page.greyBox({column.x, page.y - style_.row}, {column.x + column.width, page.y});
    page.text(page.lineBox(column.x, column.width - 10, style_.row), sum, rightAligned);
}

}  // namespace selvane::composer

/*
 * Makes the VAT registers, their sums and the structure of sales callable by the host. The
 * adapters turn untyped rows, flags and optional numbers into the structures that the printing
 * functions take, reading cells at fixed positions. Headers and lines of sums are printed on a
 * Page made for that one call, and the y where it ends is returned to the host. The standard and
 * the IOSS register have adapters of their own where their rows differ and share the helpers that
 * read amounts. The table at the end ties the host's names to the adapters.
 */
#include "vat/vat.h"

#include "exports/families.h"
#include "exports/sheet_part.h"
#include "vat/ioss/ioss.h"
#include "vat/register/column_rules.h"
#include "vat/register/sum_cells.h"
#include "vat/register_sums.h"
#include "vat/sales_structure.h"
#include "vat/standard/sums.h"

namespace selvane::exports {
namespace {

using namespace vat;

// One adapter serves both registers, since the braces build whatever parameter type print
// declares. An empty quarter goes on as 0 and is not read as an integer.
template <auto print>
void vatRegister(Host& host, const ListWindow& window, const Text& title, int month, const Input& quarter) {
    print(host, {window, title, month, quarter.isEmpty() ? 0 : quarter.integer()});
}

void salesStructure(Host& host, const Input& month, const Input& rows, const Input& totals) {
    DRUKUJSTRUKTURE(host, SalesStructure::read(month, rows, totals));
}

// Anything but a number counts as absent, so a nil or a text gives no value here and raises no
// question of conversion.
std::optional<double> numberIfAny(const Input& input) {
    return input.is(Value::Kind::Number) ? std::optional(input.number()) : std::nullopt;
}

// The window is accepted and ignored; it holds its place so that the arguments after it keep their
// positions. The same function is registered under the standard and the IOSS name.
void columnRules(Host& host, const Value& /*window*/, const Text& title, int part, double bottom,
                 const Input& firstLine, const Input& numberBlock, RuleSet set) {
    DRUKUJEWIDENCJEVATLINIEPIONOWE(host, title, sheetPart(part),
                                   {bottom, numberIfAny(firstLine), numberIfAny(numberBlock)}, set);
}

/// Only the right-hand columns need the flags, so a left sheet may come without them.
standard::AdditionalRates additionalRatesIn(const Input& flags) {
    // Nil has to be caught before the flags are indexed. When flags are given, positions 1 to 4
    // are read as logical values.
    if (flags.isNil()) return {};
    return {flags[1].logical(), flags[2].logical(), flags[3].logical(), flags[4].logical()};
}

// The header starts at y 0, whatever y the host passed to the calling adapter, and the result is
// the y it leaves for the first entry.
double printHeader(const RegisterHeader& header, const Canvas& canvas, int number, int part, int ordinal) {
    Page page(canvas, 0, number, sheetPart(part));
    header.print(page, ordinal);
    return page.y;
}

double standardHeader(const Value& /*y*/, const Canvas& canvas, int page, const ListWindow& window, int part,
                      int ordinal, const Text& title, int registerNumber, const Input& flags) {
    const auto header = standard::header(canvas.host(), window, title, registerNumber, additionalRatesIn(flags));
    return printHeader(header, canvas, page, part, ordinal);
}

double iossHeader(const Value& /*y*/, const Canvas& canvas, int page, const ListWindow& window, int part, int ordinal,
                  const Text& title, int registerNumber) {
    return printHeader(ioss::header(canvas.host(), window, title, registerNumber), canvas, page, part, ordinal);
}

Totals totalsAt(const Input& row, int position) {
    return {row[position].number(), row[position + 1].number(), row[position + 2].number()};
}

NetAndVat pairAt(const Input& row, int position) {
    return {row[position].number(), row[position + 1].number()};
}

// Reads eight cells in a row as four pairs of net and VAT. From position 4 these are cells 4 to
// 11, so the next block of rates in a standard row starts at 12 and the zero-rated amount follows
// at 20.
std::array<NetAndVat, rateCount> ratesAt(const Input& row, int position) {
    return {pairAt(row, position), pairAt(row, position + 2), pairAt(row, position + 4), pairAt(row, position + 6)};
}

double standardSums(const Canvas& canvas, const Input& table, const Input& vatSums, int line, double y, int part,
                    const Input& flags) {
    // A line may come with a minus sign: -3 reads row 3 and is passed on as 3. The exception is
    // totalOfSelection, which is passed on as it came so that the printing function can still
    // recognise it.
    const int position = std::abs(line);
    const Input row = table[position];
    // The table and vatSums run in parallel: the VAT without deduction is not in the row and is
    // taken from vatSums at the same position.
    const Amounts sums{.total = totalsAt(row, 1),
                       .rates = ratesAt(row, 4),
                       .additionalRates = ratesAt(row, 12),
                       .zeroRated = row[20].number(),
                       .exempt = row[21].number(),
                       .withoutDeduction = row[22].number(),
                       .vatWithoutDeduction = vatSums[position].number(),
                       .notSubject = row[23].number()};
    Page page(canvas, y, 1, sheetPart(part));
    standard::DRUKUJEWIDENCJEVATSUMY(page, line == standard::line::totalOfSelection ? line : position, sums,
                                     additionalRatesIn(flags));
    return page.y;
}

double iossSums(const Canvas& canvas, const Input& groups, int index, double y, int part) {
    // An IOSS row starts with the group's text and its corrections flag, so the amounts begin at
    // 3, two places later than in a standard row, and the rates fill cells 6 to 13.
    const Input row = groups[index];
    ioss::Group group{row[1].text(), row[2].logical()};
    group.sums = {.total = totalsAt(row, 3),
                  .rates = ratesAt(row, 6),
                  .zeroRated = row[14].number(),
                  .exempt = row[15].number(),
                  .notSubject = row[16].number()};
    Page page(canvas, y, 1, sheetPart(part));
    // The last argument is true where the corrections flag changes from the row before. The first
    // row has none before it, and testing index first keeps row 0 from being read.
    ioss::DRUKUJEWIDENCJEVATIOSSSUMY(page, group, index > 1 && groups[index - 1][2].logical() != group.corrections);
    return page.y;
}

// The host gives width and inset before top and height, while the cell wants x, top, height,
// width, inset; keep the two orders apart when changing either. Column is the position of the net
// amount, and the VAT is read from the cell after it.
void iossSumsPair(const Canvas& canvas, double x, int row, int column, double width, double inset, double top,
                  double height, const Input& table) {
    SumCells(canvas).pair({x, top, height, width, inset}, pairAt(table[row], column));
}

void standardSumsPair(const Canvas& canvas, double x, int row, int column, double width, double inset, double top,
                      double height, const Input& table, const Input& star) {
    SumCells(canvas).pair({x, top, height, width, inset}, pairAt(table[row], column),
                          star.isTrue() ? RateMark::Star : RateMark::None);
}

}  // namespace

Entries vatEntries() {
    // Defaults line up with the adapter's parameters after the host or canvas. The list may be
    // shorter than the parameters: the quarter, the last one of vatRegister, has no entry here.
    const Value::Array registerDefaults{nil, "", 0};
    const Value::Array ruleDefaults{nil, "", nil, nil, nil, nil, RuleSet::All};
    const Value::Array headerDefaults{nil, nil, nil, nil, nil, nil, "", 0};
    return {
        printout("DRUKUJEWIDENCJEVAT", vatRegister<DRUKUJEWIDENCJEVAT>, "VAT registers, with sums by register",
                 registerDefaults),
        printout("DRUKUJEWIDENCJEVATIOSS", vatRegister<DRUKUJEWIDENCJEVATIOSS>,
                 "IOSS VAT register in euro, with sums by country", registerDefaults),
        printout("DRUKUJEWIDENCJEUPROSZCZONA", DRUKUJEWIDENCJEUPROSZCZONA, "Simplified register for VAT purposes"),
        printout("DRUKUJZESTAWIENIE", DRUKUJZESTAWIENIE, "Sums of the VAT registers, with the input VAT",
                 {nil, nil, nil, ""}),
        printout("DRUKUJSTRUKTURE", salesStructure, "Structure of sales by VAT rate"),

        block("DRUKUJEWIDENCJEVATNAGLOWEK", standardHeader, "Page header of the VAT registers", headerDefaults),
        block("DRUKUJEWIDENCJEVATLINIEPIONOWE", columnRules, "Column rules of an entry of the VAT registers",
              ruleDefaults),
        block("DRUKUJEWIDENCJEVATSUMY", standardSums, "One line of the sums by register"),
        block("DRUKUJEWIDENCJEVATSUMYKWOTYNV", standardSumsPair, "Net and VAT of one rate in the sums by register"),
        block("DRUKUJEWIDENCJEVATIOSSNAGLOWEK", iossHeader, "Page header of the IOSS register", headerDefaults),
        block("DRUKUJEWIDENCJEVATIOSSLINIEPIONOWE", columnRules, "Column rules of an entry, under their IOSS name",
              ruleDefaults),
        block("DRUKUJEWIDENCJEVATIOSSSUMY", iossSums, "One line of the IOSS sums by country"),
        block("DRUKUJEWIDENCJEVATIOSSSUMYKWOTYNV", iossSumsPair, "Net and VAT of one rate in the IOSS sums"),
    };
}

}  // namespace selvane::exports

/*
 * Builds a payment demand letter from the rows of the host's list. The rows are gathered into one
 * debt, the documents and what is left of them per currency, and that debt then decides the
 * columns, the cells, the totals and the amount named in the text. The entry function passes the
 * finished letter, with a callback that makes the table, to `issueReminder`, which prints or mails
 * it. The callbacks refer to the debt and the grid, so both have to live until that call returns.
 * The columns and the cells are listed in two places and must keep the same order.
 */
#include <algorithm>

#include "settlements/letters/reminder.h"

namespace selvane {
namespace {

using namespace settlements;

constexpr double lineHeight = 50;
constexpr double columnWidth = 250;

struct CurrencyTotal {
    Text currency;
    double left = 0;
};

struct Debt {
    std::vector<DemandRow> documents;
    std::vector<CurrencyTotal> totals;  ///< In the order in which the currencies first appear.
    bool inCurrencies = false;          ///< Anything but one total in złoty: amounts name their currency.
};

Debt debtOf(Host& host, const std::vector<DemandRow>& rows) {
    Debt debt;
    for (const DemandRow& row : rows) {
        // The sums are formed anew below, so a total row of the host's would count the same money
        // twice.
        if (row.isTotal) continue;
        debt.documents.push_back(row);
        auto total = std::ranges::find(debt.totals, row.currency, &CurrencyTotal::currency);
        // A new currency starts at 0, so that the addition below serves new and known ones alike.
        // The iterator is taken from `insert`, which invalidates the old one.
        if (total == debt.totals.end()) total = debt.totals.insert(total, {row.currency});
        total->left += row.left();
    }
    // With no documents there are 0 totals, so the first test already holds and `front()` is not
    // reached. The flag is then true, which keeps `amountText` away from `front()` as well.
    debt.inCurrencies = debt.totals.size() != 1 || host.WALUTA.obca(debt.totals.front().currency);
    // Comes after the search and the test for a foreign currency, which both work on the currency
    // as the row gives it.
    for (CurrencyTotal& total : debt.totals) total.currency = NVL(total.currency, "PLN").trimmed();
    return debt;
}

/// "1 230,00", or "1 230,00 PLN, 399,50 EUR".
Text amountText(Host& host, const Debt& debt) {
    // Without the flag there is exactly one total, so `front()` exists.
    if (!debt.inCurrencies) return host.ZLOTY(debt.totals.front().left);
    std::vector<Text> amounts;
    for (const auto& [currency, left] : debt.totals) amounts.push_back(host.ZLOTY(left) + " " + currency);
    return AJOIN(amounts, ", ");
}

/// The document's number takes whatever the other columns leave.
Grid gridFor(const Debt& debt, DemandOptions options) {
    const auto amount = [](std::vector<Text> caption) {
        return Column{.caption = std::move(caption), .align = Align::Right, .inset = Inset{0, 5}};
    };
    // `cells` fills these by position: a column added here, or moved, needs the same change there,
    // under the same condition.
    std::vector<Column> columns{{.caption = {"Numer faktury (dokumentu)"}, .fit = Fit::Wrapped},
                                {.caption = {"Data", "wystawienia"}, .align = Align::Centre},
                                {.caption = {"Termin", "płatności"}, .align = Align::Centre},
                                amount({"Kwota", "należności"}),
                                amount({"Zapłacono"})};
    if (options.interestColumn) columns.push_back(amount({"Ustawowe", "odsetki"}));
    columns.push_back(amount({"Pozostaje", "do zapłaty"}));
    if (debt.inCurrencies) columns.push_back({.caption = {"Waluta"}, .inset = Inset{5, 5}});

    // Places the columns from the right edge leftwards, 250 each. Six columns put the last at 1850
    // to 2100 and the first at 600 to 850, all eight put the first at 100 to 350. The first is
    // then stretched to begin at 0, so it ends up 850 or 350 wide.
    double edge = 2100;
    for (auto column = columns.rbegin(); column != columns.rend(); ++column, edge -= columnWidth) {
        column->from = edge - columnWidth;
        column->to = edge;
    }
    columns.front().from = 0;
    return {.captions = {.height = 100, .textHeight = lineHeight}, .textHeight = lineHeight, .columns = columns};
}

std::vector<Cell> cells(Host& host, const DemandRow& row, const Debt& debt, DemandOptions options) {
    const auto date = [&](std::optional<Date> day) { return day ? host.DTOCDRUK(*day) : Text(); };
    std::vector<Cell> all{row.document, date(row.issued), date(row.due), host.ZLOTY(row.amountDue),
                          host.ZLOTY(row.paid)};
    // The interest column gets an empty cell, without which the amount left would slip under its
    // caption.
    if (options.interestColumn) all.emplace_back();
    all.emplace_back(host.ZLOTY(row.left()));
    if (debt.inCurrencies) all.emplace_back(row.currency);
    return all;
}

/// They keep their place whatever columns the table has.
void printTotals(Page& page, const Debt& debt) {
    constexpr double height = 55;
    page.text(page.lineBox(1110, 480, height), "Razem do zapłaty:", rightAligned);
    for (const auto& [currency, left] : debt.totals) {
        // The sum ends 5 short of the right edge of the "Pozostaje do zapłaty" column, as that
        // column's inset has it: at 1845 when the currency column takes 1850 to 2100, otherwise at
        // 2095.
        page.text(page.lineBox(1600, debt.inCurrencies ? 245 : 495, height), page.host().ZLOTY(left), rightAligned);
        if (debt.inCurrencies) page.text(page.lineBox(1860, 230, height), currency);
        // Each currency takes a line of its own, while the label stands beside the first one.
        page.y -= lineHeight;
    }
}

/// A mail may speak of the first document.
std::vector<Placeholder> placeholdersOf(Host& host, const DemandRow& first) {
    std::vector<Placeholder> all;
    all.push_back({"%numerFaktury%", first.document.trimmed()});
    if (first.issued) all.push_back({"%dataWystawieniaFaktury%", host.DTOCDRUK(*first.issued)});
    if (first.due) {
        // Days past the due date: 10 for a date ten days ago, 0 for tomorrow, where the difference
        // is -1. A date may be present and yet empty, and that counts as no delay.
        const int delay = first.due->empty() ? 0 : std::max(0, host.DATE() - *first.due);
        all.push_back({"%terminPlatnosciFaktury%", host.DTOCDRUK(*first.due)});
        all.push_back({"%dniZwlokiPlatnosciFaktury%", STRTRIM(delay)});
    }
    return all;
}

Reminder demandTo(Host& host, const Text& shortName, const Debt& debt) {
    const LetterTemplates templates = host.SZABLONY.load();
    // A blank title has two defaults: the longer one heads the letter, and the shorter one below
    // names the print job and the mailed file.
    const Wording wording{NVL(templates.RWTytul, "Wezwanie do zapłaty"), templates.RWNaglowek, templates.RWStopka,
                          templates.RPodpis};
    const Text amount = amountText(host, debt);
    Reminder demand{.name = NVL(templates.RWTytul, "Wezwanie"), .shortName = shortName};
    // Has to come before the wording is filled, since the built-in closing names the sender's
    // account.
    demand.sender = readSender(host, AccountLine::FromBankAccounts);
    demand.wording = filledWording(wording, demand.sender.account, amount);
    demand.signatory = host[cDrukarkaPodpis];
    demand.mail = {.subject = host[cWezwanieDoZaplatyMailTemat],
                   .body = host[cWezwanieDoZaplatyMailTresc],
                   .amount = amount,
                   .amountNamesCurrency = debt.inCurrencies};
    // A debt without documents has no first one to take the placeholders from.
    if (!debt.documents.empty()) demand.mail.placeholders = placeholdersOf(host, debt.documents.front());
    return demand;
}

// Input of another kind gives no date, which `cells` prints as an empty cell and `placeholdersOf`
// leaves out.
std::optional<Date> dateIfAny(const Input& input) {
    if (!input.is(Value::Kind::Date)) return {};
    return input.date();
}

}  // namespace

DemandRow DemandRow::read(const Input& row) {
    const Text document = row[1].text();
    // A total row carries nothing but its flag, and its remaining columns are not read.
    if (isTotalLabel(document)) return {.isTotal = true};
    return {.document = document,
            .issued = dateIfAny(row[2]),
            .due = dateIfAny(row[3]),
            .amountDue = row[4].number(),
            .paid = row[5].number(),
            .currency = row[6].orElse("")};
}

MailFailure DRUKUJROZLICZENIEWEZWANIE(Host& host, const Text& shortName, const std::vector<DemandRow>& rows,
                                      DemandOptions options) {
    const Debt debt = debtOf(host, rows);
    const Grid grid = gridFor(debt, options);
    return issueReminder(host, demandTo(host, shortName, debt), options.output, [&](const Canvas& canvas) {
        // The canvas is captured by copy, because this function leaves in the returned table and
        // is called after the callback has ended.
        const auto row = [&, canvas](std::size_t index, int /*number*/) {
            return grid.row(canvas, cells(host, debt.documents[index], debt, options));
        };
        return ReminderTable{.grid = grid,
                             .captioned = !debt.documents.empty(),
                             .rows = rowsOf(debt.documents.size(), row),
                             .threshold = 7 * lineHeight,
                             .printTotal = [&](Page& page) { printTotals(page, debt); },
                             .gapAfter = 50};
    });
}

}  // namespace selvane

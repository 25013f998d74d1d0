/*
 * Builds an interest note and hands it to the shared reminder code, which prints or mails it. The
 * rows are first reduced to the shown ones and their sum, because the sum goes into the letter's
 * wording and mail as well as under the table. tableOf then describes the table through callbacks
 * that refer to this reduced data, so the data must live until the letter has been issued.
 */
#include "settlements/letters/reminder.h"

namespace selvane {
namespace {

using namespace settlements;

/// A row starts while there is room for this many lines of the row before it.
constexpr double linesOfRoom = 7;

Column dateColumn(double from, std::vector<Text> caption) {
    return {.from = from, .to = from + 200, .caption = std::move(caption), .align = Align::Centre};
}

Column amountColumn(double from, std::vector<Text> caption = {}) {
    return {.from = from, .to = from + 200, .caption = std::move(caption), .align = Align::Right, .inset = Inset{0, 5}};
}

// The first column is 500 wide and the eight others 200 each, which fills the page's 2100.
const Grid grid{.captions = {.height = 80, .textHeight = 40},
                .textHeight = 40,
                .columns = {
                    {.from = 0, .to = 500, .caption = {"Numer faktury (dokumentu)"}, .fit = Fit::Wrapped},
                    dateColumn(500, {"Data", "wystawienia"}),
                    dateColumn(700, {"Termin", "płatności"}),
                    amountColumn(900, {"Kwota", "należności"}),
                    amountColumn(1100, {"Od kwoty"}),
                    dateColumn(1300, {"Od"}),
                    dateColumn(1500, {"Do"}),
                    amountColumn(1700, {"Stawka [%]"}),
                    amountColumn(1900, {"Odsetki"}),
                }};

// The label's cell spans 1900, but the right inset of 1400 wraps its text at 500, the width of the
// document column above. The amount lines up with the interest column.
const Grid totalGrid{
    .textHeight = 45,
    .columns = {{.from = 0, .to = 1900, .fit = Fit::Wrapped, .inset = Inset{0, 1400}}, amountColumn(1900)}};

double textHeightOf(const InterestRow& row) {
    return (row.isTotal ? totalGrid : grid).textHeight;
}

Row periodRow(const Canvas& canvas, const InterestRow& row) {
    Host& host = canvas.host();
    // An empty date gives an empty cell, and so does an amount due of 0 below. The principal and
    // the interest are printed whatever they are.
    const auto date = [&](Date day) { return day.empty() ? Text() : host.DTOCDRUK(day); };
    const Text amountDue = row.amountDue == 0 ? Text() : host.ZLOTY(row.amountDue);
    return grid.row(canvas, {row.document, date(row.issued), date(row.due), amountDue, host.ZLOTY(row.principal),
                             date(row.from), date(row.to), decimalText(row.percent, 2), host.ZLOTY(row.interest)});
}

/// One cell across all columns but the last, so it interrupts the column rules.
Row totalRow(const Canvas& canvas, const InterestRow& total) {
    Row row = totalGrid.row(canvas, {total.document, canvas.host().ZLOTY(total.interest)});
    // The old draw function is moved into the new one before being replaced, so the total's cells
    // can still be drawn from inside it.
    row.draw = [drawCells = std::move(row.draw), height = row.height](Page& page) {
        // The rules of the period columns have to end above the total, or they would run through
        // its wide cell. New ones are started for the total, and again for the rows after it.
        grid.endColumnRules(page);
        page.startColumnRules(page.y);
        drawCells(page);
        page.y -= height;
        totalGrid.endColumnRules(page);
        page.startColumnRules(page.y);
    };
    return row;
}

/// It is sized by the text of the last row.
void printSum(Page& page, double sum, double rowTextHeight) {
    // After a period row the box is 45 high, after a total row 50.
    const double height = rowTextHeight + 5;
    page.greyBox({1300, page.y - height}, {1700, page.y});
    page.text(page.lineBox(1310, 380, height), "Suma do zapłaty:");
    page.greyBox({1700, page.y - height}, {2100, page.y});
    // The text ends at 2095, 5 short of the edge like the amounts in the table.
    page.text(page.lineBox(1700, 395, height), page.host().ZLOTY(sum), rightAligned);
    page.y -= 2 * rowTextHeight;
}

struct Interest {
    std::vector<InterestRow> shown;
    double sum = 0;
    bool anyRows = false;  ///< Shown or hidden.
};

Interest interestOf(const std::vector<InterestRow>& rows) {
    Interest interest{.anyRows = !rows.empty()};
    for (const InterestRow& row : rows) {
        if (row.shown) interest.shown.push_back(row);
        // A total repeats the periods it covers, so it is shown but not added. Periods of 10 and
        // 15 with a total of 25 give 25, not 50.
        if (row.shown && !row.isTotal) interest.sum += row.interest;
    }
    return interest;
}

ReminderTable tableOf(const Interest& interest, const Canvas& canvas) {
    const std::vector<InterestRow>& rows = interest.shown;
    // The row source writes this height and the room check reads it. Both hold the same pointer,
    // since the callbacks are used after this function has returned.
    const auto textHeightAbove = std::make_shared<double>(grid.textHeight);
    const auto row = [&rows, canvas, textHeightAbove](std::size_t index, int /*number*/) {
        // The room needed depends on the row before: 7 * 40 = 280 under a period row and 7 * 45 =
        // 315 under a total. The first row has none before it and keeps the 280.
        if (index > 0) *textHeightAbove = textHeightOf(rows[index - 1]);
        return rows[index].isTotal ? totalRow(canvas, rows[index]) : periodRow(canvas, rows[index]);
    };
    return {
        .grid = grid,
        .captioned = interest.anyRows,
        .rows = rowsOf(rows.size(), row),
        .accepts = [textHeightAbove](const Page& page,
                                     const Row&) { return page.isAbove(linesOfRoom * *textHeightAbove); },
        .printTotal = [&interest](Page& page) { printSum(page, interest.sum, textHeightOf(interest.shown.back())); }};
}

Reminder noteTo(Host& host, const Text& shortName, const Text& amount) {
    const LetterTemplates templates = host.SZABLONY.load();
    // The title falls back to a fixed text when the template has none.
    const Wording wording{NVL(templates.RNTytul, "NOTA ODSETKOWA"), templates.RNNaglowek, templates.RNStopka,
                          templates.RPodpis};
    Reminder note{.name = "Nota odsetkowa", .shortName = shortName};
    note.sender = readSender(host, AccountLine::FromCompany);
    // The sender must be read first, because its account is filled into the wording.
    note.wording = filledWording(wording, note.sender.account, amount);
    note.mail = {.subject = host[cNotaOdsetkowaMailTemat], .body = host[cNotaOdsetkowaMailTresc], .amount = amount};
    return note;
}

}  // namespace

InterestRow InterestRow::read(const Input& row) {
    InterestRow read;
    // Column 10 decides whether the row is shown, so it is read before anything else.
    read.shown = row[10].number() > 0;
    if (!read.shown) return read;

    read.document = row[1].text();
    read.isTotal = isTotalLabel(read.document);
    read.interest = row[9].number();
    // A total's label and interest have been read by now. The remaining columns belong to period
    // rows.
    if (read.isTotal) return read;

    read.issued = row[2].orElse(Date());
    read.amountDue = row[3].orElse(0.0);
    read.due = row[4].orElse(Date());
    read.principal = row[5].number();
    read.from = row[6].orElse(Date());
    read.to = row[7].orElse(Date());
    read.percent = row[8].number();
    return read;
}

MailFailure DRUKUJROZLICZENIEODSETKI(Host& host, const Text& shortName, const std::vector<InterestRow>& rows,
                                     LetterOutput output) {
    const Interest interest = interestOf(rows);
    // The data is bound by reference and not copied, so interest has to stay alive in this
    // function until issueReminder returns.
    return issueReminder(host, noteTo(host, shortName, host.ZLOTY(interest.sum)), output,
                         std::bind_front(tableOf, std::cref(interest)));
}

}  // namespace selvane

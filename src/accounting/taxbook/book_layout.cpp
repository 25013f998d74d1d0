/*
 * Describes the pages of the tax book as data: the columns of the head, the slots of an entry's
 * texts and the places of its amounts. The fixed layout lays its amount columns side by side from
 * a list, so that leaving out advertising moves the later columns, their numbers and the remarks
 * together. The research layout has its places written out, and they must agree with the columns
 * that its head builds. Nothing is printed here; the head and the rows read these descriptions
 * later.
 */
#include "accounting/taxbook/book_layout.h"

#include "layout/split_sheets.h"

namespace selvane::taxbook {
namespace {

// The unit stays at 1, so these depths are page measures whatever font is chosen. A head takes 215
// in all: 210 down to the edge of the numbers and a gap of 5.
constexpr HeadBands fixedBands{.textHeight = 31,
                               .lineStep = 30,
                               .groups = 30,
                               .captions = 150,
                               .units = 180,
                               .numbers = 210,
                               .textOverhang = 1,
                               .gapAfter = 5};

struct CaptionedAmount {
    Position position;
    Caption caption;
};

// The amounts stand here in the order of Position, from Sales on and without a gap; the erasure
// below counts on that.
std::vector<CaptionedAmount> fixedAmounts(bool withAdvertising) {
    std::vector<CaptionedAmount> amounts{
        {Sales, Caption{61, {"wartość", "sprzedanych", "towarów", "i usług"}}},
        {OtherRevenue, Caption{91, {"pozostałe", "przychody"}}},
        {TotalRevenue, Caption{76, {"razem", "przychód", "(7+8)"}}},
        {Purchases, Caption{31, {"Zakup", "towarów", "handlowych i", "materiał. wg", "cen zakupu"}}},
        {PurchaseCosts, Caption{61, {"Koszty", "uboczne", "zakupu"}}},
        {Advertising, Caption{61, {"koszty", "reprezentacji", "i reklamy", "objęte limitem"}}},
        {Wages, Caption{61, {"wynagro", "dzenia w", "gotówce i w", "naturze"}}},
        {OtherExpenses, Caption{91, {"pozostałe", "wydatki"}}},
        {TotalExpenses, Caption{76, {"razem", "wydatki", withAdvertising ? "(12+13+14)" : "(12+13)"}}},
        {FreeColumn, Caption{}},
    };
    // Advertising serves as an index here, which holds as long as five amounts come before it in
    // the list. Without it wages move from column 12 to 11 places after the first text column,
    // that is from number 13 to 12, and the caption of the total names 12+13 to match.
    if (!withAdvertising) amounts.erase(amounts.begin() + Advertising);
    return amounts;
}

// The name and the address share the space from 450 to 1050, and addressX is the line between
// them.
std::vector<HeadColumn> fixedTextColumns(double addressX) {
    return {
        {1, 0, 100, Caption{91, {"L.p."}}, Units::Blank},
        {2, 100, 200, Caption{61, {"Data", "zdarz.", "gosp.", "(dzień)"}}, Units::Blank},
        {3, 200, 450, Caption{91, {"Nr dowodu", "księgowego"}}, Units::Blank},
        {4, 450, addressX, Caption{91, {"imię i nazwisko", "(firma)"}}, Units::Blank},
        {5, addressX, 1050, Caption{106, {"adres"}}, Units::Blank},
        {6, 1050, 1300, Caption{61, {"Opis", "zdarzenia", "gospodarczego"}}, Units::Blank},
    };
}

// remarksX is the right edge of the last amount column. The remarks keep 5 free on either side,
// hence the 10 taken off their width. The slot of the document's date is 10 wider on both sides
// than its column, which runs from 100 to 200.
RowLayout fixedRow(double remarksX) {
    return {.textHeight = 35,
            .lineStep = 30,
            .padding = 5,
            .eventDateForm = EventDate::DayOfMonth,
            .number = {0, 100},
            .eventDate = {100, 100},
            .documentDate = {90, 120},
            .documentNumber = {205, 240},
            .name = {455, 290},
            .address = {755, 290},
            .nameAndAddress = {455, 590},
            .description = {1055, 250},
            .remarks = {remarksX + 5, wideEdge - remarksX - 10},
            .amountWidth = 150};
}

ColumnHead researchHead(double textHeight, double addressX) {
    ColumnHead head{.bands = HeadBands::scaled(textHeight)};
    head.groups = {
        {300, 700, Caption{52, {"Kontrahent"}}},
        {2350, 2650,
         Caption{27, {"Koszty działalności badawczo-", "-rozwojowej, o których mowa", "w art. 26e ustawy o podatku"}}},
    };
    head.columns = {
        {1, 0, 60, Caption{118, {"L.p."}}},
        {2, 60, 120, Caption{93, {"Data", "zdarz.", "gosp."}}},
        {3, 120, 300, Caption{106, {"Nr dowodu", "księgowego"}}},
        {4, 300, addressX, Caption{121, {"imię i nazwisko", "(firma)"}}},
        {5, addressX, 700, Caption{131, {"adres"}}},
        {6, 700, 1000, Caption{93, {"Opis", "zdarzenia", "gospodarczego"}}},
    };
    // Nine columns of 150 fill the space from 1000 to 2350, where the research columns begin. They
    // take the numbers 7 to 15, so 16 comes next.
    head.addAmountColumns(1000, amountColumnWidth, {106, {"wynagro-", "dzenia w", "gotówce i w", "naturze"}});
    // Both research columns have number 16 and must stay neighbours, as that is what gives them
    // one common cell for it.
    head.columns.push_back({16, 2350, 2500, Caption{156, {"opis kosztu"}}});
    head.columns.push_back({16, 2500, 2650, Caption{143, {"wartość"}}, Units::Money});
    head.columns.push_back({17, 2650, wideEdge, Caption{118, {"Uwagi"}}});
    return head;
}

RowLayout researchRow(Host& host, double textHeight) {
    // Lines follow each other at the full text height, so rows grow with the font as the head
    // does. Amounts are 145 wide in columns of 150, which leaves 5 free at their right edge.
    return {.textHeight = textHeight,
            .lineStep = textHeight,
            .eventDateForm = EventDate::Whole,
            .wholeDescriptions = host[DrukujPelneOpisyUwagiPKPiR],
            .number = {5, 50},
            .eventDate = {60, 60},
            .documentDate = {60, 60},
            .documentNumber = {125, 170},
            .name = {305, 190},
            .address = {505, 190},
            .nameAndAddress = {305, 390},
            .description = {705, 290},
            .researchDescription = TextSlot{2355, 140},
            .remarks = {2655, 290},
            .amountWidth = 145};
}

}  // namespace

BookLayout fixedLayout(Host& host, BookKind kind) {
    const bool withAdvertising = kind == BookKind::WithAdvertising;
    // A research book that is printed in this layout becomes a plain one, so that its entries are
    // not asked for an amount that has no column here. The inventory's value at 1750 falls in the
    // purchases column: 1300 plus three columns of 150.
    BookLayout layout{.kind = withAdvertising ? kind : BookKind::Plain,
                      .inventoryValueX = 1750,
                      .sumsTextHeight = 31,
                      .periodTotalLabel = "Razem od początku",
                      .fullHeaderQuestion = "Czy drukować pełen nagłówek na każdej pierwszej stronie wydruku KPiR?"};
    ColumnHead& head = layout.head;
    head.bands = fixedBands;
    head.columns = fixedTextColumns(host[DrukarkaOddzielnyAdresKPiR] ? 750 : 900);

    int number = 7;
    double x = 1300;
    // Head and amounts are filled in the same pass, which keeps an amount under its caption.
    for (const auto& [position, caption] : fixedAmounts(withAdvertising)) {
        head.columns.push_back({number++, x, x + amountColumnWidth, caption, Units::Money});
        layout.amounts.push_back({x, position});
        x += amountColumnWidth;
    }
    // After the loop, number and x are those of the next column. With advertising ten amounts have
    // been placed, so the remarks are column 17 and start at 2800; without it they are column 16
    // and start at 2650.
    head.columns.push_back({number, x, wideEdge, Caption{91, {"Uwagi"}}, Units::Blank});
    // The expenses group starts at 2050, after the two purchase columns, and ends at x, so it also
    // covers the free column.
    head.groups = {{450, 1050, Caption{31, {"Kontrahent"}}},
                   {1300, 1750, Caption{31, {"Przychód"}}},
                   {2050, x, Caption{31, {"Wydatki (koszty)"}}}};
    layout.row = fixedRow(x);
    return layout;
}

BookLayout researchLayout(Host& host) {
    const double textHeight = scaledTextHeight(host);
    // The first nine places repeat the steps of 150 that the head makes from 1000. Research jumps
    // to 2500, because 2350 belongs to the description of the cost, which is a text and not an
    // amount.
    return {.kind = BookKind::WithResearch,
            .head = researchHead(textHeight, host[DrukarkaOddzielnyAdresKPiR] ? 500 : 600),
            .amounts = std::vector<AmountColumn>{{1000, Sales},
                                                 {1150, OtherRevenue},
                                                 {1300, TotalRevenue},
                                                 {1450, Purchases},
                                                 {1600, PurchaseCosts},
                                                 {1750, Wages},
                                                 {1900, OtherExpenses},
                                                 {2050, TotalExpenses},
                                                 {2200, FreeColumn},
                                                 {2500, Research}},
            .row = researchRow(host, textHeight),
            .inventoryValueX = 1450,
            .sumsTextHeight = textHeight,
            .periodTotalLabel = yearTotalLabel,
            .fullHeaderQuestion = "Czy drukować pełen nagłówek na każdej pierwszej stronie wydruku PKPiR?"};
}

}  // namespace selvane::taxbook

/*
 * Describes the text-mode table class to the host: how a table is made, which calls it takes and
 * which members are exposed. Small adapters stand between the host's loose arguments and the typed
 * calls of the table, and settle there what an absent argument means and how arrays are decoded.
 * Columns, cells and remarks go straight into the table; the sums and the lines on the amount due
 * first have their terms gathered from numbered arguments. The finished description is built once
 * and shared by reference.
 */
#include "exports/text_table.h"

#include "exports/text_arrays.h"
#include "invoice/text/table/amount_due.h"

namespace selvane::exports {
namespace {

using namespace textmode;
using Table = IglowaTabelaTresc;

// The host knows a column as a plain number, so the table's own column type is unwrapped here and
// wrapped again in addCell.
int addColumn(Table& table, const Text& title, double width, bool summed, bool hidden, Align align, int decimals) {
    return table.NaglowekTabeliDodaj({title, width, summed, hidden, align, decimals}).number;
}

void addCell(Table& table, int column, const Input& content, double value) {
    table.TabelaDodaj({column}, decoded<CellContent>(content), value);
}

/// A switch that is on replaces the code at its position by the next one.
std::vector<RateReplacement> replacements(const Input& codes, const Input& switches) {
    // With codes 3, 7, 9 and switches off, on, the result is the single pair 7 to 9. Switch n
    // reads codes n and n + 1, so the codes must reach one place past the last switch that is on.
    // Nil switches replace nothing.
    std::vector<RateReplacement> all;
    if (switches.isNil()) return all;
    for (int i = 1; i <= switches.size(); ++i) {
        if (switches[i].isTrue()) all.push_back({codes[i].integer(), codes[i + 1].integer()});
    }
    return all;
}

// The argument numbers follow the host's order and not that of VatTerms: 2, 6 and 8 together make
// the rates, while 4 and 5 are read as parallel arrays. An absent date becomes the empty date.
void settleSums(Table& table, Arguments& arguments) {
    const VatTerms terms{
        .side = pricesOf(arguments[1].isTrue()),
        .rates = {arguments[2].orElse(Date()), arguments[6].orElse(0), arguments[8].orElse("")},
        .proForma = arguments[7].isTrue(),
        .replacements = replacements(arguments[4], arguments[5]),
        .replacementDate = arguments[3].orElse(Date()),
    };
    table.PodliczSumy(arguments.host(), terms);
}

std::vector<Text> amountDue(const Table& table, Arguments& arguments) {
    // An account takes three arguments in a row, so the calls with 6 and 9 read 6 to 8 and 9 to
    // 11. That is why the method is registered with Takes{11}.
    const auto accountAt = [&](int first) {
        return BankAccount{arguments[first].orElse(""), arguments[first + 1].orElse(""),
                           arguments[first + 2].orElse("")};
    };
    const PaymentTerms terms{
        .taxedAbroad = !arguments[1].isEmpty(),
        .currency = arguments[2].orElse(""),
        .rate = arguments[3].orElse(1.0),
        .paid = arguments[4].orElse(0.0),
        .splitPayment = arguments[5].isTrue(),
        .account = accountAt(6),
        .vatAccount = accountAt(9),
    };
    const std::array<Text, 4> lines = StworzUwagiNaPodstawieSum(arguments.host(), table, terms);
    return {lines.begin(), lines.end()};
}

void addMembers(ExportedClass<Table>& exported) {
    exported.member("zVatem", &Table::zVatem)
        .member("lSumujDrugie", &Table::lSumujDrugie)
        .member("nTabela", &Table::nTabela)
        .member("nSegreguj", &Table::nSegreguj)
        .member("nNazwaSegreguj", &Table::nNazwaSegreguj)
        .member("aOpis", &Table::aOpis)
        .member("aSumy", &Table::aSumy)
        .member("aSumyStrony", &Table::aSumyStrony)
        .member("lFakturaProforma", &Table::lFakturaProforma);
    addArrayMember(exported, "aNaglowekTabeli", &Table::aNaglowekTabeli);
    addArrayMember(exported, "aTabela", &Table::aTabela);
    addArrayMember(exported, "aSuma", &Table::aSuma);
    addArrayMember(exported, "aUwagi", &Table::aUwagi);
    // Until the sums are worked out, this is an empty array and not two.
    exported.property(
        "aSumaGotowa",
        [](const Table& table) {
            return table.aSumaGotowa.lists.empty() ? Value::arrayOf({}) : encode(table.aSumaGotowa);
        },
        [](Table& table, const Input& sums) {
            // Mirrors the getter: an empty array resets the sums to none instead of being decoded,
            // so a value read before the sums exist can be written back.
            table.aSumaGotowa = sums.size() == 0 ? ReadySums() : decoded<ReadySums>(sums);
        });
}

void addRemark(Table& table, int number, const Text& caption, const Text& text) {
    table.UwagiDodaj(number, {caption, text});
}

ExportedClass<Table> describeClass() {
    ExportedClass<Table> exported("IGLOWATABELATRESC");
    // The braces hold the defaults in the order of the adapter's parameters after the table; a new
    // parameter needs its default at the same place.
    exported.madeBy([](int tables) { return Table(tables); }, {1})
        .method("NaglowekTabeliDodaj", addColumn, {"", 1, false, false, Align::Left, -1})
        .method("NrKolumny", [](const Table& table, const Text& title) { return table.NrKolumny(title).number; })
        .chained("TabelaSegreguj", [](Table& table, int column) { table.TabelaSegreguj({column}); }, {0})
        .chained("TabelaNazwaSegreguj", [](Table& table, int column) { table.TabelaNazwaSegreguj({column}); }, {0})
        .chained("TabelaDodaj", addCell, {nil, "", 0})
        .chained("TabelaNastepnyWiersz", &Table::TabelaNastepnyWiersz)
        .chained("Tabela", &Table::Tabela)
        .chained("CzyscSumyStrony", &Table::CzyscSumyStrony)
        .chained("DodajSumyStrony", &Table::DodajSumyStrony)
        .chained("OpisDodaj", &Table::OpisDodaj, {""})
        .chained("PodliczSumy", Takes{8}, settleSums)
        .method("StworzUwagiNaPodstawieSum", Takes{11}, amountDue)
        .chained("UwagiDodaj", addRemark, {nil, "", ""});
    addMembers(exported);
    return exported;
}

}  // namespace

const ExportedClass<Table>& textTableClass() {
    static const ExportedClass<Table> exported = describeClass();
    return exported;
}

}  // namespace selvane::exports

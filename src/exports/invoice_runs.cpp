/*
 * Connects the host's invoice printing, mailing and queueing calls to the C++ routines.
 * invoiceRunEntries binds each exported name to a function, often an adapter that turns positional
 * arguments into the keys, options and lists that the routine takes. Adapters that read an
 * Arguments object by position are registered through `taking`, which states how many positions
 * they use; the others get their arguments already typed. No state is kept here: a window call and
 * the `_DRUKUJ` call that acts on its fields each receive all they need from the host.
 */
#include "exports/families.h"
#include "exports/invoice_arguments.h"
#include "invoice/runs/windows/windows.h"

namespace selvane::exports {
namespace {

// Reads four neighbouring positions, so a caller only says where the key starts: windowByKey
// passes 1 and uses positions 1 to 4, while pdfByKey passes 2 because the file comes first, and
// uses 2 to 5.
DocumentKey keyFrom(const Arguments& arguments, int first) {
    return {arguments[first].integer(), arguments[first + 1].text(), arguments[first + 2].integer(),
            arguments[first + 3].integer()};
}

/// A block of the host's code is an object that answers to "eval".
std::function<void()> blockFrom(const Input& block) {
    // An omitted block becomes an empty std::function. Calling an empty one throws
    // std::bad_function_call, so the routine that receives it has to test it first.
    if (block.isEmpty()) return {};
    // The result is dropped on purpose: the block is asked for as an object here, before the run
    // begins, and not first when the run calls it.
    block.object();
    // The lambda keeps its own copy of the Input, because the parameter is a reference that may be
    // gone when the run calls the block.
    return [block] { block.call("eval", {}); };
}

// Converts just the rows that markedRows selects, in the order it gives them. With no row selected
// the result is an empty vector, which the print routine then receives.
template <class Row>
std::vector<Row> markedAs(const Input& marks, const Input& rows, Row (*read)(const Input&)) {
    std::vector<Row> marked;
    for (const Input& row : markedRows(marks, rows)) marked.push_back(read(row));
    return marked;
}

// The marks stand at position 1 and the rows at position 2 for the printing, the window and the
// queueing of subscription invoices alike, so moving either changes all three calls.
SubscriptionInvoices subscriptionInvoices(const Arguments& arguments) {
    return markedAs(arguments[1], arguments[2], SubscriptionInvoice::read);
}

// The options are picked by position, not in the order of the struct's fields: the mode comes
// last, at 7, and the receiver at 3 precedes the issuer at 6. With these left out the run makes
// one copy on the printer, not a duplicate and without the farmer's statement.
void printCurrent(Arguments& arguments) {
    DRUKUJMFAKTURETERAZ(arguments.host(), {.mode = arguments[7].orElse(OutputMode::Printer),
                                           .copies = arguments[1].orElse(1),
                                           .duplicate = arguments[2].orElse(false),
                                           .farmerStatement = arguments[5].orElse(false),
                                           .receiver = personFrom(arguments[3]),
                                           .issuer = personFrom(arguments[6])});
}

// The unnamed parameter holds the second place in the host's call, so that the purpose is still
// read from the third. Removing it would shift the purpose.
void currentWindow(Host& host, const Input& ownLoop, const Input& /*unused*/, WindowPurpose purpose) {
    DRUKUJMFAKTURE(host, {purpose, ownLoop.isTrue()});
}

// The window's fields are turned into choices by ofOneInvoice; markedAction uses ofMarkedInvoices
// for the same step, so the two windows' field arrays are not interchangeable.
void currentAction(Host& host, OutputMode mode, WindowPurpose purpose, const Input& window, const Input& fields,
                   const Input& /*ownLoop*/, AreaNumber documents) {
    DRUKUJMFAKTURE_DRUKUJ(mode, purpose, window.object(), PrintChoices::ofOneInvoice(fields), {host, documents});
}

// The key fills positions 1 to 4 and the purpose is at 7, which is why the entry is registered as
// taking seven.
void windowByKey(Arguments& arguments) {
    DRUKUJMFAKTUREKONKRETNA(arguments.host(), keyFrom(arguments, 1), arguments[7].as<WindowPurpose>());
}

void pdfByKey(Arguments& arguments) {
    DRUKUJMFAKTUREKONKRETNADOPDF(arguments.host(), arguments[1].value(), keyFrom(arguments, 2));
}

// Without a number of copies the host's IloscDrukowanychFaktur applies, where the single invoice
// of printCurrent falls back to 1. No receiver is passed, since one run covers many invoices.
void printMarked(Host& host, const ListWindow& list, Arguments& arguments) {
    DRUKUJFAKTURWIELETERAZ(host, list,
                           {.mode = arguments[5].orElse(OutputMode::Printer),
                            .copies = arguments[2].orElse(host[IloscDrukowanychFaktur]),
                            .duplicate = arguments[3].orElse(false),
                            .farmerStatement = arguments[6].orElse(false),
                            .issuer = personFrom(arguments[4])});
}

// The block may be left out; blockFrom then passes an empty function on.
void markedWindow(Host& host, const ListWindow& list, const Input& ownLoop, WindowPurpose purpose, const Input& block) {
    DRUKUJFAKTURWIELE(host, list, {purpose, ownLoop.isTrue()}, blockFrom(block));
}

void markedAction(Host& host, OutputMode mode, const Input& /*purpose*/, const Input& window, const Input& fields,
                  const Input& block, const ListWindow& list) {
    DRUKUJFAKTURWIELE_DRUKUJ(host, mode, window.object(), PrintChoices::ofMarkedInvoices(fields), list,
                             blockFrom(block));
}

void printSubscribed(Arguments& arguments) {
    const SubscriptionRun run{.mode = arguments[5].orElse(OutputMode::Printer),
                              .copies = arguments[3].orElse(1),
                              .issuer = personFrom(arguments[4])};
    DRUKUJABONAMENTFAKTURYWYDRUK(arguments.host(), subscriptionInvoices(arguments), run);
}

// The host gives the own-loop flag at 3 and the purpose at 4, but the options struct wants the
// purpose first, hence the crossed indices.
void subscribedWindow(Arguments& arguments) {
    DRUKUJABONAMENTFAKTURY(arguments.host(), subscriptionInvoices(arguments),
                           {arguments[4].as<WindowPurpose>(), arguments[3].isTrue()});
}

void queueSubscribed(Arguments& arguments) {
    PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY(arguments.host(), subscriptionInvoices(arguments));
}

// Only the first element of each marked contractor row is used. `Text` is named explicitly because
// a lambda converts to the function pointer parameter only when the template argument need not be
// deduced from it.
void envelopes(Host& host, const Input& marks, const Input& contractors) {
    DRUKUJABONAMENTKOPERTY(host, markedAs<Text>(marks, contractors, [](const Input& row) { return row[1].text(); }));
}

}  // namespace

// The number given to `taking` matches the highest position that the adapter reads, so an adapter
// that starts to read a further one needs a higher number here. A braced list at the end of an
// entry holds the defaults for omitted arguments, by position.
Entries invoiceRunEntries() {
    return {
        window("DRUKUJMFAKTURE", currentWindow, "The options for printing or mailing the current invoice"),
        taking(7, window("DRUKUJMFAKTUREKONKRETNA", windowByKey,
                         "The options for printing or mailing an invoice, by its key")),
        printout("DRUKUJMFAKTURE_DRUKUJ", currentAction, "The current invoice, as its window's fields say",
                 {OutputMode::Printer}),
        taking(7, printout("DRUKUJMFAKTURETERAZ", printCurrent,
                           "The current invoice: printed, saved, mailed or fiscalised")),
        taking(5, printout("DRUKUJMFAKTUREKONKRETNADOPDF", pdfByKey, "An invoice, by its key, as a PDF file")),

        window("DRUKUJFAKTURWIELE", markedWindow, "The options for printing or mailing the marked invoices"),
        printout("DRUKUJFAKTURWIELE_DRUKUJ", markedAction, "The marked invoices, as their window's fields say",
                 {OutputMode::Printer}),
        taking(6, printout("DRUKUJFAKTURWIELETERAZ", printMarked, "The marked invoices: printed, saved or mailed")),
        helper("PRZEKAZDOWYSLANIA_WIELEFAKTUR", PRZEKAZDOWYSLANIA_WIELEFAKTUR,
               "Queues the marked documents for sending"),

        taking(4, window("DRUKUJABONAMENTFAKTURY", subscribedWindow,
                         "The options for printing or mailing subscription invoices")),
        taking(5, printout("DRUKUJABONAMENTFAKTURYWYDRUK", printSubscribed,
                           "Subscription invoices: printed, saved or mailed")),
        taking(2, helper("PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY", queueSubscribed,
                         "Queues subscription invoices for sending")),
        printout("DRUKUJABONAMENTABONAMENT", DRUKUJABONAMENTABONAMENT, "A subscription with its contractors"),
        printout("DRUKUJABONAMENTKOPERTY", envelopes, "Envelopes for a subscription's marked contractors"),
    };
}

}  // namespace selvane::exports

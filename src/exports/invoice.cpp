/*
 * Offers the block that prints every copy of the current sales document inside a caller's run, and
 * the printout of a specimen invoice. The block reads its values by position itself. Two hooks on
 * its entry tell the caller beforehand whether the copies open their own jobs and what the run is
 * called.
 */
#include "common/invoice_names.h"
#include "exports/families.h"
#include "exports/invoice_arguments.h"
#include "invoice/composer/composer.h"
#include "invoice/runs/output_mode.h"
#include "invoice/specimen/specimen.h"
#include "platform/area.h"
#include "platform/fields.h"

namespace selvane::exports {
namespace {

/// Width and height, then the two corners of the printable area; nil is the present paper.
Paper paperFrom(Host& host, const Input& array) {
    if (array.isNil()) return host.printer.DRUKARKAPAPERSIZE();
    const auto at = [&](int position) { return array[position].number(); };
    // Positions count from 1: {210, 297, 5, 6, 205, 290} is a sheet of 210 by 297, printable from
    // (5, 6) to (205, 290).
    return {{at(1), at(2)}, {at(3), at(4)}, {at(5), at(6)}};
}

void composeInvoice(Host& host, Arguments& arguments) {
    // The fields do not follow the order of the positions: the issuing person is 9, between 4 and
    // 6, and position 5 is not read.
    DRUKUJMFAKTURETERAZSAMAFAKTURA(host, {.paper = paperFrom(host, arguments[1]),
                                          .copies = arguments[2].orElse(1),
                                          .duplicate = arguments[3].isTrue(),
                                          .recipientPerson = personFrom(arguments[4]),
                                          .issuingPerson = personFrom(arguments[9]),
                                          .farmerStatement = arguments[6].orElse(false),
                                          .sharedJob = arguments[7].orElse(false),
                                          .lastDocument = arguments[8].orElse(true),
                                          .pdfOrMail = isPdfOrMail(arguments[10].orElse(OutputMode::Printer))});
}

/// The same arguments as `composeInvoice` reads.
bool copiesAreOwnJobs(Host& host, std::span<Value> values) {
    const Arguments arguments(host, values);
    // The positions and the defaults, 1 copy and no shared job, must stay equal to those in
    // `composeInvoice`, or the caller would be told of other jobs than the block then opens.
    return printsCopiesAsOwnJobs(host, arguments[2].orElse(1), arguments[7].orElse(false));
}

/// As the invoice runs name the job of the current sales document.
Text invoiceName(Host& host) {
    const Area document = Area::selected(host);
    return STWORZNAZWEDRUKUFAKTURY(host, document.key(), document[NAZWA_SKR]);
}

EntryPoint composer() {
    // `composeInvoice` takes `Arguments&`, so its signature cannot tell how many values it reads.
    // The 10 is the highest position it uses and must grow with it.
    EntryPoint entry = taking(10, block("DRUKUJMFAKTURETERAZSAMAFAKTURA", composeInvoice,
                                        "Every copy of the current sales document, inside a print run"));
    entry.opensOwnJobs = copiesAreOwnJobs;
    entry.documentName = invoiceName;
    return entry;
}

}  // namespace

Entries invoiceEntries() {
    return {
        composer(),
        printout("DRUKUJABONAMENTSZABLON", DRUKUJABONAMENTSZABLON, "Specimen invoice of a subscription's template"),
    };
}

}  // namespace selvane::exports

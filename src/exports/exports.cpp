/*
 * Joins the entry points of the families into one list, and finds and calls them by name. The list
 * is gathered on first use and then kept, so the spans and references given out stay valid while
 * the program runs. `call`, `opensOwnJobs` and `documentName` look the entry up first, outside
 * their try blocks, so an unknown name is reported without a second prefix.
 */
#include "exports/exports.h"

#include <algorithm>
#include <array>
#include <new>

#include "common/document_query.h"
#include "exports/families.h"
#include "platform/name.h"

namespace selvane {
namespace {

exports::Entries gatherEntries() {
    using namespace exports;
    Entries all;
    // A family must stand in this list as well as in families.h, or its entry points cannot be
    // found by name. The order here is the order of `entryPoints`.
    for (const auto family :
         {commonEntries, invoiceEntries, invoiceAttachmentEntries, textInvoiceEntries, invoiceRunEntries,
          warehouseDocumentEntries, warehouseListEntries, warehouseReportEntries, accountingDocumentEntries,
          accountingNoteEntries, vatEntries, taxBookEntries, accountingRegisterEntries, registerAndTripEntries,
          contractorEntries, settlementEntries, statementEntries, fixedAssetEntries}) {
        const Entries entries = family();
        all.insert(all.end(), entries.begin(), entries.end());
    }
    return all;
}

}  // namespace

std::string_view describe(EntryKind kind) {
    // Indexed by the enumerator's value, so the order must match EntryKind: Helper is 3 and gives
    // "helper". `at` throws for a value beyond the last.
    constexpr std::array names{"printout", "window", "block", "helper", "class"};
    return names.at(static_cast<std::size_t>(kind));
}

std::span<const EntryPoint> entryPoints() {
    static const exports::Entries all = gatherEntries();
    return all;
}

const EntryPoint& entryPoint(Name name) {
    const auto all = entryPoints();
    // A linear search, in which the first of two equal names wins.
    const auto found = std::ranges::find(all, name, &EntryPoint::name);
    if (found == all.end()) throw Error("there is no entry point " + shownName(name));
    return *found;
}

Value call(Host& host, Name name, std::span<Value> arguments) {
    const EntryPoint& entry = entryPoint(name);
    try {
        return entry.function(host, arguments);
    } catch (const UnqueriedTable& failure) {
        // A printout of one document names it itself; any other is named here. A block draws within its caller's
        // run, which cannot go on without what the block would have drawn, and a helper's answer would be wrong.
        if (entry.kind != EntryKind::Printout && entry.kind != EntryKind::Window) {
            throw Error(entry.name.str() + ": " + failure.what());
        }
        host.messages.NIEPOWODZENIE(Text::fromUtf8(failure.what()) + "; " + Text::fromUtf8(entry.name.str()) +
                                    " prints nothing");
        // For a printout or a window the caller gets an empty value and no exception; the message
        // to the host is the only sign of the failure.
        return {};
    } catch (const Error& error) {
        throw Error(entry.name.str() + ": " + error.what());
    } catch (const std::bad_alloc&) {
        throw Error(entry.name.str() + ": ran out of memory");
    }
}

bool opensOwnJobs(Host& host, Name name, std::span<Value> arguments) {
    const EntryPoint& entry = entryPoint(name);
    try {
        // An unset hook gives false before anything is called.
        return entry.opensOwnJobs && entry.opensOwnJobs(host, arguments);
    } catch (const Error& error) {
        throw Error(entry.name.str() + ": " + error.what());
    } catch (const std::bad_alloc&) {
        throw Error(entry.name.str() + ": ran out of memory");
    }
}

Text documentName(Host& host, Name name) {
    const EntryPoint& entry = entryPoint(name);
    try {
        // The hook reads the host as it is now, so the document must already be the current one.
        return entry.documentName ? entry.documentName(host) : Text::fromUtf8(entry.name.spelling());
    } catch (const Error& error) {
        throw Error(entry.name.str() + ": " + error.what());
    } catch (const std::bad_alloc&) {
        throw Error(entry.name.str() + ": ran out of memory");
    }
}

}  // namespace selvane

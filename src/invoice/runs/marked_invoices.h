#pragma once

#include "invoice/runs/output_mode.h"
#include "layout/list_window.h"

// The documents that the user has marked in the host's list.
namespace selvane {

struct MarkedInvoicesRun {
    OutputMode mode = OutputMode::Printer;  ///< Any but the fiscal printer.
    int copies = 1;                         ///< Less counts as 1.
    bool duplicate = false;
    bool farmerStatement = false;
    Text issuer;
};

/// Prints, saves or mails the marked invoices, and passes over other documents. Before mailing it queues them all.
void DRUKUJFAKTURWIELETERAZ(Host& host, const ListWindow& list, const MarkedInvoicesRun& run);

/// Queues every marked document, of whatever kind, for the host's window of invoices to be sent.
void PRZEKAZDOWYSLANIA_WIELEFAKTUR(Host& host, const ListWindow& list);

/// Visits the marked rows in the list's order, and leaves all areas as they were.
void forEachMarked(Host& host, const ListWindow& list, const std::function<void(const Area&)>& visit);

}  // namespace selvane

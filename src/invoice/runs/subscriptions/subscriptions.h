#pragma once

#include "invoice/runs/output_mode.h"
#include "platform/host.h"

// Subscriptions: the host's plans of recurring invoices.
namespace selvane {

/// The host gives a list as two arrays of rows: the marks, and the data. These are the rows of data that are marked;
/// one that is missing from either array is not.
std::vector<Input> markedRows(const Input& marks, const Input& rows);

/// An invoice that the host has generated from a subscription.
struct SubscriptionInvoice {
    Text contractor;
    DocumentKey key;

    static SubscriptionInvoice read(const Input& row);
};

using SubscriptionInvoices = std::vector<SubscriptionInvoice>;

struct SubscriptionRun {
    OutputMode mode = OutputMode::Printer;  ///< Any but PDF and mail means the printer.
    int copies = 1;                         ///< Less counts as 1.
    Text issuer;
};

/// Prints, saves or mails the invoices, and passes over those that are not found. Before mailing it queues them all.
void DRUKUJABONAMENTFAKTURYWYDRUK(Host& host, const SubscriptionInvoices& invoices, const SubscriptionRun& run);

/// Queues the invoices for the host's window of invoices to be sent.
void PRZEKAZDOWYSLANIA_ABONAMENTFAKTURY(Host& host, const SubscriptionInvoices& invoices);

/// An envelope for each contractor, by short name.
void DRUKUJABONAMENTKOPERTY(Host& host, const std::vector<Text>& contractors);

/// A subscription, as the host's window for it shows it.
struct Subscription {
    struct Subscriber {
        Text shortName;
        Text lastRun;

        static Subscriber read(const Input& row) { return {row[1].text(), row[2].text().trimmed()}; }
    };

    Text name;
    Text invoiceTemplate;
    Text description;
    Text cycle;  ///< In words.
    std::vector<Subscriber> subscribers;

    static Subscription read(const Input& window);
};

/// The list of a subscription's contractors. Without any it prints nothing.
void DRUKUJABONAMENTABONAMENT(Host& host, const Subscription& subscription);

}  // namespace selvane

#pragma once

#include <variant>

#include "platform/host.h"

// What the official receipt of an e-filed declaration shows, read from its XML.
namespace selvane::notes {

/// A section title in a shaded band, with sub-lines under it.
struct ReceiptHeading {
    std::vector<Text> lines;
};

struct ReceiptBox {
    Text label;  ///< Empty for a box without one.
    Text value;
};

/// Boxes side by side, equally wide.
struct ReceiptRow {
    std::vector<ReceiptBox> boxes;
};

using ReceiptEntry = std::variant<ReceiptHeading, ReceiptRow>;

struct Receipt {
    Text schemaVersion = "6";
    Text signingTime = "    ";
    std::vector<ReceiptEntry> entries;
};

/// The receipt's entries, or, when the XML holds none, the entries that say so and show the XML as it came.
/// The XML is outside input: whatever it holds gives one of the two.
Receipt readReceipt(Host& host, const Text& xml);

}  // namespace selvane::notes

#pragma once

#include "platform/fields.h"
#include "platform/host.h"

// Single values from the goods and the vehicles. Each is "" when there is no such record.
namespace selvane {

/// A text field of a goods item, as it is stored.
Text goodsField(Host& host, const Text& warehouse, const Text& index, const Field<Text>& field);

/// A goods item's classification code, untrimmed: `ownCode`, the document line's, unless that is blank.
Text SWWTOWARU(Host& host, const Text& warehouse, const Text& index, const Text& ownCode);

/// A goods item's EAN-13 code, untrimmed.
Text EANTOWARU(Host& host, const Text& warehouse, const Text& index);

/// A vehicle's name followed by its short name.
Text PELNANAZWAPOJAZDU(Host& host, const Text& shortName);

/// A vehicle's engine capacity: "1598cm3".
Text POJEMNOSCPOJAZDU(Host& host, const Text& registrationNumber);

}  // namespace selvane

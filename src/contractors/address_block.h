#pragma once

#include "platform/host.h"

namespace selvane {

struct AddressBlock {
    Text shortName;
    bool taxNumber = false;
    Text caption = "Nabywca";  ///< Printed only when a recipient follows.
    bool recipient = false;    ///< The contractor's recipient, if there is one, follows the contractor.
};

/// The addressee of a letter, from y down, where `FormatAdresuKontrahenta` and its companions put it.
/// Returns the y below.
double DRUKUJADRESKONTRAHENTAWGOPCJI(Host& host, double y, const AddressBlock& block);

}  // namespace selvane

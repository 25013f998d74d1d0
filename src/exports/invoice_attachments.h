#pragma once

#include "exports/exported_class.h"
#include "invoice/attachments/order_block.h"
#include "invoice/attachments/unpaid_invoices.h"

// `DRUKFAKTURAZAM` and `DRUKFAKTURAZAP`, for the classes that hold such objects.
namespace selvane::exports {

ExportedClass<DrukFakturaZam> orderBlockClass();
ExportedClass<DrukFakturaZap> unpaidInvoicesClass();

}  // namespace selvane::exports

/*
 * Declares one function for each family of entry points, which returns them by value.
 * `gatherEntries` in exports.cpp calls them by these names, so a new family needs a line in both
 * places.
 */
#pragma once

#include "exports/binding.h"

namespace selvane::exports {

Entries commonEntries();
Entries invoiceEntries();
Entries invoiceAttachmentEntries();
Entries textInvoiceEntries();
Entries invoiceRunEntries();
Entries warehouseDocumentEntries();
Entries warehouseListEntries();
Entries warehouseReportEntries();
Entries accountingDocumentEntries();
Entries accountingNoteEntries();
Entries vatEntries();
Entries taxBookEntries();
Entries accountingRegisterEntries();
Entries registerAndTripEntries();
Entries contractorEntries();
Entries settlementEntries();
Entries statementEntries();
Entries fixedAssetEntries();

}  // namespace selvane::exports

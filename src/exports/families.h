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
Entries accountingDocumentEntries();
Entries vatEntries();
Entries taxBookEntries();
Entries accountingRegisterEntries();
Entries contractorEntries();
Entries settlementEntries();
Entries statementEntries();
Entries fixedAssetEntries();

}  // namespace selvane::exports

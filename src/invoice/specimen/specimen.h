#pragma once

#include "platform/host.h"

namespace selvane {

/// The host's template from which a subscription's invoices are made.
struct InvoiceTemplate {
    static InvoiceTemplate read(const Input& object);

    Text nazwaSzablonu;
    double terminZaplaty = 0;  ///< In days.
    Text formaZaplaty;
    Text formaTransportu;
};

/// Shows a template as the invoice that would be issued from it today. A template without lines gives no page.
void DRUKUJABONAMENTSZABLON(Host& host, const InvoiceTemplate& invoiceTemplate);

}  // namespace selvane

#pragma once

#include "platform/host.h"

// The names under which a document of `OBROTYD` is printed, saved and mailed.
namespace selvane {

/// What an invoice's name holds beside its kind and number.
struct InvoiceNameParts {
    Text contractor;
    bool yearAndMonth = false;
    bool grossAmount = false;
};

/// The readable name, "Faktura 2024-03 FZ (korekta) 7/03/2024 - ALFA 1 230,00"; without the further parts, the text
/// of "%faktura%". Not safe as a file name.
Text STWORZNAZWEFAKTURYMAIL(Host& host, const DocumentKey& key, const InvoiceNameParts& parts = {});

/// The name of the print job and the PDF file: cleaned, with the parts that the saved settings ask for.
Text STWORZNAZWEDRUKUFAKTURY(Host& host, const DocumentKey& key, const Text& contractor);

/// The name of the mail attachment: the same without the contractor and without dots.
Text STWORZNAZWEFAKTURYPLIK(Host& host, const DocumentKey& key);

/// The invoice's number, or else the document's: the text of "%numer%".
Text STWORZNUMERFAKTURYMAIL(Host& host, const DocumentKey& key);

}  // namespace selvane

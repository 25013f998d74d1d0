#pragma once

#include "common/line_versions.h"

// Texts and rules that the sales and warehouse documents share. Nothing here draws.
namespace selvane {

/// The annotations of the current document of the selected area, untranslated: "Metoda kasowa", the margin scheme,
/// "Samofakturowanie", "Odwrotne obciążenie", "Mechanizm podzielonej płatności".
std::vector<Text> USTALDODATKOWYOPISNAFAKTURE(Host& host);

/// Whether a correction lists all its lines: when the settings say so, or when none of them changed.
bool DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(Host& host, const DocumentKey& key, LineChanges changes = {});

struct ReceivedDocument {
    bool receipt = false;
    Date date;
};

/// The title of the recipient block, translated: "Odbiorca" or, by the settings, "Odbiorca faktury" and the like.
Text DRUKFAKTURAUSTALNAZWEODBIORCY(Host& host, ReceivedDocument document);

/// "Zastosowano kurs 1 EUR = 4.3210 PLN (Tabela 45/A/NBP z dnia 04-03-2024)", translated. The bracket needs a table.
Text DRUKFAKTURAZASTOSOWANOKURS(Host& host, const ExchangeRate& rate);

}  // namespace selvane

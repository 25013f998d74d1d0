#pragma once

#include "layout/list_window.h"

namespace selvane {

/// The sums that the host has made for a register, or for a group of them.
struct VatSumsRow {
    Text caption;
    /// Gross, net and VAT, the thirteen rate columns, and the eight of the additional rates.
    std::vector<double> amounts;
    /// It asks for the columns of the additional rates.
    bool extended = false;

    static VatSumsRow read(const Input& row);
};

/// The input VAT on one kind of purchases.
struct InputVat {
    double taxed = 0;
    double taxedAndExempt = 0;
    double notDeducted = 0;

    static InputVat read(const Input& row) { return {row[2].number(), row[3].number(), row[4].number()}; }
};

struct InputVatByKind {
    InputVat fixedAssets;
    InputVat other;

    static InputVatByKind read(const Input& rows) { return {rows[1].as<InputVat>(), rows[2].as<InputVat>()}; }
};

void DRUKUJZESTAWIENIE(Host& host, const std::vector<VatSumsRow>& rows, const InputVatByKind& inputVat,
                       const ListWindow& window, const Text& title);

}  // namespace selvane

#pragma once

#include "platform/host.h"

namespace selvane {

struct TransferFormOptions {
    bool companyPays = false;  ///< As on a farmer purchase invoice.
    bool wanted = true;        ///< False makes no form, whatever the settings say.
};

/// The bank-transfer or cash-deposit form in a band at the foot of an invoice's first page.
///
///     DrukFakturaPrzelew form(host, {});
///     form.Drukuj(copy);
///     page.reserve = form.PotrzebneMiejsce();
class DrukFakturaPrzelew {
public:
    /// Fills the form in from the current document, if the settings ask for one. The field must be set up.
    DrukFakturaPrzelew(Host& host, TransferFormOptions options);

    /// Forms and QR codes belong on the original: the first copy, unless that is captioned as a copy too.
    bool CzyJestSensDrukowac(int copy) const;
    /// Draws the form on the present page if this copy gets one, and says whether it did.
    bool Drukuj(int copy);

    /// The height to keep free at the foot of the present page.
    double PotrzebneMiejsce() const { return lAktywny ? nMiejsceY : 0; }
    void PierwszaStrona() { lAktywny = true; }
    void NastepnaStrona() { lAktywny = false; }

private:
    Host* host_;
    std::optional<PrzelewDowolneDane> form_;
    double nMiejsceY;
    bool lAktywny = false;
};

}  // namespace selvane

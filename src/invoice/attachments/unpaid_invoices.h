#pragma once

#include "invoice/attachments/attached_list.h"
#include "invoice/text/attachment.h"

namespace selvane {

/// The list of what the buyer of an invoice has not yet paid. Make it within the invoice's translation.
class DrukFakturaZap : public textmode::Attachment {
public:
    DrukFakturaZap(Host& host, const DocumentKey& invoice) : cNiezaplaconeFaktury(buduj(host, invoice)), host_(&host) {}

    /// The list, its lines separated by "#"; "" for a one-off buyer, and when the invoice cannot be looked up.
    static Text buduj(Host& host, const DocumentKey& invoice);

    /// Goes back to the start, where a new list already is.
    void PrzygotujDoDruku();
    /// Behaves as a `Section`.
    Progress Drukuj(Page& page, const AttachmentMetrics& metrics);

    void PrzygotujDoDrukuIglowej() override { PrzygotujDoDruku(); }
    bool DrukujIglowa(textmode::TextPages& pages) override;

    Text cNiezaplaconeFaktury;

    /// How far the printing has come.
    struct State {
        bool lPierwszaProbaDruku = true;
        bool lNiezaplaconeFakturyWydrukowane = false;
    } state;
    int linesPrinted() const { return list_.linesPrinted(); }

private:
    Host* host_;
    AttachedList list_{bold};
};

}  // namespace selvane

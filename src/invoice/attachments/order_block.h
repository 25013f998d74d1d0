#pragma once

#include "invoice/attachments/attached_list.h"
#include "invoice/attachments/order/order.h"
#include "invoice/text/attachment.h"

namespace selvane {

/// The block under an advance invoice's items: the order's title and dates, its lines, its sums, and its other
/// advances. Make it within the invoice's translation, prepare it for one kind of printer, and print it page by page.
class DrukFakturaZam : public textmode::Attachment {
public:
    DrukFakturaZam(Host& host, const DocumentKey& advanceInvoice);

    /// Builds the table, and goes back to the start.
    void PrzygotujDoDruku();
    /// Behaves as a `Section`.
    Progress Drukuj(Page& page, const AttachmentMetrics& metrics);

    void PrzygotujDoDrukuIglowej() override;
    bool DrukujIglowa(textmode::TextPages& pages) override;

    DocumentKey invoice;
    bool lBlad = true;  ///< There is no order, and the block is not to be printed.
    advance::Order order;
    Text cWczesniejszeFakturyZaliczkowe;

    /// How far the printing has come.
    struct State {
        bool lPierwszaProbaDruku = true;
        bool lNaglowekZamowieniaWydrukowany = false;
        int nWiersz = 1;  ///< The next line. On text pages it jumps past the last when the whole table is out.
        bool lSumyWydrukowane = false;
        bool lWczesniejszeFakturyZaliczkoweWydrukowane = false;
    } state;
    int advanceLinesPrinted() const { return advances_.linesPrinted(); }

private:
    struct TextTable;

    // Each of these says whether its part of the block is done.
    bool printTitle(Page& page, const AttachmentMetrics& metrics);
    bool printLines(Page& page, const AttachmentMetrics& metrics);
    bool printSums(Page& page, const AttachmentMetrics& metrics);
    bool placeTitle(textmode::TextPages& pages);
    bool placeLines(textmode::TextPages& pages);

    bool mayStart(const Page& page, double threshold) const;
    bool linesRemain() const;
    bool showsDetails() const { return (*host_)[lFZDrukujSzczegolyZamowienia]; }

    Host* host_;
    std::shared_ptr<DRUKARKATABELA> oTabela;
    std::shared_ptr<TextTable> textTable_;
    AttachedList advances_;
};

}  // namespace selvane

#pragma once

#include <array>
#include <memory>

#include "common/parties/seller.h"
#include "invoice/text/attachment.h"
#include "invoice/text/table/content.h"

namespace selvane::textmode {

/// A party: its title, and its lines in the order of printing.
struct Block {
    std::optional<Text> title;  ///< None until one is given.
    Lines lines;
};

/// Without a value it is a heading, and its label gets no colon.
struct InformationLine {
    Text label;
    Text value;

    friend bool operator==(const InformationLine&, const InformationLine&) = default;
};

using InformationLines = std::vector<InformationLine>;

/// With a blank first caption no copy has any.
struct CopyCaptions {
    Text first;
    Text further;
};

struct Signature {
    Text name;     ///< Above the line.
    Text caption;  ///< Below it.
};

/// What the user chose for this printing of a document.
struct InvoiceChoices {
    bool duplicate = false;
    bool farmerStatement = false;
    Text receiver;  ///< The persons named over the signature lines.
    Text issuer;
};

struct ContractorParty {
    Text shortName;
    Text title;
    Text taxNumber;  ///< The document's own, which holds over the contractor's.
};

/// All that a text invoice says, already translated, and nothing about where it goes on the page.
struct TrescFaktury {
    /// Fills a new content from the current record of the selected area, which is a sales document.
    void Stworz(Host& host, const InvoiceChoices& choices);

    // Each of these sets a block's title, translated, and appends the party's lines.

    /// The own company as the seller. Without an account number its own account is shown.
    void Firma(Host& host, const Text& title, int transactionType, BankAccount account);
    /// The company's separate issuer of invoices, if it has one.
    void FirmaWystawca(Host& host, const Text& title);
    void Kontrahent(Host& host, const ContractorParty& buyer);
    /// The buyer's recipient of goods. Without one the block gets an empty title.
    void KontrahentOdbiorca(Host& host, const ContractorParty& buyer);
    /// On a farmer purchase invoice the farmer is the seller, and the own company the buyer.
    void KontrahentJakoFirmaRR(Host& host, const ContractorParty& farmer);
    void FirmaJakoKontrahentRR(Host& host, const Text& title, int transactionType);

    /// The issuer block, which is created on first use.
    Block& issuer() { return aWystawca ? *aWystawca : aWystawca.emplace(); }

    bool zVatem = false;  ///< The seller pays VAT on the document's own date.
    bool lKorekta = false;
    Text cNaglowekDodatkowy;  ///< The line that marks a duplicate.
    bool lDrukujLp = true;    ///< The items are numbered. Set it before `Stworz`.
    Text cWaluta;
    double nKurs = 1;  ///< As quoted.
    Text cKursTabela;
    Date dKursTabelaD;
    int nTabelaSumTryb = 0;  ///< The sums by rate show: 0 net, VAT and gross; 1 net and gross; 2 the net alone.
    Block aFirma;
    std::optional<Block> aWystawca;
    InformationLines aInformacje;  ///< Title, number and dates.
    Block aKontrahent{""};
    Block aKontrahentOdbiorca{""};  ///< Printed only when it has a title.
    CopyCaptions cNaglowek;
    InformationLines aInformacjeDodatkowe;  ///< Transport and payment.
    std::shared_ptr<IglowaTabelaTresc> oTabela = std::make_shared<IglowaTabelaTresc>(2);
    std::shared_ptr<Attachment> oZamowienieNaFakturze;
    std::shared_ptr<Attachment> oNiezaplaconeFaktury;
    Remarks aUwagi;
    Remarks aUwagiDolne;                ///< At the very end, after the unpaid invoices.
    std::array<Signature, 2> aPodpisy;  ///< Left and right.
};

}  // namespace selvane::textmode

#pragma once

#include "invoice/text/content/invoice_content.h"

namespace selvane::textmode {

/// The parties and the information lines, with which every page of an invoice begins.
struct Head {
    Lines lines;
    std::optional<std::size_t> captionLine;  ///< The index of the line that is left empty for each copy's caption.
};

/// On narrow paper everything is stacked; otherwise the information stands beside the parties.
Head layOutHead(Host& host, const TrescFaktury& content, const TextPaper& paper);

}  // namespace selvane::textmode

#pragma once

#include "fixedassets/forms/asset_document.h"
#include "platform/host.h"

// The one-page forms of a fixed asset's documents.
namespace selvane {

/// Opening balance, acceptance and value correction.
void DRUKUJBO(Host& host, const AssetDocument& document);
void DRUKUJOT(Host& host, const AssetDocument& document);
void DRUKUJPK(Host& host, const AssetDocument& document);

/// Liquidation, modernisation and transfer.
void DRUKUJLT(Host& host, const AssetDocument& document);
void DRUKUJMT(Host& host, const AssetDocument& document);
void DRUKUJPT(Host& host, const AssetDocument& document);

}  // namespace selvane

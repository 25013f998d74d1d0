#pragma once

#include "platform/host.h"

namespace selvane {

/// Registers the parties of a mailed letter: "%nazwaNadawcy%", "%nipNadawcy%", "%adresNadawcy%" and "%numerKonta%" for
/// the own company and, if `KLIENT` has the contractor, "%nazwaOdbiorcy%", "%nipOdbiorcy%" and "%adresOdbiorcy%".
void FIRMAIKONTRAHENTUZUPELNIJDOMAILA(Host& host, ZAMIENZMIENNE& replacer, const Text& shortName);

}  // namespace selvane

/*
 * Settles the user's choice of page header in host variables and then decides from them, page by
 * page, without asking again.
 */
#include "layout/header_choice.h"

namespace selvane {
namespace {

Value answer(Host& host, const Variable<std::optional<bool>>& variable) {
    return host.get(variable.name, variable.owner);
}

}  // namespace

void HeaderChoice::settle(Host& host) const {
    if (!answer(host, simplified).is(Value::Kind::Logical)) {
        host.printer.DRUKPYTAJOUPROSZCZENIE();
        host.set(simplified, host[DrukarkaUproszczonyNaglowek]);
    }
    if (answer(host, simplified).isTrue() && !answer(host, fullOnFirstPage).is(Value::Kind::Logical)) {
        host.set(fullOnFirstPage, host.messages.PYTANIE(fullOnFirstPageQuestion));
    }
}

bool HeaderChoice::isSimplified(Host& host, int pageNumber, int ordinal) const {
    // With both answers yes, a printout that starts at page 5 has 5 in full and 6 simplified; with
    // the second no, 5 is simplified too.
    if (!answer(host, simplified).isTrue() || pageNumber <= 1) return false;
    return ordinal > 1 || !answer(host, fullOnFirstPage).isTrue();
}

}  // namespace selvane

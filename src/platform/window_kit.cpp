/*
 * Maps message names to the methods of fields and modal windows, and passes names it does not know
 * to Object::send.
 */
#include "platform/window_kit.h"

#include "platform/input.h"

namespace selvane {

Value InputField::send(Name message, std::span<Value> arguments) {
    if (message == "PobierzDana") return PobierzDana();
    if (message == "PobierzZawartosc") return PobierzZawartosc();

    // Made only after the two getters, which need no argument; a setter sent without one works on
    // an empty Value.
    const Input argument(arguments.empty() ? Value() : arguments.front(), message.str());
    if (message == "UstawDana") {
        UstawDana(argument.value());
    } else if (message == "UstawZawartosc") {
        UstawZawartosc(argument.text());
    } else {
        return Object::send(message, arguments);
    }
    return {};
}

Value OKNOMODALNE::send(Name message, std::span<Value> arguments) {
    if (message != "destroy") return Object::send(message, arguments);
    destroy();
    return {};
}

}  // namespace selvane

#pragma once

#include "platform/input.h"

namespace selvane::exports {

/// The name over a signature line. Anything but a text is nobody.
inline Text personFrom(const Input& input) {
    return input.is(Value::Kind::Text) ? input.text() : Text();
}

}  // namespace selvane::exports

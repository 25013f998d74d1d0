#pragma once

#include "platform/text.h"

namespace selvane {

/// Makes a text fit for the name of a file or a print job: Central European letters lose their accents, path
/// separators become "-", other characters outside ASCII "_", and control characters go. "?" and "|" stay.
Text USUNDZIWNEZNAKI(const Text& text);

}  // namespace selvane

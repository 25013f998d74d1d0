#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/text.h"

namespace selvane::standin {

/// Hands out safe file names, none of them twice, not even in another case: "Faktura", "Faktura (2)", and so on.
class FileNames {
public:
    /// The name in UTF-8, without the extension.
    std::string claimStem(const Text& name, const Text& extension);
    std::string claim(const Text& name, const Text& extension) { return claimStem(name, extension) + extension.utf8(); }

private:
    std::set<Text> taken_;
    std::map<Text, int> lastNumber_;  ///< Spares a large batch under one name from counting up each time.
};

}  // namespace selvane::standin

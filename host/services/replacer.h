/*
 * Declares a text replacer whose keys may have several values and may stand for one another.
 */
#pragma once

#include <map>

#include "platform/morvik.h"

namespace selvane::standin::business {

class Replacer : public ZAMIENZMIENNE {
public:
    void Zmieniaj(const Text& key, const Text& value) override;
    void Zmieniaj(const Text& key, std::function<Text()> value) override;
    void alias(const Text& key, const Text& otherKey) override;
    Text ZmienTekst(const Text& text) override;

private:
    struct Placeholder {
        // In the order they were added; `valueOf` reads them from the end.
        std::vector<std::function<Text()>> values;
        bool resolving = false;  ///< Ends a circle of aliases.
    };

    Text valueOf(const std::string& key);
    /// "" when the text starts with no key.
    std::string longestKeyAt(std::string_view text) const;

    // The sorted order is what `longestKeyAt` relies on, so an unordered map would not do.
    // `std::less<>` allows a search by string_view.
    std::map<std::string, Placeholder, std::less<>> placeholders_;
};

}  // namespace selvane::standin::business

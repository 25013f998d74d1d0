/*
 * Replaces placeholders in a text in one pass from left to right, at each place taking the longest
 * key that fits. Values are functions called when their key is met, so they reflect that moment.
 * Replaced text goes straight to the result and is not searched again.
 */
#include "host/services/replacer.h"

#include "platform/guards.h"

namespace selvane::standin::business {

void Replacer::Zmieniaj(const Text& key, const Text& value) {
    Zmieniaj(key, std::function<Text()>([value] { return value; }));
}

void Replacer::Zmieniaj(const Text& key, std::function<Text()> value) {
    // A repeated key adds a value and keeps the earlier ones as fallbacks. An empty key is
    // dropped, because `ZmienTekst` reads an empty match as no match.
    if (!key.empty()) placeholders_[key.bytes()].values.push_back(std::move(value));
}

void Replacer::alias(const Text& key, const Text& otherKey) {
    // The other key is looked up at each use, so it may be given its value after the alias. The
    // function keeps `this`, which ties it to this very object.
    Zmieniaj(key, std::function<Text()>([this, otherKey] { return valueOf(otherKey.bytes()); }));
}

Text Replacer::ZmienTekst(const Text& text) {
    std::string result;
    for (std::string_view rest = text.bytes(); !rest.empty();) {
        const std::string key = longestKeyAt(rest);
        if (key.empty()) {
            result += rest.front();
            rest.remove_prefix(1);
        } else {
            result += valueOf(key).bytes();
            rest.remove_prefix(key.size());
        }
    }
    return Text::fromBytes(std::move(result));
}

Text Replacer::valueOf(const std::string& key) {
    const auto found = placeholders_.find(key);
    // If A and B are aliases of each other, A asks B, B asks A again, and that second call ends
    // here with an empty text.
    if (found == placeholders_.end() || found->second.resolving) return {};
    Placeholder& placeholder = found->second;
    placeholder.resolving = true;
    // Resets the mark even when a value function throws; otherwise the key would stay empty from
    // then on.
    const Finally resolved([&placeholder] { placeholder.resolving = false; });
    // The newest value is tried first, and an empty one gives way to the one set before it.
    for (auto value = placeholder.values.rbegin(); value != placeholder.values.rend(); ++value) {
        if (Text text = (*value)(); !text.empty()) return text;
    }
    return {};
}

// The map is sorted, so the keys with one first character stand together, each before those that it begins.
std::string Replacer::longestKeyAt(std::string_view text) const {
    std::string longest;
    for (auto entry = placeholders_.lower_bound(text.substr(0, 1));
         entry != placeholders_.end() && entry->first.front() == text.front(); ++entry) {
        if (text.starts_with(entry->first)) longest = entry->first;
    }
    return longest;
}

}  // namespace selvane::standin::business

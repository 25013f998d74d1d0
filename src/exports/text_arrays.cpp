/*
 * Converts cell contents, ready sums and text blocks to host values and back, for the types whose
 * form depends on what they hold.
 */
#include "exports/text_arrays.h"

namespace selvane::exports {

Value encode(const textmode::CellContent& content) {
    return content.number() ? Value(*content.number()) : Value(content.text());
}

// A number stays a number; other input is read as text, and a missing one as "".
void decode(const Input& input, textmode::CellContent& content) {
    content = input.is(Value::Kind::Number) ? textmode::CellContent(input.number()) : input.orElse("");
}

Value encode(const std::optional<double>& entry) {
    return entry ? Value(*entry) : Value("");
}

// Text of any spelling means no entry, not only "".
void decode(const Input& input, std::optional<double>& entry) {
    entry = input.is(Value::Kind::Text) ? std::nullopt : std::optional(input.number());
}

Value encode(const textmode::Block& block) {
    Value::Array texts{toValue(block.title)};
    texts.insert(texts.end(), block.lines.begin(), block.lines.end());
    return Value::arrayOf(std::move(texts));
}

// Element 1 is the title, so {title, a, b} gives the lines a and b. The block is replaced first,
// dropping its old lines.
void decode(const Input& input, textmode::Block& block) {
    block = {.title = input[1].as<std::optional<Text>>()};
    for (int position = 2; position <= input.size(); ++position) block.lines.push_back(input[position].text());
}

Value encode(const std::optional<textmode::Block>& block) {
    return block ? encode(*block) : nil;
}

void decode(const Input& input, std::optional<textmode::Block>& block) {
    block = input.isNil() ? std::nullopt : std::optional(decoded<textmode::Block>(input));
}

}  // namespace selvane::exports

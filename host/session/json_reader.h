#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace selvane::standin {

/// The keys of the host's JSON, of jobs and of tables alike, are names, and so case-blind: "NUMER" and "numer" are one
/// key, in an object as it is read and in a base that a job changes.
bool sameKey(std::string_view a, std::string_view b);

/// An object that gives one key a second time, perhaps in another case. The parser would keep the last value alone.
class KeyGivenTwice : public Error {
public:
    KeyGivenTwice(std::string place, std::string key, std::string first);

    /// Where the second one stands, as a `Node` names it: "mail.smtp.host".
    const std::string& place() const { return place_; }
    const std::string& key() const { return key_; }
    /// The key as the object gave it first.
    const std::string& first() const { return first_; }

private:
    std::string place_;
    std::string key_;
    std::string first_;
};

struct JsonRules {
    /// How many arrays and objects a value may lie within; no bound without it.
    std::optional<int> deepestNesting;
    /// Whether the keys are names, as `sameKey` compares them, or texts, which are one key only as they are written
    /// alike: the entries of a dictionary, where "Razem" and "RAZEM" have translations of their own.
    bool keysAreNames = true;
};

/// Throws KeyGivenTwice where an object gives a key again, Error for a value nested more deeply than `rules` let,
/// and nlohmann::json::exception for text that is no JSON. The time grows with the length of the text alone.
nlohmann::json readJson(std::string_view text, JsonRules rules = {});

/// Arrays whose elements are handed out one at a time as each ends, and left out of the value read, so that an array
/// of many rows takes the memory of one row rather than of all.
struct StreamedArrays {
    /// Of an array that begins `depth` arrays and objects deep (0 for the whole text), `key` the member of an object
    /// that it is, or null for an element of an array.
    std::function<bool(std::size_t depth, const std::string* key)> isStreamed;
    /// Each element, whole, in turn; it may take the value.
    std::function<void(nlohmann::json& element)> element;
};

/// As `readJson`, the elements of the arrays that `streamed` picks given to it rather than kept: those arrays are
/// left empty in the value returned.
nlohmann::json readJson(std::string_view text, const StreamedArrays& streamed, JsonRules rules = {});

/// A text too large to hold whole, a piece at a time: each call gives the bytes that follow the last piece, good until
/// the next call, and an empty piece at the end.
using TextPieces = std::function<std::string_view()>;

/// As `readJson` with `streamed`, of the text that `pieces` give.
nlohmann::json readJson(const TextPieces& pieces, const StreamedArrays& streamed, JsonRules rules = {});

/// The JSON of `file`, read as `readJson` reads it. Throws an Error that names the file as it is given, and for a key
/// given twice the line where it is given again too: "FILE: line 3: Faktura.Razem: the key is given twice".
nlohmann::json readJsonFile(const std::filesystem::path& file, JsonRules rules = {});

/// The member of `object` whose key is `key`, as a name; a new null member under `key` where it has none.
nlohmann::json& memberNamed(nlohmann::json& object, std::string_view key);

}  // namespace selvane::standin

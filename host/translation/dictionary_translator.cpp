/*
 * Translates texts through JSON dictionaries held by language, then by dictionary name, and gives
 * a text back unchanged where a level has no entry. `TXTSELECTLANGUAGE` keeps a choice that the
 * next `TXTBEGIN` uses up. `TXTBEGIN` loads a language on first use and puts it on a stack, whose
 * top serves `TXTTRANSLATE` until `TXTEND` removes it.
 */
#include "host/translation/dictionary_translator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "host/session/excerpt.h"
#include "host/session/json_reader.h"

namespace selvane::standin {
namespace {

// An exact entry wins. Otherwise "  Razem:" is looked up as "Razem", and the two blanks and the
// colon are put back around "Total". A text of only blanks and colons is returned as it is.
Text translate(const std::map<Text, Text>& dictionary, const Text& text) {
    if (const auto exact = dictionary.find(text); exact != dictionary.end()) return exact->second;
    const std::size_t last = text.bytes().find_last_not_of(" :");
    if (last == Text::npos) return text;
    const std::size_t first = text.bytes().find_first_not_of(' ');
    const auto bare = dictionary.find(text.mid(first, last + 1 - first));
    return bare == dictionary.end() ? text : text.left(first) + bare->second + text.mid(last + 1);
}

std::map<Text, std::map<Text, Text>> readDictionaries(const std::filesystem::path& file) {
    using Utf8Dictionaries = std::map<std::string, std::map<std::string, std::string>>;
    const nlohmann::json json = readJsonFile(file, {.keysAreNames = false});
    std::map<Text, std::map<Text, Text>> dictionaries;
    try {
        for (const auto& [name, entries] : json.get<Utf8Dictionaries>()) {
            auto& dictionary = dictionaries[Text::fromUtf8(name)];
            for (const auto& [polish, foreign] : entries) dictionary[Text::fromUtf8(polish)] = Text::fromUtf8(foreign);
        }
    } catch (const std::exception& failure) {
        throw Error(file.string() + ": " + failure.what());
    }
    return dictionaries;
}

}  // namespace

bool DictionaryTranslator::TXTSELECTLANGUAGE() {
    picked_ = nextAnswer(script_.languages, std::optional(Text()));
    return picked_.has_value();
}

void DictionaryTranslator::TXTBEGIN() {
    const std::optional<Text> picked = std::exchange(picked_, std::nullopt);
    Text language = (picked ? *picked : host_[DrukarkaJezykWydruku]).trimmed();
    if (language == "polski") language = {};
    // Loading comes before the push, so a language that fails to load leaves the stack as it was.
    if (!language.empty() && !languages_.contains(language)) load(language);
    // The empty language is pushed too, so that each `TXTEND` has its own entry to remove.
    begun_.push_back(language);
}

void DictionaryTranslator::TXTEND() {
    if (!begun_.empty()) begun_.pop_back();
}

Text DictionaryTranslator::TXTDOCUMENT(const Text& dictionary) {
    // The caller gets the former dictionary and can set it again afterwards.
    return std::exchange(dictionary_, dictionary);
}

Text DictionaryTranslator::TXTTRANSLATE(const Text& text) {
    const auto language = languages_.find(TXTLANGUAGE());
    if (language == languages_.end()) return text;
    const auto dictionary = language->second.find(dictionary_);
    return dictionary == language->second.end() ? text : translate(dictionary->second, text);
}

Text DictionaryTranslator::TXTLANGUAGE() {
    return begun_.empty() ? Text() : begun_.back();
}

std::vector<Text> DictionaryTranslator::TXTLANGUAGES() {
    std::vector<Text> names;
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder_, noFolder)) {
        if (file.path().extension() == ".json") names.push_back(Text::fromUtf8Lossy(file.path().stem().string()));
    }
    std::ranges::sort(names);
    return names;
}

// Only a name on offer becomes a path, so a language cannot lead out of the folder.
void DictionaryTranslator::load(const Text& language) {
    if (std::ranges::count(TXTLANGUAGES(), language) == 0) {
        throw Error("no dictionary for the language \"" + excerpt(language.utf8()) + '"');
    }
    // The file is read before the map gains an entry, so after a failure the language does not
    // count as loaded.
    languages_[language] = readDictionaries(folder_ / (language.utf8() + ".json"));
}

}  // namespace selvane::standin

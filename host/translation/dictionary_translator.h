#pragma once

#include <filesystem>
#include <map>

#include "host/session/script.h"
#include "platform/host.h"

namespace selvane::standin {

/// Translates from a folder with one file for each language: "angielski.json" holds {"Faktura": {"Razem": "Total"}}.
/// An entry also serves its text with blanks around it or a colon after it.
class DictionaryTranslator : public Translator {
public:
    DictionaryTranslator(Host& host, Script& script, std::filesystem::path folder)
        : host_(host), script_(script), folder_(std::move(folder)) {}

    bool TXTSELECTLANGUAGE() override;
    /// Throws Error for a language that is not on offer.
    void TXTBEGIN() override;
    void TXTEND() override;
    Text TXTDOCUMENT(const Text& dictionary) override;
    Text TXTTRANSLATE(const Text& text) override;
    Text TXTLANGUAGE() override;
    std::vector<Text> TXTLANGUAGES() override;

private:
    using Dictionary = std::map<Text, Text>;
    using Dictionaries = std::map<Text, Dictionary>;

    void load(const Text& language);

    Host& host_;
    Script& script_;
    std::filesystem::path folder_;
    std::map<Text, Dictionaries> languages_;
    std::optional<Text> picked_;
    std::vector<Text> begun_;  ///< The languages of the translations under way, the innermost last.
    Text dictionary_;
};

}  // namespace selvane::standin

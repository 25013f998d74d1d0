#pragma once

#include <utility>

#include "platform/host.h"

namespace selvane::test {

/// Shows what went through `TXTTRANSLATE`, and with which dictionary: "<NIP>", "<Liczby:minus>".
class MarkingTranslator : public Translator {
public:
    /// `host`, translating with this.
    Host in(const Host& host) { return {host, host, host, host, host, host, {*this}}; }

    bool TXTSELECTLANGUAGE() override { return true; }
    void TXTBEGIN() override {}
    void TXTEND() override {}
    Text TXTDOCUMENT(const Text& name) override { return std::exchange(dictionary, name); }
    Text TXTTRANSLATE(const Text& text) override {
        return "<" + (dictionary.empty() ? text : dictionary + ":" + text) + ">";
    }
    Text TXTLANGUAGE() override { return language; }
    std::vector<Text> TXTLANGUAGES() override { return {language}; }

    Text language = "angielski";
    Text dictionary;
};

}  // namespace selvane::test

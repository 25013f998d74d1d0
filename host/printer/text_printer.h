#pragma once

#include "host/printer/printer_library.h"

namespace selvane::standin::lumbrant {

/// The character printer. It gathers a job's lines, and hands them to the output when the job ends.
class TextPrinter : public CharacterPrinter {
public:
    TextPrinter(const Script& script, Output& output, PrinterLog& log) : script_(script), output_(output), log_(log) {}

    bool IGLOWASTART() override;
    void IGLOWALINIA(const Text& line) override;
    void IGLOWANASTEPNASTRONA() override;
    void IGLOWAKONIEC() override;
    void abandon() override { takeJob(); }

    std::vector<Text> IGLOWATEKST(const Text& text, int width, Align align) override;
    std::vector<Text> IGLOWATEKSTA(const std::vector<Text>& texts, int width) override;

private:
    TextPages& openJob();
    TextPages takeJob();

    const Script& script_;
    Output& output_;
    PrinterLog& log_;
    TextPages pages_;  // an open job has at least one page
};

}  // namespace selvane::standin::lumbrant

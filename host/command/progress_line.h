#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>

#include "host/session/script.h"

namespace selvane::standin {

/// The one line on a terminal that tells how far a long printout has got, "Rejestr sprzedaży VAT - Marzec 2026: page
/// 1,200 of 4,763". It first appears once the printout has run for a second, is rewritten in place, and is cleared at
/// the end and before anything else is written to the terminal through `others`.
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `columns`: the terminal's width, which the line must stay within to be rewritten in place.
    explicit ProgressLine(std::ostream& terminal, int columns = 80, Clock clock = std::chrono::steady_clock::now);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void show(const PageProgress& progress);
    void clear();
    /// The terminal for every other line.
    std::ostream& others() { return others_; }

private:
    /// Passes everything on to the terminal, the line cleared first.
    class ClearingBuffer : public std::streambuf {
    public:
        explicit ClearingBuffer(ProgressLine& line) : line_(line) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

    private:
        ProgressLine& line_;
    };

    static constexpr std::chrono::seconds delay{1};
    static constexpr std::chrono::milliseconds interval{100};

    std::ostream& terminal_;
    std::size_t columns_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point shownAt_;
    bool shown_ = false;
    ClearingBuffer buffer_{*this};
    std::ostream others_{&buffer_};
};

/// "Rejestr sprzedaży VAT - Marzec 2026: page 1,200 of 4,763", cut to `columns` characters.
std::string progressText(const PageProgress& progress, std::size_t columns);

}  // namespace selvane::standin

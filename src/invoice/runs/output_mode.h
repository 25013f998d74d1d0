#pragma once

namespace selvane {

/// Where a run of invoices goes: the host's `nTryb`.
enum class OutputMode { Printer = 1, TextPrinter = 2, Pdf = 4, Mail = 5, Fiscal = 6 };

constexpr bool isPdfOrMail(OutputMode mode) {
    return mode == OutputMode::Pdf || mode == OutputMode::Mail;
}

}  // namespace selvane

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lumbrant.h"

namespace selvane::standin {

/// What the user chooses in one printer dialog.
struct PrinterChoice {
    bool cancel = false;
    bool preview = false;  ///< Look at a preview pass first, then print from it.
    bool pdf = false;      ///< Choose the PDF file as the printer.
    int firstPageNumber = 1;
    Text pages;  ///< "1,3-5"; "" for all.
    bool evenPages = true;
    bool oddPages = true;
};

/// What the user does in one option window.
struct WindowAnswer {
    std::vector<std::pair<Text, Value>> fields;  ///< By label or caption.
    Text button;                                 ///< The caption of the button to press.
};

/// The absent user: the answers to everything that a printout may ask, each kind in the order of asking.
/// When a queue has run out the user accepts: prints everything, says yes, stays with Polish.
struct Script {
    std::deque<PrinterChoice> printerDialogs;
    std::deque<bool> questions;                 ///< `PYTANIE`, and the question about the simplified header.
    std::deque<std::optional<Text>> languages;  ///< Nothing cancels the choice.
    std::deque<WindowAnswer> windows;
    bool outputReady = true;  ///< False: PDF and mail output and the character printer refuse to start.
};

/// How far a pass has got: the `page`th sheet of this pass, of the `total` that the last counting pass found (0
/// while there was none). A counting pass writes nothing, but takes its time too.
struct PageProgress {
    Text run;
    int page = 0;
    int total = 0;
    bool counting = false;
};

/// The paper in the printer, and how the printer library is set up.
struct PrinterSetup {
    Size paper{2100, 2970};  ///< In portrait, in 0.1 mm.
    bool splitWidePages = false;
    std::optional<Orientation> orientation;  ///< Overrides the one that the printout prefers.
    Text dateFormat = "dd-mm-yyyy";          ///< Of `DTOCDRUK`.
    /// Told of every page that a pass begins; empty for no one.
    std::function<void(const PageProgress&)> onPage;
    /// Why the run may not mail: the run stops with it before it hands a document over for sending or prepares a
    /// message. Empty when it may.
    std::string mailRefused;
};

template <class T>
T nextAnswer(std::deque<T>& answers, T fallback = {}) {
    if (answers.empty()) return fallback;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace selvane::standin

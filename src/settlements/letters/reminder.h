#pragma once

#include "layout/grid.h"
#include "layout/ruled_list.h"
#include "settlements/letters/letters.h"
#include "settlements/letters/sender.h"

// The frame of the interest note and the payment demand: a letter around a table, printed or mailed.
namespace selvane::settlements {

/// Whether a row of the host's list is one of its totals.
inline bool isTotalLabel(const Text& document) {
    return document.trimmed() == "R A Z E M";
}

struct Wording {
    Text title;
    Text opening;
    Text closing;
    Text signatureCaption;
};

/// The user's templates, with the built-in texts in place of blank ones, and the amount in place of its placeholders.
Wording filledWording(const Wording& templates, const Text& account, const Text& amount);

struct Placeholder {
    Text key;
    Text value;
};

struct ReminderMail {
    /// The user's texts; a blank one is made of the wording.
    Text subject;
    Text body;
    Text amount;
    bool amountNamesCurrency = false;
    /// Beside the amount and the two parties.
    std::vector<Placeholder> placeholders;
};

struct Reminder {
    Text name;  ///< Of the print job and of the mailed file.
    Text shortName;
    Sender sender;
    Wording wording;
    /// The name over the line to sign on; without it the line has no room above it.
    std::optional<Text> signatory;
    ReminderMail mail;
};

/// A reminder's table, for one pass. It refers to its grid.
struct ReminderTable {
    const Grid& grid;
    bool captioned = false;  ///< Without captions, and so without rows, it is a bare rule.
    RowSource rows;
    double threshold = 0;
    std::function<bool(const Page&, const Row&)> accepts;
    /// Under the last row.
    Draw printTotal;
    double gapAfter = 0;
};

MailFailure issueReminder(Host& host, const Reminder& reminder, LetterOutput output,
                          const std::function<ReminderTable(const Canvas&)>& makeTable);

/// Draws the whole letter; a mailed one has no place to sign.
void printReminder(Page& page, const Reminder& reminder, const ReminderTable& table, LetterOutput output);

}  // namespace selvane::settlements

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::standin {

/// What a run has delivered.
struct Receipts {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> dispatched;
    int messagesSent = 0;
    /// "FA/5/03/2026: the reason" for each message that was not sent.
    std::vector<std::string> messagesNotSent;
    /// "FA/14/03/2026 may have been delivered: the reason" for each message that went whole, and that the server did
    /// not answer.
    std::vector<std::string> mayHaveBeenDelivered;
    /// "FA/9/03/2026" for each message sent whose document's mail state could not be marked so.
    std::vector<std::string> sentButNotMarked;
};

}  // namespace selvane::standin

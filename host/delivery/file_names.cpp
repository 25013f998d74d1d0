/*
 * Keeps file stems distinct by numbering repeats, comparing them lowercased together with their
 * extension.
 */
#include "host/delivery/file_names.h"

#include "host/delivery/safe_text.h"
#include "platform/numbers.h"

namespace selvane::standin {

std::string FileNames::claimStem(const Text& name, const Text& extension) {
    const Text stem = fileStem(name);
    int& number = lastNumber_[stem.lower() + extension];
    Text candidate;
    // A numbered name may itself be taken: after "A (2)" and "A", another "A" becomes "A (3)".
    do {
        ++number;
        candidate = number == 1 ? stem : stem + " (" + STRTRIM(number) + ")";
    } while (!taken_.insert(candidate.lower() + extension).second);
    return candidate.utf8();
}

}  // namespace selvane::standin

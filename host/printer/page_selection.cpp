#include "host/printer/page_selection.h"
#include "host/session/excerpt.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace selvane::standin::lumbrant {
namespace {

struct PageRange {
    int first = 0;
    int last = 0;
};

std::optional<int> bound(const Text& text, int whenOpen) {
    const std::string digits = text.trimmed().bytes();
    if (digits.empty()) return whenOpen;
    int page = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), page);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return page;
}

std::optional<PageRange> parseItem(const Text& item) {
    const std::vector<Text> bounds = item.split("-");
    if (item.blank() || bounds.size() > 2) return std::nullopt;
    const std::optional<int> first = bound(bounds.front(), 1);
    const std::optional<int> last = bound(bounds.back(), std::numeric_limits<int>::max());
    if (!first || !last || *first > *last) return std::nullopt;
    return PageRange{*first, *last};
}

/// Whether a range takes in a page, counted from 1, of the parity wanted when only odd or only even pages are.
bool selectsAPage(const PageRange& range, const PrinterChoice& choice) {
    const int first = std::max(range.first, 1);
    if (range.last < first) return false;
    return choice.evenPages == choice.oddPages || first < range.last || (first % 2 == 0) == choice.evenPages;
}

/// A list that selects no page ("0", ",,,", "2" of the odd pages) would print nothing without a word, as a malformed
/// one would.
void checkPageList(const PrinterChoice& choice) {
    if (choice.pages.blank()) return;
    bool selects = false;
    for (const Text& item : choice.pages.split(",")) {
        if (item.blank()) continue;
        const std::optional<PageRange> range = parseItem(item);
        if (!range) throw Error("\"" + excerpt(choice.pages.utf8()) + "\" is not a list of pages");
        selects = selects || selectsAPage(*range, choice);
    }
    if (!selects) throw Error("\"" + excerpt(choice.pages.utf8()) + "\" selects no page");
}

bool parityWanted(Host& host, int page) {
    const bool even = host[DrukarkaParzyste];
    const bool odd = host[DrukarkaNieparzyste];
    return even == odd || (page % 2 == 0 ? even : odd);
}

bool isSelected(Host& host, int page) {
    if (host[DrukarkaWszystkie]) return true;
    const std::vector<Text> items = host[DrukarkaStrony].split(",");
    return parityWanted(host, page) &&
           std::any_of(items.begin(), items.end(), [page](const Text& item) { return itemTakesPage(item, page); });
}

}  // namespace

bool itemTakesPage(const Text& item, int page) {
    const std::optional<PageRange> range = parseItem(item);
    return range && range->first <= page && page <= range->last;
}

void storePageSelection(Host& host, const PrinterChoice& choice) {
    checkPageList(choice);
    const bool all = choice.pages.blank() && choice.evenPages == choice.oddPages;
    host.set(DrukarkaWszystkie, all);
    // Odd or even pages are picked from those that the list takes in, so they need a list.
    host.set(DrukarkaStrony, all ? Text() : NVL(choice.pages, "1-"));
    host.set(DrukarkaParzyste, choice.evenPages);
    host.set(DrukarkaNieparzyste, choice.oddPages);
    host.set(DrukarkaPisz, true);
    host.set(DrukarkaPierwszaByla, false);
    host.set(DrukarkaOstatnia, 0);
}

void applyPageSelection(Host& host, int pageNumber) {
    // A number below the first page's comes from a printout that has started again at 1.
    const int first = host[DrukarkaPoczatkowa];
    const bool selected = isSelected(host, pageNumber < first ? pageNumber : pageNumber - first + 1);
    host.set(DrukarkaPisz, selected);
    if (!selected) return;
    host.set(DrukarkaPierwszaByla, true);
    host.set(DrukarkaOstatnia, pageNumber);
}

}  // namespace selvane::standin::lumbrant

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

void checkPageList(const Text& pages) {
    for (const Text& item : pages.split(",")) {
        if (!item.blank() && !parseItem(item)) throw Error("\"" + excerpt(pages.utf8()) + "\" is not a list of pages");
    }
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
    checkPageList(choice.pages);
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

// A library that exports what no boundary header declares, each in a way that the check of exports must catch.
#define VISIBLE __attribute__((visibility("default")))

VISIBLE int sheetsOf(int pages) {
    return pages;
}

extern "C" VISIBLE int pagesOf(int sheets) {
    return sheets;
}

namespace selvane::layout {
VISIBLE int columnWidth(int letters) {
    return letters;
}
}  // namespace selvane::layout

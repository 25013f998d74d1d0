// write_items cairo|direct DUMPS OUT.pdf: writes the items of a printout's page dumps again, and prints the seconds
// that the writing took, reading the dumps aside.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>

#include "page_items.h"

int main(int argc, char** argv) {
    using namespace selvane::bench;
    const std::string_view way = argc == 4 ? argv[1] : "";
    if (way != "cairo" && way != "direct") {
        std::fputs("usage: write_items cairo|direct DUMPS OUT.pdf\n", stderr);
        return 2;
    }
    try {
        const std::vector<ItemSheet> sheets = readDumps(argv[2]);
        const auto start = std::chrono::steady_clock::now();
        way == "cairo" ? writeWithCairo(sheets, argv[3]) : writeDirectly(sheets, argv[3]);
        std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_items: %s\n", error.what());
        return 1;
    }
}

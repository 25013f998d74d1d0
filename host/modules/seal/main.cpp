// selvane_seal MODULE: appends the seal to a module that the build has just linked. A module already sealed is
// left as it is.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "host/bytes/file_reads.h"
#include "host/modules/seal.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: selvane_seal MODULE\n";
        return 2;
    }
    std::string module;
    try {
        module = selvane::standin::WholeFile(argv[1]).bytes();
    } catch (const selvane::standin::UnreadableFile&) {
        // told below, as an empty file is
    }
    if (module.empty()) {
        std::cerr << "selvane_seal: cannot read " << argv[1] << "\n";
        return 1;
    }
    if (selvane::standin::isSealed(module)) return 0;
    const std::optional<std::string> seal = selvane::standin::sealFor(module);
    if (!seal) {
        std::cerr << "selvane_seal: " << argv[1] << " has no section headers to seal\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::app);
    out << *seal;
    out.close();
    if (!out) {
        std::cerr << "selvane_seal: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

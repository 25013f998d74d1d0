// selvane_seal MODULE: appends the seal to a module that the build has just linked. A module already sealed is
// left as it is.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "host/bytes/file_reads.h"
#include "host/modules/seal.h"

namespace {

/// Empty where the module cannot be read, as where it is empty.
std::string moduleAt(const char* path) {
    try {
        return std::string(selvane::standin::WholeFile(path).bytes());
    } catch (const selvane::standin::UnreadableFile&) {
        return {};
    }
}

bool append(const char* path, const std::string& seal) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << seal;
    out.close();
    return static_cast<bool>(out);
}

int seal(const char* path) {
    const std::string module = moduleAt(path);
    if (module.empty()) {
        std::cerr << "selvane_seal: cannot read " << path << "\n";
        return 1;
    }
    if (selvane::standin::isSealed(module)) return 0;
    const std::optional<std::string> seal = selvane::standin::sealFor(module);
    if (!seal) {
        std::cerr << "selvane_seal: " << path << " has no section headers to seal\n";
        return 1;
    }
    if (!append(path, *seal)) {
        std::cerr << "selvane_seal: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: selvane_seal MODULE\n";
        return 2;
    }
    return seal(argv[1]);
}

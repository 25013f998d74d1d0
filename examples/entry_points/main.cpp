// Lists the printouts that a host can call by name, the way `selvane list` does.
#include <iostream>

#include "exports/exports.h"

int main() {
    for (const selvane::EntryPoint& entry : selvane::entryPoints()) {
        std::cout << entry.name.str() << '\t' << selvane::describe(entry.kind) << '\t' << entry.description << '\n';
    }
}

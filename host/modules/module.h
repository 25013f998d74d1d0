#pragma once

#include <filesystem>
#include <string>

// A part of the host that needs a large library of its own (mail, the printer queue) is built as a module that is
// loaded when a run first asks for it, so that a run which only writes files never loads that library.
namespace selvane::standin {

/// The module `selvane_<name>.so` defines `selvane_module_<name>`, marked with this, which returns its table.
#define SELVANE_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

/// The table of the module `name`, loaded if it is not yet. It is looked for beside the running program, then in the
/// folder that the build put it in. Throws Error naming the file and the reason when it cannot be loaded.
/// A module stays loaded until the process ends: the libraries that it brings cannot all be unloaded safely.
const void* moduleTable(const std::string& name);

/// The table of the module `name` in `file`. A file that is not a whole shared object of this machine is refused
/// before it is loaded, with a line that tells to reinstall it.
const void* moduleTableIn(const std::filesystem::path& file, const std::string& name);

template <class Table>
const Table& module(const std::string& name) {
    return *static_cast<const Table*>(moduleTable(name));
}

}  // namespace selvane::standin

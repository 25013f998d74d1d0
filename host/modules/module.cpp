#include "host/modules/module.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/error.h"

namespace selvane::standin {
namespace {

std::filesystem::path programFolder() {
    std::error_code failure;
    return std::filesystem::read_symlink("/proc/self/exe", failure).parent_path();
}

/// Of a module that is found but cannot be used, dlerror says why: a library that it needs is missing, or the file
/// is of another build.
Error unusable(const std::filesystem::path& file) {
    const char* reason = dlerror();
    return Error("the module " + file.string() + " cannot be loaded: " + (reason != nullptr ? reason : "no reason"));
}

}  // namespace

const void* moduleTable(const std::string& name) {
    const std::string file = "selvane_" + name + ".so";
    const std::array<std::filesystem::path, 2> folders{programFolder(), SELVANE_MODULE_FOLDER};
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path path = folder / file;
        if (folder.empty() || !is_regular_file(path)) continue;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) throw unusable(path);
        using Entry = const void* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(library, ("selvane_module_" + name).c_str()));
        if (entry == nullptr) throw unusable(path);
        return entry();
    }
    throw Error("the module " + file + " is missing: it is neither in " + folders[0].string() + " nor in " +
                folders[1].string());
}

}  // namespace selvane::standin

#include "host/modules/module.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/auxv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "host/bytes/file_reads.h"
#include "host/modules/elf_file.h"
#include "host/modules/loadable.h"
#include "host/modules/seal.h"
#include "platform/error.h"

/// The ELF header of the program or library that this is linked into, which the linker places before its first
/// loaded section.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace selvane::standin {
namespace {

/// Where /proc is not mounted, the path that the program was started by serves, its links followed as /proc would.
std::filesystem::path programFolder() {
    std::error_code failure;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        if (started == nullptr) return {};
        program = std::filesystem::canonical(started, failure);
    }
    return program.parent_path();
}

/// Of a module that is found but cannot be used, dlerror says why: a library that it needs is missing, or the file
/// is of another build.
Error unusable(const std::filesystem::path& file) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the C library keeps the error of each thread apart.
    const char* reason = dlerror();
    return Error("the module " + file.string() + " cannot be loaded: " + (reason != nullptr ? reason : "no reason"));
}

/// The file's bytes, or nothing when it cannot be read.
std::optional<WholeFile> contentsOf(const std::filesystem::path& file) {
    try {
        return WholeFile(file);
    } catch (const UnreadableFile&) {
        return std::nullopt;
    }
}

/// The same class, byte order and machine as this build: a module of another build of the system would be refused
/// by dlopen anyway, but one of another machine says what is wrong.
bool ofThisMachine(const ElfW(Ehdr) & header) {
    const ElfW(Ehdr)& own = __ehdr_start;
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == own.e_ident[EI_CLASS] &&
           header.e_ident[EI_DATA] == own.e_ident[EI_DATA] && header.e_machine == own.e_machine &&
           header.e_type == ET_DYN;
}

bool segmentsLie(std::string_view bytes, const ElfW(Ehdr) & header) {
    const auto segments = elf::segmentsOf(bytes, header);
    return segments && std::ranges::all_of(*segments, [&](const ElfW(Phdr) & segment) {
               return bytesAt(bytes, segment.p_offset, segment.p_filesz) &&
                      (segment.p_type != PT_LOAD || segment.p_filesz <= segment.p_memsz);
           });
}

bool sectionsLie(std::string_view bytes, const ElfW(Ehdr) & header) {
    if (header.e_shoff == 0) return true;
    const auto sections = elf::sectionsOf(bytes, header);
    if (!sections) return false;
    return std::ranges::all_of(*sections, [&](const ElfW(Shdr) & section) {
        return section.sh_type == SHT_NOBITS || bytesAt(bytes, section.sh_offset, section.sh_size);
    });
}

/// Of a module without its seal: why its headers do not let it be loaded, or nothing.
std::optional<std::string> damageOfModule(std::string_view module) {
    const std::optional<ElfW(Ehdr)> header = elf::headerAt<ElfW(Ehdr)>(module, 0);
    if (!header || !ofThisMachine(*header)) return "it is not a shared object of this machine";
    if (header->e_ehsize != sizeof(ElfW(Ehdr))) return "its ELF header is of another size";
    if (!elf::segmentsOf(module, *header))
        return "its program headers lie beyond the end of the file, or are of another size";
    if (!segmentsLie(module, *header)) return "its program headers name bytes beyond the end of the file";
    if (!sectionsLie(module, *header)) return "its section headers name bytes beyond the end of the file";
    try {
        elf::checkLoadable(module, *header);
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

/// A file cut short would make dlopen map pages that are not there, and the process die of SIGBUS; one overwritten
/// would die in whatever code or table was hit. Its headers tell a file cut short or of another machine, and its
/// seal one overwritten. A module that has been stripped since the build, or has grown by a longer RUNPATH, no longer
/// ends in its seal and is checked by its headers and its dynamic entries alone; a seal that is there must be the
/// file's. Why it is damaged, or nothing when it is whole.
std::optional<std::string> damageOf(const std::filesystem::path& file) {
    const std::optional<WholeFile> contents = contentsOf(file);
    if (!contents) return "it cannot be read";
    std::string_view module = contents->bytes();
    if (hasSeal(module)) {
        if (!isSealed(module)) return "it does not match its seal";
        module.remove_suffix(sizeof(ModuleSeal));
    }
    return damageOfModule(module);
}

}  // namespace

const void* moduleTableIn(const std::filesystem::path& file, const std::string& name) {
    // The file is checked once: what is loaded stays loaded.
    static std::mutex guard;
    static std::map<std::filesystem::path, const void*> loaded;
    const std::scoped_lock lock(guard);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    if (const std::optional<std::string> damage = damageOf(file)) {
        throw Error("the module " + file.string() + " is damaged: " + *damage + "; reinstall");
    }
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) throw unusable(file);
    using Entry = const void* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(library, ("selvane_module_" + name).c_str()));
    if (entry == nullptr) throw unusable(file);
    return loaded[file] = entry();
}

const void* moduleTable(const std::string& name) {
    const std::string file = "selvane_" + name + ".so";
    const std::array<std::filesystem::path, 2> folders{programFolder(), SELVANE_MODULE_FOLDER};
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path path = folder / file;
        if (!folder.empty() && is_regular_file(path)) return moduleTableIn(path, name);
    }
    throw Error("the module " + file + " is missing: it is neither in " + folders[0].string() + " nor in " +
                folders[1].string());
}

}  // namespace selvane::standin

#include "host/modules/module.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "host/modules/seal.h"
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

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return std::nullopt;
    return bytes;
}

template <class Header>
std::optional<Header> headerAt(std::string_view bytes, std::uint64_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Header)) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data() + offset, sizeof(Header));
    return header;
}

bool lies(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    return offset <= bytes.size() && size <= bytes.size() - offset;
}

/// The same class, byte order and machine as the running program: a module of another build of the system would
/// be refused by dlopen anyway, but one of another machine says what is wrong.
bool ofThisMachine(const ElfW(Ehdr) & header) {
    static const std::optional<ElfW(Ehdr)> own = [] {
        std::ifstream program("/proc/self/exe", std::ios::binary);
        std::string start(sizeof(ElfW(Ehdr)), '\0');
        program.read(start.data(), std::ssize(start));
        return headerAt<ElfW(Ehdr)>(start, 0);
    }();
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && own &&
           header.e_ident[EI_CLASS] == own->e_ident[EI_CLASS] && header.e_ident[EI_DATA] == own->e_ident[EI_DATA] &&
           header.e_machine == own->e_machine && header.e_type == ET_DYN;
}

bool segmentsLie(std::string_view bytes, const ElfW(Ehdr) & header) {
    if (header.e_phentsize != sizeof(ElfW(Phdr)) ||
        !lies(bytes, header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)))) {
        return false;
    }
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = headerAt<ElfW(Phdr)>(bytes, header.e_phoff + i * sizeof(ElfW(Phdr)));
        if (!lies(bytes, segment->p_offset, segment->p_filesz)) return false;
        if (segment->p_type == PT_LOAD && segment->p_filesz > segment->p_memsz) return false;
    }
    return true;
}

bool sectionsLie(std::string_view bytes, const ElfW(Ehdr) & header) {
    if (header.e_shoff == 0) return true;
    if (header.e_shentsize != sizeof(ElfW(Shdr)) ||
        !lies(bytes, header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(ElfW(Shdr)))) {
        return false;
    }
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const auto section = headerAt<ElfW(Shdr)>(bytes, header.e_shoff + i * sizeof(ElfW(Shdr)));
        if (section->sh_type != SHT_NOBITS && !lies(bytes, section->sh_offset, section->sh_size)) return false;
    }
    return true;
}

/// A file cut short would make dlopen map pages that are not there, and the process die of SIGBUS; one overwritten
/// would die in whatever code or table was hit. Its headers tell a file cut short or of another machine, and its
/// seal one overwritten. A module that has been stripped since the build, as packaging does, has lost its seal and is
/// checked by its headers alone; a seal that is there must be the file's.
bool isWhole(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = contentsOf(file);
    if (!bytes) return false;
    std::string_view module = *bytes;
    if (hasSeal(module)) {
        if (!isSealed(module)) return false;
        module.remove_suffix(sizeof(ModuleSeal));
    }
    const std::optional<ElfW(Ehdr)> header = headerAt<ElfW(Ehdr)>(module, 0);
    return header && ofThisMachine(*header) && header->e_ehsize == sizeof(ElfW(Ehdr)) && segmentsLie(module, *header) &&
           sectionsLie(module, *header);
}

}  // namespace

const void* moduleTableIn(const std::filesystem::path& file, const std::string& name) {
    // The file is checked once: what is loaded stays loaded.
    static std::mutex guard;
    static std::map<std::filesystem::path, const void*> loaded;
    const std::scoped_lock lock(guard);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    if (!isWhole(file)) throw Error("the module " + file.string() + " is damaged; reinstall");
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

#include "host/modules/loadable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/modules/elf_file.h"
#include "platform/error.h"

namespace selvane::standin::elf {
namespace {

using Address = std::uint64_t;
using Word = std::uint32_t;

[[noreturn]] void damaged(const std::string& reason) {
    throw Error(reason);
}

/// The symbol and the kind that a relocation's info packs, as the class of this machine packs them.
constexpr Address symbolOf(Address info) {
    return sizeof(ElfW(Addr)) == 8 ? info >> 32U : info >> 8U;
}

constexpr Address kindOf(Address info) {
    return sizeof(ElfW(Addr)) == 8 ? info & 0xFFFFFFFFU : info & 0xFFU;
}

std::string hex(Address value) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string written;
    do {
        written.insert(written.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + written;
}

/// The segments that the loader reads besides those that it maps, each of which must lie within one that it maps.
std::optional<std::string> readSegmentName(ElfW(Word) type) {
    switch (type) {
        case PT_DYNAMIC: return "PT_DYNAMIC";
        case PT_PHDR: return "PT_PHDR";
        case PT_TLS: return "PT_TLS";
        case PT_NOTE: return "PT_NOTE";
        case PT_GNU_RELRO: return "PT_GNU_RELRO";
        case PT_GNU_EH_FRAME: return "PT_GNU_EH_FRAME";
        case PT_GNU_PROPERTY: return "PT_GNU_PROPERTY";
        default: return std::nullopt;
    }
}

/// The names of the dynamic entries that are looked at.
std::string tagName(ElfW(Sxword) tag) {
    static const std::map<ElfW(Sxword), std::string> names{
        {DT_NEEDED, "DT_NEEDED"},
        {DT_PLTRELSZ, "DT_PLTRELSZ"},
        {DT_PLTGOT, "DT_PLTGOT"},
        {DT_HASH, "DT_HASH"},
        {DT_STRTAB, "DT_STRTAB"},
        {DT_SYMTAB, "DT_SYMTAB"},
        {DT_RELA, "DT_RELA"},
        {DT_RELASZ, "DT_RELASZ"},
        {DT_RELAENT, "DT_RELAENT"},
        {DT_STRSZ, "DT_STRSZ"},
        {DT_SYMENT, "DT_SYMENT"},
        {DT_INIT, "DT_INIT"},
        {DT_FINI, "DT_FINI"},
        {DT_SONAME, "DT_SONAME"},
        {DT_RPATH, "DT_RPATH"},
        {DT_REL, "DT_REL"},
        {DT_RELSZ, "DT_RELSZ"},
        {DT_RELENT, "DT_RELENT"},
        {DT_PLTREL, "DT_PLTREL"},
        {DT_JMPREL, "DT_JMPREL"},
        {DT_INIT_ARRAY, "DT_INIT_ARRAY"},
        {DT_FINI_ARRAY, "DT_FINI_ARRAY"},
        {DT_INIT_ARRAYSZ, "DT_INIT_ARRAYSZ"},
        {DT_FINI_ARRAYSZ, "DT_FINI_ARRAYSZ"},
        {DT_RUNPATH, "DT_RUNPATH"},
        {DT_PREINIT_ARRAY, "DT_PREINIT_ARRAY"},
        {DT_PREINIT_ARRAYSZ, "DT_PREINIT_ARRAYSZ"},
        {DT_RELRSZ, "DT_RELRSZ"},
        {DT_RELR, "DT_RELR"},
        {DT_RELRENT, "DT_RELRENT"},
        {DT_GNU_HASH, "DT_GNU_HASH"},
        {DT_VERSYM, "DT_VERSYM"},
        {DT_VERDEF, "DT_VERDEF"},
        {DT_VERNEED, "DT_VERNEED"},
        {DT_AUXILIARY, "DT_AUXILIARY"},
        {DT_FILTER, "DT_FILTER"},
        {DT_AUDIT, "DT_AUDIT"},
        {DT_DEPAUDIT, "DT_DEPAUDIT"},
    };
    const auto found = names.find(tag);
    return found != names.end() ? found->second : "entry " + hex(static_cast<Address>(tag));
}

/// The segments that the loader maps, in the order of their addresses, and the bytes of the file that they take.
class Image {
public:
    Image(std::string_view file, const std::vector<ElfW(Phdr)>& segments) : file_(file) {
        std::ranges::copy_if(segments, std::back_inserter(loads_),
                             [](const ElfW(Phdr) & segment) { return segment.p_type == PT_LOAD; });
        if (loads_.empty()) damaged("it has no PT_LOAD segment");
        Address end = 0;
        for (const ElfW(Phdr) & load : loads_) {
            if (load.p_vaddr < end) damaged("its PT_LOAD segments overlap, or are not in the order of their addresses");
            if (load.p_memsz > ~Address{0} - load.p_vaddr) damaged("a PT_LOAD segment ends beyond the address space");
            if (!standin::bytesAt(file, load.p_offset, load.p_filesz) || load.p_filesz > load.p_memsz) {
                damaged("a PT_LOAD segment takes bytes beyond the end of the file");
            }
            end = load.p_vaddr + load.p_memsz;
        }
    }

    /// The mapped segment that holds the `size` bytes from `address`, or nullptr.
    const ElfW(Phdr) * holding(Address address, Address size) const {
        const auto after = std::ranges::upper_bound(loads_, address, {}, &ElfW(Phdr)::p_vaddr);
        if (after == loads_.begin()) return nullptr;
        const ElfW(Phdr)& load = *std::prev(after);
        const Address within = address - load.p_vaddr;
        return within <= load.p_memsz && size <= load.p_memsz - within ? &load : nullptr;
    }

    /// The bytes of the file that are mapped at `address` on to the end of their segment's part of the file; nothing
    /// where `address` is not mapped from the file.
    std::optional<std::string_view> bytesFrom(Address address) const {
        const ElfW(Phdr)* load = holding(address, 0);
        if (load == nullptr || address - load->p_vaddr > load->p_filesz) return std::nullopt;
        return file_.substr(load->p_offset + (address - load->p_vaddr), load->p_filesz - (address - load->p_vaddr));
    }

    std::optional<std::string_view> bytesAt(Address address, Address size) const {
        const std::optional<std::string_view> from = bytesFrom(address);
        if (!from || size > from->size()) return std::nullopt;
        return from->substr(0, size);
    }

    /// The `count` entries at `address`, as the file gives them.
    template <class Entry>
    std::optional<std::vector<Entry>> tableAt(Address address, Address count) const {
        const std::optional<std::string_view> from = bytesFrom(address);
        if (!from) return std::nullopt;
        return elf::tableAt<Entry>(*from, 0, count, sizeof(Entry));
    }

private:
    std::string_view file_;
    std::vector<ElfW(Phdr)> loads_;
};

void checkReadSegments(const Image& image, const std::vector<ElfW(Phdr)>& segments) {
    for (const ElfW(Phdr) & segment : segments) {
        const std::optional<std::string> name = readSegmentName(segment.p_type);
        if (!name) continue;
        const Address size = segment.p_type == PT_TLS ? segment.p_filesz : segment.p_memsz;
        if (image.holding(segment.p_vaddr, size) == nullptr) {
            damaged("its " + *name + " segment at " + hex(segment.p_vaddr) + " lies outside its PT_LOAD segments");
        }
    }
}

/// The dynamic entries up to the end mark: of each kind the last, as the loader takes them, and every one of those
/// that name strings.
class Dynamic {
public:
    Dynamic(const Image& image, const std::vector<ElfW(Phdr)>& segments) {
        const auto found = std::ranges::find(segments, static_cast<ElfW(Word)>(PT_DYNAMIC), &ElfW(Phdr)::p_type);
        if (found == segments.end()) damaged("it has no PT_DYNAMIC segment");
        const std::optional<std::string_view> bytes = image.bytesAt(found->p_vaddr, found->p_memsz);
        if (!bytes) damaged("its PT_DYNAMIC segment lies beyond what its PT_LOAD segments take from the file");
        for (std::size_t at = 0; at + sizeof(ElfW(Dyn)) <= bytes->size(); at += sizeof(ElfW(Dyn))) {
            const ElfW(Dyn) entry = *headerAt<ElfW(Dyn)>(*bytes, at);
            if (entry.d_tag == DT_NULL) return;
            last_[entry.d_tag] = entry.d_un.d_val;
            all_.push_back(entry);
        }
        damaged("its dynamic entries are not ended by DT_NULL within their segment");
    }

    std::optional<Address> operator[](ElfW(Sxword) tag) const {
        const auto found = last_.find(tag);
        return found != last_.end() ? std::optional(found->second) : std::nullopt;
    }

    Address required(ElfW(Sxword) tag) const {
        const std::optional<Address> value = (*this)[tag];
        if (!value) damaged("its dynamic entries have no " + tagName(tag));
        return *value;
    }

    const std::vector<ElfW(Dyn)>& all() const { return all_; }

private:
    std::map<ElfW(Sxword), Address> last_;
    std::vector<ElfW(Dyn)> all_;
};

std::string outside(ElfW(Sxword) tag, Address address) {
    return "its " + tagName(tag) + " at " + hex(address) + " lies outside what its PT_LOAD segments take from the file";
}

/// A table whose address and size two entries give.
std::string_view sizedTable(const Image& image, const Dynamic& dynamic, ElfW(Sxword) tag, ElfW(Sxword) sizeTag) {
    const Address address = dynamic.required(tag);
    const Address size = dynamic.required(sizeTag);
    const std::optional<std::string_view> bytes = image.bytesAt(address, size);
    if (!bytes)
        damaged(outside(tag, address) + " for the " + std::to_string(size) + " bytes of its " + tagName(sizeTag));
    return *bytes;
}

void checkEntrySize(const Dynamic& dynamic, ElfW(Sxword) tag, std::size_t size) {
    const std::optional<Address> named = dynamic[tag];
    if (named && *named != size) {
        damaged("its " + tagName(tag) + " names entries of " + std::to_string(*named) + " bytes, not " +
                std::to_string(size));
    }
}

/// The dynamic entries that name a string of the string table.
constexpr ElfW(Sxword) namingTags[] = {DT_NEEDED,    DT_SONAME, DT_RPATH, DT_RUNPATH,
                                       DT_AUXILIARY, DT_FILTER, DT_AUDIT, DT_DEPAUDIT};

/// The string table, which must end in a NUL, so that every string that starts within it ends within it.
class Strings {
public:
    Strings(const Image& image, const Dynamic& dynamic) : bytes_(sizedTable(image, dynamic, DT_STRTAB, DT_STRSZ)) {
        if (bytes_.empty() || bytes_.back() != '\0') damaged("its string table does not end in a NUL");
        for (const ElfW(Dyn) & entry : dynamic.all()) {
            if (std::ranges::find(namingTags, entry.d_tag) != std::end(namingTags))
                check(entry.d_un.d_val, "its " + tagName(entry.d_tag));
        }
    }

    void check(Address offset, const std::string& namer) const {
        if (offset >= bytes_.size()) {
            damaged(namer + " names the string at " + std::to_string(offset) + ", beyond its string table of " +
                    std::to_string(bytes_.size()) + " bytes");
        }
    }

private:
    std::string_view bytes_;
};

template <class Number>
Number numberAt(std::string_view bytes, std::size_t at) {
    Number number;
    std::memcpy(&number, bytes.data() + at, sizeof number);
    return number;
}

/// The number of symbols that the DT_HASH table at `address` holds, each bucket and chain within them.
Address symbolsInSysvHash(const Image& image, Address address) {
    const auto header = image.tableAt<Word>(address, 2);
    if (!header) damaged(outside(DT_HASH, address));
    const Address buckets = (*header)[0];
    const Address chains = (*header)[1];
    const auto table = image.tableAt<Word>(address, 2 + buckets + chains);
    if (!table) damaged(outside(DT_HASH, address) + " for its " + std::to_string(buckets + chains) + " entries");
    if (std::ranges::any_of(table->begin() + 2, table->end(), [&](Word symbol) { return symbol >= chains; })) {
        damaged("its DT_HASH table names a symbol beyond the " + std::to_string(chains) + " that it holds");
    }
    return chains;
}

/// The highest symbol that a bucket of a DT_GNU_HASH table starts a chain at, none of them among the first that it
/// does not hash.
Address lastChainStart(const std::vector<Word>& buckets, Address first) {
    Address last = 0;
    for (const Word symbol : buckets) {
        if (symbol != 0 && symbol < first) {
            damaged("its DT_GNU_HASH table starts a chain at symbol " + std::to_string(symbol) + ", among the first " +
                    std::to_string(first) + " that it does not hash");
        }
        last = std::max<Address>(last, symbol);
    }
    return last;
}

/// One past the symbol that ends the chain starting at `start`, whose end mark must lie within its segment.
Address chainEnd(const Image& image, Address chainsAt, Address first, Address start) {
    const std::optional<std::string_view> chains = image.bytesFrom(chainsAt);
    for (Address at = (start - first) * sizeof(Word);; at += sizeof(Word)) {
        if (!chains || at + sizeof(Word) > chains->size()) {
            damaged("its DT_GNU_HASH table has a chain that is not ended within its PT_LOAD segment");
        }
        if ((numberAt<Word>(*chains, at) & 1U) != 0) return first + at / sizeof(Word) + 1;
    }
}

constexpr bool isPowerOfTwo(Address number) {
    return number != 0 && (number & (number - 1)) == 0;
}

/// The number of symbols that the DT_GNU_HASH table at `address` reaches, followed as the loader follows it.
Address symbolsInGnuHash(const Image& image, Address address) {
    const auto header = image.tableAt<Word>(address, 4);
    if (!header) damaged(outside(DT_GNU_HASH, address));
    const Address buckets = (*header)[0];
    const Address first = (*header)[1];
    const Address filterWords = (*header)[2];
    if (!isPowerOfTwo(filterWords)) {
        damaged("its DT_GNU_HASH table has a filter of " + std::to_string(filterWords) +
                " words, which is not a power of two");
    }
    const Address bucketsAt = address + 16 + filterWords * sizeof(ElfW(Addr));
    const auto bucketTable = image.tableAt<Word>(bucketsAt, buckets);
    if (!image.bytesAt(address, bucketsAt - address) || !bucketTable) {
        damaged(outside(DT_GNU_HASH, address) + " for its " + std::to_string(buckets) + " buckets");
    }
    // The chain of the last bucket ends at the last symbol hashed; every other chain ends at or before it.
    const Address last = lastChainStart(*bucketTable, first);
    return last == 0 ? first : chainEnd(image, bucketsAt + buckets * sizeof(Word), first, last);
}

/// The number of symbols that the hash tables reach, each bucket and chain checked as the loader follows them.
Address symbolsHashed(const Image& image, const Dynamic& dynamic) {
    const std::optional<Address> gnu = dynamic[DT_GNU_HASH];
    const std::optional<Address> sysv = dynamic[DT_HASH];
    if (!gnu && !sysv) damaged("its dynamic entries have neither DT_GNU_HASH nor DT_HASH");
    const Address symbols = sysv ? symbolsInSysvHash(image, *sysv) : 0;
    return gnu ? std::max(symbols, symbolsInGnuHash(image, *gnu)) : symbols;
}

/// The symbol table as far as the hash tables reach. Relocations may name symbols beyond, which are not looked up.
struct Symbols {
    Address address = 0;
    Address count = 0;
    std::optional<Address> versions;
    Address highestVersion = 0;
};

/// A symbol whose value is an address within the module.
bool isPlaced(const ElfW(Sym) & symbol) {
    return symbol.st_shndx != SHN_UNDEF && symbol.st_shndx != SHN_ABS && symbol.st_shndx != SHN_COMMON &&
           (symbol.st_info & 0xFU) != STT_TLS;
}

Symbols checkSymbols(const Image& image, const Dynamic& dynamic, const Strings& strings) {
    checkEntrySize(dynamic, DT_SYMENT, sizeof(ElfW(Sym)));
    const Address address = dynamic.required(DT_SYMTAB);
    Symbols symbols{.address = address, .count = symbolsHashed(image, dynamic), .versions = dynamic[DT_VERSYM]};
    const auto table = image.tableAt<ElfW(Sym)>(address, symbols.count);
    if (!table) damaged(outside(DT_SYMTAB, address) + " for its " + std::to_string(symbols.count) + " symbols");
    for (const ElfW(Sym) & symbol : *table) {
        strings.check(symbol.st_name, "a symbol of its DT_SYMTAB");
        if (isPlaced(symbol) && image.holding(symbol.st_value, 0) == nullptr) {
            damaged("a symbol of its DT_SYMTAB lies at " + hex(symbol.st_value) + ", outside its PT_LOAD segments");
        }
    }
    return symbols;
}

/// Follows a list of version entries as the loader does, to the one whose link to the next is zero, each within
/// its segment; gives `visit` each entry's bytes.
template <class Entry, class Visit>
void followVersions(const Image& image, ElfW(Sxword) tag, Address address, Word Entry::*next, const Visit& visit) {
    for (;;) {
        const std::optional<std::string_view> bytes = image.bytesAt(address, sizeof(Entry));
        if (!bytes) damaged(outside(tag, address));
        const auto entry = numberAt<Entry>(*bytes, 0);
        visit(entry, address);
        if (entry.*next == 0) return;
        address += entry.*next;
    }
}

void checkVersion(const Symbols& symbols, ElfW(Half) version) {
    if ((version & 0x7FFFU) > symbols.highestVersion) {
        damaged("its DT_VERSYM names version " + std::to_string(version & 0x7FFFU) +
                ", which its version tables do not define");
    }
}

/// The highest version that DT_VERDEF defines, the name of each definition within the string table.
Address highestDefined(const Image& image, const Strings& strings, Address definitions) {
    Address highest = 0;
    followVersions<ElfW(Verdef)>(image, DT_VERDEF, definitions, &ElfW(Verdef)::vd_next,
                                 [&](const ElfW(Verdef) & definition, Address at) {
                                     highest = std::max<Address>(highest, definition.vd_ndx & 0x7FFFU);
                                     if (definition.vd_cnt == 0) return;
                                     const auto name = image.bytesAt(at + definition.vd_aux, sizeof(ElfW(Verdaux)));
                                     if (!name) damaged(outside(DT_VERDEF, at + definition.vd_aux));
                                     strings.check(numberAt<ElfW(Verdaux)>(*name, 0).vda_name, "its DT_VERDEF");
                                 });
    return highest;
}

/// The highest version that DT_VERNEED asks of the libraries that it names, each name within the string table.
Address highestNeeded(const Image& image, const Strings& strings, Address needed) {
    Address highest = 0;
    followVersions<ElfW(Verneed)>(
        image, DT_VERNEED, needed, &ElfW(Verneed)::vn_next, [&](const ElfW(Verneed) & library, Address at) {
            strings.check(library.vn_file, "its DT_VERNEED");
            if (library.vn_cnt == 0) return;
            followVersions<ElfW(Vernaux)>(image, DT_VERNEED, at + library.vn_aux, &ElfW(Vernaux)::vna_next,
                                          [&](const ElfW(Vernaux) & version, Address) {
                                              strings.check(version.vna_name, "its DT_VERNEED");
                                              highest = std::max<Address>(highest, version.vna_other & 0x7FFFU);
                                          });
        });
    return highest;
}

/// The highest version that the version tables define.
Address highestVersion(const Image& image, const Dynamic& dynamic, const Strings& strings) {
    const std::optional<Address> definitions = dynamic[DT_VERDEF];
    const std::optional<Address> needed = dynamic[DT_VERNEED];
    const Address defined = definitions ? highestDefined(image, strings, *definitions) : 0;
    return std::max(defined, needed ? highestNeeded(image, strings, *needed) : 0);
}

/// The version of each symbol within the versions that the version tables define.
void checkVersions(const Image& image, const Dynamic& dynamic, const Strings& strings, Symbols& symbols) {
    symbols.highestVersion = highestVersion(image, dynamic, strings);
    if (const std::optional<Address> versions = symbols.versions) {
        const auto table = image.tableAt<ElfW(Half)>(*versions, symbols.count);
        if (!table) damaged(outside(DT_VERSYM, *versions) + " for its " + std::to_string(symbols.count) + " symbols");
        for (const ElfW(Half) version : *table) checkVersion(symbols, version);
    }
}

/// A symbol that a relocation names beyond those that the hash tables reach: its entry, its name and its version as
/// the loader reads them.
void checkNamedSymbol(const Image& image, const Strings& strings, const Symbols& symbols, Address index,
                      ElfW(Sxword) tag) {
    if (index < symbols.count) return;
    const auto entry = image.bytesAt(symbols.address + index * sizeof(ElfW(Sym)), sizeof(ElfW(Sym)));
    if (!entry) {
        damaged("its " + tagName(tag) + " names symbol " + std::to_string(index) +
                ", beyond what its PT_LOAD segments take of its DT_SYMTAB from the file");
    }
    strings.check(numberAt<ElfW(Sym)>(*entry, 0).st_name, "a symbol of its DT_SYMTAB");
    if (!symbols.versions) return;
    const auto version = image.bytesAt(*symbols.versions + index * sizeof(ElfW(Half)), sizeof(ElfW(Half)));
    if (!version) damaged(outside(DT_VERSYM, *symbols.versions) + " for symbol " + std::to_string(index));
    checkVersion(symbols, numberAt<ElfW(Half)>(*version, 0));
}

/// The kind of relocation that adds the address that the module is loaded at to a value, on this machine; nothing
/// where it is not known here, and what the start and end arrays call is then not looked at.
constexpr std::optional<Address> relativeKind() {
#if defined(__x86_64__)
    return R_X86_64_RELATIVE;
#elif defined(__aarch64__)
    return R_AARCH64_RELATIVE;
#elif defined(__i386__)
    return R_386_RELATIVE;
#else
    return std::nullopt;
#endif
}

/// Where relocations may write: a writable segment, or any where the module says that it relocates its code. Of the
/// start and end arrays, whose entries the loader calls, it keeps what each relocation sets there: an address within
/// the module, or what a symbol's address makes of it, which is not known before loading.
class Relocated {
public:
    Relocated(const Image& image, const Dynamic& dynamic)
        : image_(image), anywhere_(dynamic[DT_TEXTREL] || (dynamic[DT_FLAGS].value_or(0) & DF_TEXTREL) != 0) {
        if (!relativeKind()) return;
        for (const auto& [tag, sizeTag] : {std::pair{DT_INIT_ARRAY, DT_INIT_ARRAYSZ},
                                           {DT_FINI_ARRAY, DT_FINI_ARRAYSZ},
                                           {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ}}) {
            if (dynamic[tag])
                arrays_.push_back({tag, *dynamic[tag], std::vector<Call>(*dynamic[sizeTag] / sizeof(ElfW(Addr)))});
        }
    }

    /// A relocation of the word at `address`, which sets it to `relative` plus the module's address where that is
    /// known.
    void relocate(Address address, ElfW(Sxword) tag, std::optional<Address> relative) {
        const ElfW(Phdr)* load = image_.holding(address, sizeof(ElfW(Addr)));
        if (load == nullptr || (!anywhere_ && (load->p_flags & PF_W) == 0)) {
            damaged("its " + tagName(tag) + " relocates " + hex(address) + ", outside its writable PT_LOAD segments");
        }
        for (Array& array : arrays_) {
            const Address within = address - array.address;
            if (address < array.address || within % sizeof(ElfW(Addr)) != 0 ||
                within / sizeof(ElfW(Addr)) >= array.calls.size()) {
                continue;
            }
            Call& call = array.calls[within / sizeof(ElfW(Addr))];
            call = relative ? Call{.set = true, .known = true, .address = *relative} : Call{.set = true};
        }
    }

    /// The word that a relocation adds the module's address to, as the file gives it.
    Address wordAt(Address address) const {
        const std::optional<std::string_view> word = image_.bytesAt(address, sizeof(ElfW(Addr)));
        ElfW(Addr) value = 0;
        if (word) std::memcpy(&value, word->data(), sizeof value);
        return value;
    }

    /// Each entry of the start and end arrays set by a relocation, to code of the module where the address is known.
    void checkCalls() const {
        for (const Array& array : arrays_) {
            for (std::size_t i = 0; i < array.calls.size(); ++i) check(array, i);
        }
    }

private:
    struct Call {
        bool set = false;
        bool known = false;
        Address address = 0;
    };
    struct Array {
        ElfW(Sxword) tag;
        Address address;
        std::vector<Call> calls;
    };

    void check(const Array& array, std::size_t i) const {
        const Call& call = array.calls[i];
        const Address entry = array.address + i * sizeof(ElfW(Addr));
        if (!call.set)
            damaged("its " + tagName(array.tag) + " has an entry at " + hex(entry) + " that no relocation sets");
        const ElfW(Phdr)* load = call.known ? image_.holding(call.address, 1) : nullptr;
        if (call.known && (load == nullptr || (load->p_flags & PF_X) == 0)) {
            damaged("its " + tagName(array.tag) + " calls " + hex(call.address) +
                    ", outside its executable PT_LOAD segments");
        }
    }

    const Image& image_;
    bool anywhere_;
    std::vector<Array> arrays_;
};

/// What a relative relocation adds the module's address to: the addend that it carries, or else the word that it
/// sets; nothing for a relocation of another kind.
template <class Relocation>
std::optional<Address> relativeValue(const Relocation& relocation, const Relocated& relocated) {
    if (kindOf(relocation.r_info) != relativeKind()) return std::nullopt;
    if constexpr (requires { relocation.r_addend; }) {
        return relocation.r_addend;
    } else {
        return relocated.wordAt(relocation.r_offset);
    }
}

template <class Relocation>
void checkRelocations(const Image& image, const Dynamic& dynamic, const Strings& strings, Relocated& relocated,
                      const Symbols& symbols, ElfW(Sxword) tag, ElfW(Sxword) sizeTag) {
    if (!dynamic[tag]) return;
    const std::string_view bytes = sizedTable(image, dynamic, tag, sizeTag);
    if (bytes.size() % sizeof(Relocation) != 0) {
        damaged("its " + tagName(sizeTag) + " of " + std::to_string(bytes.size()) + " bytes is not a whole number of " +
                std::to_string(sizeof(Relocation)) + "-byte entries");
    }
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(Relocation)) {
        const auto relocation = numberAt<Relocation>(bytes, at);
        if (kindOf(relocation.r_info) == 0) continue;  // none, which the loader passes over
        const std::optional<Address> relative = relativeValue(relocation, relocated);
        relocated.relocate(relocation.r_offset, tag, relative);
        checkNamedSymbol(image, strings, symbols, symbolOf(relocation.r_info), tag);
    }
}

/// The words from `next` that a bitmap entry of DT_RELR marks, each relocated; `next` then moves past them.
void relocateMarked(Relocated& relocated, ElfW(Relr) bitmap, Address& next) {
    constexpr unsigned bits = 8 * sizeof(ElfW(Relr));
    for (unsigned bit = 1; bit < bits; ++bit) {
        const Address address = next + (bit - 1) * sizeof(ElfW(Addr));
        if ((bitmap >> bit & 1U) != 0) relocated.relocate(address, DT_RELR, relocated.wordAt(address));
    }
    next += (bits - 1) * sizeof(ElfW(Addr));
}

/// Relative relocations packed as addresses, each followed by bitmaps of the words after it.
void checkPackedRelocations(const Image& image, const Dynamic& dynamic, Relocated& relocated) {
    if (!dynamic[DT_RELR]) return;
    checkEntrySize(dynamic, DT_RELRENT, sizeof(ElfW(Relr)));
    const std::string_view bytes = sizedTable(image, dynamic, DT_RELR, DT_RELRSZ);
    std::optional<Address> next;
    for (std::size_t at = 0; at + sizeof(ElfW(Relr)) <= bytes.size(); at += sizeof(ElfW(Relr))) {
        const auto entry = numberAt<ElfW(Relr)>(bytes, at);
        if ((entry & 1U) != 0) {
            if (!next) damaged("its DT_RELR starts with a bitmap, of no address");
            relocateMarked(relocated, entry, *next);
            continue;
        }
        relocated.relocate(entry, DT_RELR, relocated.wordAt(entry));
        next = entry + sizeof(ElfW(Addr));
    }
}

/// The code that DT_INIT and DT_FINI name, within an executable segment.
void checkStartAndEnd(const Image& image, const Dynamic& dynamic) {
    for (const ElfW(Sxword) tag : {DT_INIT, DT_FINI}) {
        const std::optional<Address> address = dynamic[tag];
        if (!address) continue;
        const ElfW(Phdr)* load = image.holding(*address, 1);
        if (load == nullptr || (load->p_flags & PF_X) == 0) {
            damaged("its " + tagName(tag) + " at " + hex(*address) + " lies outside its executable PT_LOAD segments");
        }
    }
}

/// The start and end arrays, whole words within what the segments take from the file.
void checkCallArrays(const Image& image, const Dynamic& dynamic) {
    for (const auto& [tag, sizeTag] : {std::pair{DT_INIT_ARRAY, DT_INIT_ARRAYSZ},
                                       {DT_FINI_ARRAY, DT_FINI_ARRAYSZ},
                                       {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ}}) {
        if (!dynamic[tag]) continue;
        const Address address = *dynamic[tag];
        const Address size = dynamic.required(sizeTag);
        // Each entry is a word of the file that a relocation sets: one in the zeroed memory beyond it is set by none.
        if (size % sizeof(ElfW(Addr)) != 0 || !image.bytesAt(address, size)) {
            damaged("its " + tagName(tag) + " at " + hex(address) + " of " + std::to_string(size) +
                    " bytes lies outside what its PT_LOAD segments take from the file");
        }
    }
}

void checkCode(const Image& image, const Dynamic& dynamic) {
    checkStartAndEnd(image, dynamic);
    checkCallArrays(image, dynamic);
    if (const std::optional<Address> table = dynamic[DT_PLTGOT];
        table && image.holding(*table, 3 * sizeof(ElfW(Addr))) == nullptr) {
        damaged("its DT_PLTGOT at " + hex(*table) + " lies outside its PT_LOAD segments");
    }
}

/// The relocations of the procedure linkage table, of the kind that DT_PLTREL names.
void checkPltRelocations(const Image& image, const Dynamic& dynamic, const Strings& strings, Relocated& relocated,
                         const Symbols& symbols) {
    if (!dynamic[DT_JMPREL]) return;
    const Address kind = dynamic.required(DT_PLTREL);
    if (kind == DT_RELA) {
        checkRelocations<ElfW(Rela)>(image, dynamic, strings, relocated, symbols, DT_JMPREL, DT_PLTRELSZ);
    } else if (kind == DT_REL) {
        checkRelocations<ElfW(Rel)>(image, dynamic, strings, relocated, symbols, DT_JMPREL, DT_PLTRELSZ);
    } else {
        damaged("its DT_PLTREL names relocations of kind " + std::to_string(kind) + ", neither DT_RELA nor DT_REL");
    }
}

/// Every relocation, each where it may write, and then the start and end arrays that they set.
void checkAllRelocations(const Image& image, const Dynamic& dynamic, const Strings& strings, const Symbols& symbols) {
    checkEntrySize(dynamic, DT_RELAENT, sizeof(ElfW(Rela)));
    checkEntrySize(dynamic, DT_RELENT, sizeof(ElfW(Rel)));
    checkCode(image, dynamic);
    Relocated relocated(image, dynamic);
    checkRelocations<ElfW(Rela)>(image, dynamic, strings, relocated, symbols, DT_RELA, DT_RELASZ);
    checkRelocations<ElfW(Rel)>(image, dynamic, strings, relocated, symbols, DT_REL, DT_RELSZ);
    checkPltRelocations(image, dynamic, strings, relocated, symbols);
    checkPackedRelocations(image, dynamic, relocated);
    relocated.checkCalls();
}

}  // namespace

void checkLoadable(std::string_view module, const ElfW(Ehdr) & header) {
    const std::optional<std::vector<ElfW(Phdr)>> segments = segmentsOf(module, header);
    if (!segments) damaged("its program headers lie beyond the end of the file");
    const Image image(module, *segments);
    checkReadSegments(image, *segments);
    const Dynamic dynamic(image, *segments);
    const Strings strings(image, dynamic);
    Symbols symbols = checkSymbols(image, dynamic, strings);
    checkVersions(image, dynamic, strings, symbols);
    checkAllRelocations(image, dynamic, strings, symbols);
}

}  // namespace selvane::standin::elf

/*
 * Checks that modules are found, that damaged ones are refused before they are loaded, and that
 * the error names the damage. Helpers take a module's bytes as a string, find a section, segment,
 * dynamic entry, relocation or loaded address in them, and return a changed copy. The tests write
 * such copies to a temporary folder for moduleTableIn(), or give the bytes straight to
 * checkLoadable(), and compare the message of the Error. The built modules are expected in the
 * folder of SELVANE_COMMAND, and some tests run tools such as strip, patchelf, cmake and unshare.
 */
#include "host/modules/module.h"

#include <elf.h>
#include <gmock/gmock.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <tuple>

#include "host/mail/mail_module.h"
#include "host/modules/elf_file.h"
#include "host/modules/loadable.h"
#include "host/modules/seal.h"
#include "host/output/cups_queue.h"
#include "platform/error.h"
#include "support/paths.h"
#include "support/process.h"

namespace selvane::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Modules, AreFoundWhereTheBuildPutThem) {
    EXPECT_NE(standin::module<standin::MailModule>("mail").composeMime, nullptr);
    EXPECT_NE(standin::module<standin::PrintQueueModule>("cups").spool, nullptr);
}

TEST(Modules, AMissingOneIsNamedWithTheFoldersLookedIn) {
    // The name "fax" has to come back as the file name "selvane_fax.so", together with a folder
    // that was searched.
    EXPECT_THAT([] { standin::moduleTable("fax"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("selvane_fax.so"), HasSubstr("/tests"))));
}

/// A table of headers is read only where it lies whole: a damaged file names offsets and counts that may point
/// anywhere, or wrap around.
TEST(ElfFile, ReadsATableOfHeadersOnlyWhereItLiesWhole) {
    const std::string bytes(100, '\x01');
    using Entry = ElfW(Dyn);
    // An entry of a 64-bit module has 16 bytes, so one at 84 ends exactly at 100, the size of the
    // file. Six of them from 4 end there too, 4 + 6 * 16 = 100, although 4 is not a multiple of
    // the entry's alignment.
    EXPECT_THAT(standin::elf::tableAt<Entry>(bytes, 84, 1, sizeof(Entry)), testing::Optional(testing::SizeIs(1)));
    EXPECT_THAT(standin::elf::tableAt<Entry>(bytes, 4, 6, sizeof(Entry)), testing::Optional(testing::SizeIs(6)));
    // The last two would pass a check that adds or multiplies without care for overflow. The
    // offset is 2^64 - 8, and 16 more wraps to 8; 2^60 entries of 16 bytes make 2^64, which wraps
    // to 0. Both results would seem to lie within the 100 bytes.
    const std::vector<std::tuple<const char*, std::uint64_t, std::uint64_t, std::uint64_t>> refused{
        {"one byte past the end", 85, 1, sizeof(Entry)},
        {"of another entry size", 0, 1, sizeof(Entry) / 2},
        {"an offset that wraps", ~std::uint64_t{0} - 7, 1, sizeof(Entry)},
        {"a count whose size wraps", 0, std::uint64_t{1} << 60, sizeof(Entry)},
    };
    for (const auto& [what, offset, count, size] : refused) {
        EXPECT_EQ(standin::elf::tableAt<Entry>(bytes, offset, count, size), std::nullopt) << what;
    }
}

/// Where the section `name` of a module lies in its file.
std::pair<std::size_t, std::size_t> sectionOf(const std::string& module, std::string_view name) {
    ElfW(Ehdr) header;
    // Copied out instead of read through a cast pointer, since nothing promises that the bytes of
    // a string are aligned for the header. The other helpers do the same with their entries.
    std::memcpy(&header, module.data(), sizeof header);
    const auto section = [&](std::size_t index) {
        ElfW(Shdr) section;
        std::memcpy(&section, module.data() + header.e_shoff + index * sizeof section, sizeof section);
        return section;
    };
    // Section names are offsets into a string table that is a section itself, the one whose index
    // is e_shstrndx.
    const ElfW(Shdr) names = section(header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        // The name in the file ends at its NUL, so the comparison takes whole names and not
        // beginnings of longer ones.
        if (module.c_str() + names.sh_offset + section(i).sh_name == name)
            return {section(i).sh_offset, section(i).sh_size};
    }
    // Throws instead of returning an empty range, with which a test would damage nothing and not
    // notice.
    throw std::runtime_error("no section " + std::string(name));
}

/// `module` with the value of its dynamic entry `tag` changed by `by`.
std::string withDynamicMoved(const std::string& module, ElfW(Sxword) tag, ElfW(Xword) by) {
    const auto [dynamic, size] = sectionOf(module, ".dynamic");
    std::string changed = module;
    // The table is walked by the size of its section, not up to DT_NULL, and the condition keeps
    // an incomplete last entry from being read.
    for (std::size_t at = dynamic; at + sizeof(ElfW(Dyn)) <= dynamic + size; at += sizeof(ElfW(Dyn))) {
        ElfW(Dyn) entry;
        std::memcpy(&entry, module.data() + at, sizeof entry);
        if (entry.d_tag != tag) continue;
        // The sum is unsigned and may wrap, which callers use: -1 as `by` takes one off the value.
        // Only the first entry with the tag is changed, which matters for DT_NEEDED, of which
        // there may be several.
        entry.d_un.d_val += by;
        std::memcpy(changed.data() + at, &entry, sizeof entry);
        return changed;
    }
    throw std::runtime_error("no dynamic entry " + std::to_string(tag));
}

/// The value of the first dynamic entry `tag` of `module`.
ElfW(Xword) dynamicValue(const std::string& module, ElfW(Sxword) tag) {
    const auto [dynamic, size] = sectionOf(module, ".dynamic");
    for (std::size_t at = dynamic; at + sizeof(ElfW(Dyn)) <= dynamic + size; at += sizeof(ElfW(Dyn))) {
        ElfW(Dyn) entry;
        std::memcpy(&entry, module.data() + at, sizeof entry);
        // Addresses are read through d_val as well: it shares its union, and its width, with
        // d_ptr.
        if (entry.d_tag == tag) return entry.d_un.d_val;
    }
    throw std::runtime_error("no dynamic entry " + std::to_string(tag));
}

/// `module` with each of its dynamic entries `from`, the end mark too, made one of `to`.
std::string withDynamicRetagged(const std::string& module, ElfW(Sxword) from, ElfW(Sxword) to) {
    const auto [dynamic, size] = sectionOf(module, ".dynamic");
    std::string changed = module;
    for (std::size_t at = dynamic; at + sizeof(ElfW(Dyn)) <= dynamic + size; at += sizeof(ElfW(Dyn))) {
        ElfW(Dyn) entry;
        std::memcpy(&entry, module.data() + at, sizeof entry);
        // Goes on to the end of the table, unlike withDynamicMoved(): a table may be padded with
        // several DT_NULL entries, and a single one left would still end it. Nothing is thrown
        // where no entry has the tag, so a caller may retag one that the module may not have.
        if (entry.d_tag != from) continue;
        entry.d_tag = to;
        std::memcpy(changed.data() + at, &entry, sizeof entry);
    }
    return changed;
}

/// `module` with `change` made to the first of its segments that `chosen` takes, or `none` thrown where none is.
template <class Chosen, class Change>
std::string withSegmentChanged(const std::string& module, Chosen chosen, Change change, const std::string& none) {
    ElfW(Ehdr) header;
    std::memcpy(&header, module.data(), sizeof header);
    std::string changed = module;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        const std::size_t at = header.e_phoff + i * sizeof(ElfW(Phdr));
        ElfW(Phdr) segment;
        std::memcpy(&segment, module.data() + at, sizeof segment);
        // The first match is the one changed, so `chosen` has to be narrow enough to pick the
        // segment that is meant.
        if (!chosen(segment)) continue;
        change(segment);
        std::memcpy(changed.data() + at, &segment, sizeof segment);
        return changed;
    }
    throw std::runtime_error(none);
}

/// `module` with the address of its segment `type` moved by `by`.
std::string withSegmentMoved(const std::string& module, ElfW(Word) type, ElfW(Addr) by) {
    return withSegmentChanged(
        module, [&](const ElfW(Phdr) & segment) { return segment.p_type == type; },
        [&](ElfW(Phdr) & segment) { segment.p_vaddr += by; }, "no segment " + std::to_string(type));
}

/// `module` with the PT_LOAD segment that holds `address` made `by` bytes longer in memory, which the loader zeroes.
std::string withLoadGrown(const std::string& module, ElfW(Addr) address, ElfW(Xword) by) {
    const auto holds = [&](const ElfW(Phdr) & segment) {
        // The range runs to p_memsz, so an address in the zeroed part behind the file's bytes
        // counts as held too.
        return segment.p_type == PT_LOAD && address >= segment.p_vaddr && address < segment.p_vaddr + segment.p_memsz;
    };
    return withSegmentChanged(
        module, holds, [&](ElfW(Phdr) & segment) { segment.p_memsz += by; },
        "nothing is loaded at " + std::to_string(address));
}

/// `module` with `change` made to its relocation of the word at `target`, which it returns as it was.
template <class Change>
std::pair<std::string, ElfW(Rela)> withRelocationChanged(const std::string& module, ElfW(Addr) target,
                                                         const Change& change) {
    const auto [relocations, size] = sectionOf(module, ".rela.dyn");
    std::string changed = module;
    for (std::size_t at = relocations; at + sizeof(ElfW(Rela)) <= relocations + size; at += sizeof(ElfW(Rela))) {
        ElfW(Rela) relocation;
        std::memcpy(&relocation, module.data() + at, sizeof relocation);
        if (relocation.r_offset != target) continue;
        // Kept from before the change, because the expected messages are built from the old target
        // and addend.
        const ElfW(Rela) before = relocation;
        change(relocation);
        std::memcpy(changed.data() + at, &relocation, sizeof relocation);
        return {changed, before};
    }
    throw std::runtime_error("nothing relocates the word at " + std::to_string(target));
}

std::string hex(std::uint64_t value) {
    std::ostringstream written;
    // Lower-case digits without padding, as in the messages that are compared: 255 gives "0xff".
    written << "0x" << std::hex << value;
    return written.str();
}

/// Loading a copy cut short died of SIGBUS, and one overwritten in its code, its program headers or its dynamic entries
/// (where the loader finds what to run first) of SIGSEGV or SIGILL. A file sealed anew after the damage, or without a
/// seal, is still refused when it is cut short of what its headers name, or is of another machine.
TEST(Modules, ADamagedOneIsRefusedBeforeItIsLoaded) {
    const TemporaryFolder folder;
    for (const std::string name : {"raster", "mail", "cups"}) {
        const std::string built =
            readFile(std::filesystem::path(SELVANE_COMMAND).parent_path() / ("selvane_" + name + ".so"));
        // The seal is the last sizeof(ModuleSeal) bytes of the file, so cutting these off leaves
        // an unsealed module, and appending them to other bytes gives those a seal that is not
        // theirs.
        const std::string seal = built.substr(built.size() - sizeof(standin::ModuleSeal));
        const auto [text, textSize] = sectionOf(built, ".text");
        std::string flipped = built;
        // Inverts 4096 bytes around the middle of the code, which needs a .text of at least that
        // size. With 100000 bytes of code at 8192 the middle is 58192, and the bytes from 56144 up
        // to 60240 change.
        for (std::size_t i = text + textSize / 2 - 2048; i < text + textSize / 2 + 2048; ++i) flipped[i] ^= 0xFF;
        const std::string unsealed = built.substr(0, built.size() - seal.size());
        std::string otherMachine = unsealed;
        // The field follows the 16 bytes of e_ident and the two of e_type. One bit is enough to
        // name another machine: 62, x86-64, becomes 63.
        otherMachine[18] ^= 0x01;  // e_machine
        // In a 64-bit file, 1000 bytes hold the header of 64 and up to 16 program headers of 56.
        // The table can thus still be read, and it is the segments it names that reach past the
        // end.
        const std::string cut = unsealed.substr(0, 1000);
        std::string otherHeaderSize = unsealed;
        // With one bit changed, the size of an entry no longer fits the structure, 57 instead of
        // 56, and the table must not be walked at all.
        otherHeaderSize[offsetof(ElfW(Ehdr), e_phentsize)] ^= 0x01;
        // The code's pages mapped without leave to run: the module's first call would die of SIGSEGV.
        std::string notExecutable = built;
        ElfW(Ehdr) header;
        std::memcpy(&header, built.data(), sizeof header);
        for (std::size_t at = header.e_phoff; at < header.e_phoff + header.e_phnum * sizeof(ElfW(Phdr));
             at += sizeof(ElfW(Phdr))) {
            ElfW(Phdr) segment;
            std::memcpy(&segment, built.data() + at, sizeof segment);
            // Takes the right to run from each loaded segment that has it, and leaves the bytes of
            // the code as they are.
            if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
            segment.p_flags &= ~PF_X;
            std::memcpy(notExecutable.data() + at, &segment, sizeof segment);
        }
        // Makes sure that the loop found an executable segment; without one, the case would test
        // an undamaged module.
        ASSERT_NE(notExecutable, built);
        const auto [dynamic, dynamicSize] = sectionOf(built, ".dynamic");
        std::string dynamicFlipped = built;
        for (std::size_t i = dynamic; i < dynamic + dynamicSize; ++i) dynamicFlipped[i] ^= 0xFF;
        const std::string beyond = "its program headers name bytes beyond the end of the file";
        const std::string mismatched = "it does not match its seal";
        const std::string foreign = "it is not a shared object of this machine";
        // The reasons show the order of the checks. A file that ends in a seal is compared with it
        // first, so "cut_with_the_seal" does not match although its headers would fail as well.
        // "cut" has lost its seal with its end and is judged by its headers. "other_machine" is
        // sealed anew for its changed bytes, so it passes the seal and is refused for its machine.
        const std::vector<std::tuple<std::string, std::string, std::string>> damages{
            {"cut", built.substr(0, 1000), beyond},
            {"flipped", flipped, mismatched},
            {"not_executable", notExecutable, mismatched},
            {"init_moved", withDynamicMoved(built, DT_INIT, 1), mismatched},
            {"init_array_moved", withDynamicMoved(built, DT_INIT_ARRAY, 8), mismatched},
            {"dynamic_flipped", dynamicFlipped, mismatched},
            {"empty", std::string(), foreign},
            {"cut_unsealed", cut, beyond},
            {"program_headers_of_another_size", otherHeaderSize,
             "its program headers lie beyond the end of the file, or are of another size"},
            {"cut_with_the_seal", cut + seal, mismatched},
            {"other_machine_unsealed", otherMachine, foreign},
            {"other_machine", otherMachine + *standin::sealFor(otherMachine), foreign},
        };
        for (const auto& [damage, bytes, reason] : damages) {
            const std::filesystem::path copy = folder.write(damage + std::string("_") + name + ".so", bytes);
            // The whole message is compared, with the path in it, so each copy has a file name of
            // its own.
            EXPECT_THAT([&] { standin::moduleTableIn(copy, name); },
                        ThrowsMessage<Error>("the module " + copy.string() + " is damaged: " + reason + "; reinstall"))
                << damage << " " << name;
        }
    }
}

/// Stripped, as packaging may, a module has lost its seal, and is checked by its headers and its dynamic entries alone:
/// whatever they name that the loader reads, writes or runs must lie within what it maps. With its dynamic entries
/// zeroed, it killed the run inside dlopen with SIGSEGV; each entry moved elsewhere would have the loader read, write
/// or call there.
TEST(Modules, AStrippedOneIsRefusedWhereItsDynamicEntriesPointOutsideWhatItMaps) {
    const TemporaryFolder folder;
    // 1 GiB, enough to carry an address out of a module's segments without wrapping. `huge`, 2^50,
    // is for the case that needs a segment with far more memory than any file has bytes.
    constexpr ElfW(Xword) far = ElfW(Xword){1} << 30U;
    constexpr ElfW(Xword) huge = ElfW(Xword){1} << 50U;
    for (const std::string name : {"raster", "mail", "cups"}) {
        const std::filesystem::path copy = folder / ("stripped_" + name + ".so");
        std::filesystem::copy_file(std::filesystem::path(SELVANE_COMMAND).parent_path() / ("selvane_" + name + ".so"),
                                   copy);
        ASSERT_EQ(runProgram({"strip", copy}).status, 0);
        const std::string stripped = readFile(copy);
        // With a seal left, the damaged copies would be refused for not matching it, and the
        // checks of the entries would not be reached.
        ASSERT_FALSE(standin::hasSeal(stripped));
        // The stripped copy loads before anything is changed in it, so a refusal further down
        // comes from the damage and not from strip.
        ASSERT_NE(standin::moduleTableIn(copy, name), nullptr) << name;

        const auto [dynamic, dynamicSize] = sectionOf(stripped, ".dynamic");
        std::string zeroed = stripped;
        // A zeroed entry is a DT_NULL, so the table ends at its first entry and the string table
        // is the first thing found wanting.
        std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(dynamic), dynamicSize, '\0');
        const auto [relocations, relocationsSize] = sectionOf(stripped, ".rela.dyn");
        ElfW(Rela) first;
        // Only the first relocation is moved. `first` keeps the moved target, from which the
        // expected message is made.
        std::memcpy(&first, stripped.data() + relocations, sizeof first);
        std::string relocationMoved = stripped;
        first.r_offset += far;
        std::memcpy(relocationMoved.data() + relocations, &first, sizeof first);
        ElfW(Ehdr) header;
        std::memcpy(&header, stripped.data(), sizeof header);
        ElfW(Addr) dynamicAddress = 0;
        for (std::size_t i = 0; i < header.e_phnum; ++i) {
            ElfW(Phdr) segment;
            std::memcpy(&segment, stripped.data() + header.e_phoff + i * sizeof segment, sizeof segment);
            // The header's address is needed because the message names where the segment would lie
            // in memory, while sectionOf() gives offsets in the file.
            if (segment.p_type == PT_DYNAMIC) dynamicAddress = segment.p_vaddr;
        }

        const auto value = [&](ElfW(Sxword) tag) { return dynamicValue(stripped, tag); };
        const auto moved = [&](ElfW(Sxword) tag) { return withDynamicMoved(stripped, tag, far); };
        // The loader calls each entry of the start and end arrays at the address that a relocation sets it to.
        const auto [startCalledElsewhere, start] =
            withRelocationChanged(stripped, value(DT_INIT_ARRAY), [&](ElfW(Rela) & set) { set.r_addend += far; });
        // Without its r_info the relocation has no type and no symbol and sets nothing, so the
        // first word of the end array would be called with whatever the file holds there.
        const auto [endUnset, end] =
            withRelocationChanged(stripped, value(DT_FINI_ARRAY), [](ElfW(Rela) & set) { set.r_info = 0; });
        const std::string unmapped = " lies outside what its PT_LOAD segments take from the file";
        const std::string strings = std::to_string(value(DT_STRSZ));
        // The numbers in the reasons follow from the changes. A relocation with addend has three
        // words of 8 bytes, 24, and one more makes 25. DT_PLTREL holds the tag DT_RELA, 7, and
        // becomes 8. "fini_in_data" adds the distance from DT_FINI to DT_STRTAB, so the address
        // lands on the string table, which is loaded but may not be run. Where only a size is
        // changed, the message keeps the old address and names the new size.
        const std::vector<std::tuple<std::string, std::string, std::string>> damages{
            {"dynamic_zeroed", zeroed, "its dynamic entries have no DT_STRTAB"},
            {"dynamic_unended", withDynamicRetagged(stripped, DT_NULL, DT_DEBUG),
             "its dynamic entries are not ended by DT_NULL within their segment"},
            {"dynamic_outside", withSegmentMoved(stripped, PT_DYNAMIC, far),
             "its PT_DYNAMIC segment at " + hex(dynamicAddress + far) + " lies outside its PT_LOAD segments"},
            {"strtab_outside", moved(DT_STRTAB),
             "its DT_STRTAB at " + hex(value(DT_STRTAB) + far) + unmapped + " for the " + strings +
                 " bytes of its DT_STRSZ"},
            {"strsz_beyond", moved(DT_STRSZ),
             "its DT_STRTAB at " + hex(value(DT_STRTAB)) + unmapped + " for the " +
                 std::to_string(value(DT_STRSZ) + far) + " bytes of its DT_STRSZ"},
            {"needed_beyond", moved(DT_NEEDED),
             "its DT_NEEDED names the string at " + std::to_string(value(DT_NEEDED) + far) +
                 ", beyond its string table of " + strings + " bytes"},
            {"symtab_outside", moved(DT_SYMTAB), "its DT_SYMTAB at " + hex(value(DT_SYMTAB) + far) + unmapped},
            {"gnu_hash_outside", moved(DT_GNU_HASH), "its DT_GNU_HASH at " + hex(value(DT_GNU_HASH) + far) + unmapped},
            // Linked by clang, a module has both tables.
            {"no_hash", withDynamicRetagged(withDynamicRetagged(stripped, DT_GNU_HASH, DT_DEBUG), DT_HASH, DT_DEBUG),
             "its dynamic entries have neither DT_GNU_HASH nor DT_HASH"},
            {"verneed_outside", moved(DT_VERNEED), "its DT_VERNEED at " + hex(value(DT_VERNEED) + far) + unmapped},
            {"versym_outside", moved(DT_VERSYM), "its DT_VERSYM at " + hex(value(DT_VERSYM) + far) + unmapped},
            {"rela_outside", moved(DT_RELA),
             "its DT_RELA at " + hex(value(DT_RELA) + far) + unmapped + " for the " + std::to_string(value(DT_RELASZ)) +
                 " bytes of its DT_RELASZ"},
            {"rela_entries_of_another_size", withDynamicMoved(stripped, DT_RELAENT, 1),
             "its DT_RELAENT names entries of 25 bytes, not 24"},
            {"relocation_outside", relocationMoved,
             "its DT_RELA relocates " + hex(first.r_offset) + ", outside its writable PT_LOAD segments"},
            {"jmprel_beyond", moved(DT_PLTRELSZ),
             "its DT_JMPREL at " + hex(value(DT_JMPREL)) + unmapped + " for the " +
                 std::to_string(value(DT_PLTRELSZ) + far) + " bytes of its DT_PLTRELSZ"},
            {"pltrel_of_another_kind", withDynamicMoved(stripped, DT_PLTREL, 1),
             "its DT_PLTREL names relocations of kind 8, neither DT_RELA nor DT_REL"},
            {"init_outside", moved(DT_INIT),
             "its DT_INIT at " + hex(value(DT_INIT) + far) + " lies outside its executable PT_LOAD segments"},
            {"fini_in_data", withDynamicMoved(stripped, DT_FINI, value(DT_STRTAB) - value(DT_FINI)),
             "its DT_FINI at " + hex(value(DT_STRTAB)) + " lies outside its executable PT_LOAD segments"},
            {"init_array_outside", moved(DT_INIT_ARRAY),
             "its DT_INIT_ARRAY at " + hex(value(DT_INIT_ARRAY) + far) + " of " +
                 std::to_string(value(DT_INIT_ARRAYSZ)) + " bytes" + unmapped},
            {"init_array_calls_outside", startCalledElsewhere,
             "its DT_INIT_ARRAY calls " + hex(start.r_addend + far) + ", outside its executable PT_LOAD segments"},
            {"fini_array_entry_unset", endUnset,
             "its DT_FINI_ARRAY has an entry at " + hex(end.r_offset) + " that no relocation sets"},
            {"fini_array_beyond", moved(DT_FINI_ARRAYSZ),
             "its DT_FINI_ARRAY at " + hex(value(DT_FINI_ARRAY)) + " of " +
                 std::to_string(value(DT_FINI_ARRAYSZ) + far) + " bytes" + unmapped},
            // Reaching far into the zeroed memory of its segment, it was taken for an array of more entries than the
            // address space holds.
            {"fini_array_beyond_the_file",
             withDynamicMoved(withLoadGrown(stripped, value(DT_FINI_ARRAY), huge), DT_FINI_ARRAYSZ, huge / 2),
             "its DT_FINI_ARRAY at " + hex(value(DT_FINI_ARRAY)) + " of " +
                 std::to_string(value(DT_FINI_ARRAYSZ) + huge / 2) + " bytes" + unmapped},
        };
        for (const auto& [damage, bytes, reason] : damages) {
            const std::filesystem::path damaged = folder.write(damage + "_" + name + ".so", bytes);
            EXPECT_THAT(
                [&] { standin::moduleTableIn(damaged, name); },
                ThrowsMessage<Error>(testing::StartsWith("the module " + damaged.string() + " is damaged: " + reason)))
                << damage << " " << name;
        }
    }
}

/// Where the byte at `address` lies in the file of `module`.
std::size_t fileOffsetOf(const std::string& module, ElfW(Addr) address) {
    ElfW(Ehdr) header;
    std::memcpy(&header, module.data(), sizeof header);
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, module.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        // The bound is p_filesz, not p_memsz: the zeroed bytes behind it have no place in the
        // file. With a segment at address 0x2000 taken from offset 0x1000, the address 0x2010 lies
        // at 0x1010.
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address < segment.p_vaddr + segment.p_filesz)
            return segment.p_offset + (address - segment.p_vaddr);
    }
    throw std::runtime_error("nothing is loaded at " + hex(address));
}

/// `module` with `value` written over the bytes that are loaded at `address`.
template <class Value>
std::string withLoadedBytes(const std::string& module, ElfW(Addr) address, const Value& value) {
    std::string changed = module;
    // The type of `value` decides how many bytes are written, so callers name it, as with
    // std::uint32_t{3} for one word of a hash table.
    std::memcpy(changed.data() + fileOffsetOf(module, address), &value, sizeof value);
    return changed;
}

// The value of type Value that the file loads at `address`. It is copied byte by byte, so Value
// has to be a plain structure or number, and the address has to lie in the part of a segment that
// comes from the file.
template <class Value>
Value loadedValue(const std::string& module, ElfW(Addr) address) {
    Value value;
    std::memcpy(&value, module.data() + fileOffsetOf(module, address), sizeof value);
    return value;
}

/// The libraries that this process has loaded from files that are still there: the copies that other tests load
/// go with their folders.
std::vector<std::string> loadedLibraries() {
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            // The main program is listed with an empty name and the kernel's vDSO without a
            // folder, so asking for a leading slash leaves both out.
            if (library->dlpi_name != nullptr && library->dlpi_name[0] == '/' &&
                std::filesystem::exists(library->dlpi_name))
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            // Zero has dl_iterate_phdr() go on to the next library; any other value would stop it.
            // The callback is a plain function that captures nothing, so the list comes to it as a
            // void pointer.
            return 0;
        },
        &files);
    return files;
}

// Runs the check on bytes alone, without loading them or comparing a seal. The header is
// dereferenced at once, so `module` must be long enough to hold one.
void checkLoadable(const std::string& module) {
    standin::elf::checkLoadable(module, *standin::elf::headerAt<ElfW(Ehdr)>(module, 0));
}

/// The check refuses only what the loader cannot load safely: the system's libraries, that it has loaded, and the
/// modules as the build leaves them pass.
TEST(LoadableModule, TakesEveryLibraryThatThisProcessHasLoaded) {
    // Loading them first puts the modules into the list that the next line takes.
    for (const char* name : {"raster", "mail", "cups"}) standin::moduleTable(name);
    const std::vector<std::string> libraries = loadedLibraries();
    // These two expectations keep the loop below from passing over a list that is empty or lacks
    // the modules.
    EXPECT_THAT(libraries, Contains(EndsWith("/libc.so.6")));
    EXPECT_THAT(libraries, Contains(EndsWith("/selvane_raster.so")));
    for (const std::string& library : libraries) EXPECT_NO_THROW(checkLoadable(readFile(library))) << library;
}

/// The tables that the dynamic entries name hold offsets, indexes and counts of their own, which the loader follows
/// as they are: each one damaged is named.
TEST(LoadableModule, NamesTheTableThatPointsOutsideWhatIsLoaded) {
    const auto libraries = loadedLibraries();
    const auto libc =
        std::ranges::find_if(libraries, [](const std::string& path) { return path.ends_with("/libc.so.6"); });
    ASSERT_NE(libc, libraries.end());
    // The DT_HASH case is made from the C library and the others from the module. dynamicValue()
    // throws if the library has no such table.
    const std::string system = readFile(*libc);
    const std::string module = readFile(std::filesystem::path(SELVANE_COMMAND).parent_path() / "selvane_raster.so");
    const auto value = [&](ElfW(Sxword) tag) { return dynamicValue(module, tag); };
    constexpr ElfW(Addr) far = ElfW(Addr){1} << 30U;

    const ElfW(Addr) sysvHash = dynamicValue(system, DT_HASH);
    // The table begins with two words, the number of buckets and the number of chains, and the
    // buckets follow at 8. There is one chain word for each symbol, so this count is also the
    // first index that is too high: with 3000 symbols the last is 2999, and a bucket that holds
    // 3000 is refused.
    const auto chains = loadedValue<std::uint32_t>(system, sysvHash + 4);
    const ElfW(Addr) gnuHash = value(DT_GNU_HASH);
    const auto [symbols, symbolsSize] = sectionOf(module, ".dynsym");
    const std::size_t symbolCount = symbolsSize / sizeof(ElfW(Sym));
    // Starts at 1, since symbol 0 is the reserved empty one. Undefined and absolute symbols are
    // passed over, because their values are not addresses within the module.
    std::size_t defined = 1;
    ElfW(Sym) symbol;
    for (; defined < symbolCount; ++defined) {
        std::memcpy(&symbol, module.data() + symbols + defined * sizeof symbol, sizeof symbol);
        if (symbol.st_shndx != SHN_UNDEF && symbol.st_shndx != SHN_ABS) break;
    }
    // Had the loop run to its end, `symbol` would be one of those passed over, and moving it would
    // prove nothing.
    ASSERT_LT(defined, symbolCount);
    ElfW(Sym) movedSymbol = symbol;
    movedSymbol.st_value += far;
    ElfW(Sym) misnamedSymbol = symbol;
    // Offsets into the string table run from 0 to DT_STRSZ - 1, so the size itself is the first
    // that lies beyond it.
    misnamedSymbol.st_name = static_cast<ElfW(Word)>(value(DT_STRSZ));
    auto needed = loadedValue<ElfW(Verneed)>(module, value(DT_VERNEED));
    needed.vn_file = static_cast<ElfW(Word)>(value(DT_STRSZ) + 1);
    ElfW(Ehdr) header;
    std::memcpy(&header, module.data(), sizeof header);
    std::string swapped = module;  // its first two PT_LOAD segments, which come first
    // Both copies read from `module`, not from `swapped`, so the first does not overwrite what the
    // second needs. The headers trade places whole, and the addresses of the two segments then
    // descend.
    std::memcpy(swapped.data() + header.e_phoff, module.data() + header.e_phoff + sizeof(ElfW(Phdr)),
                sizeof(ElfW(Phdr)));
    std::memcpy(swapped.data() + header.e_phoff + sizeof(ElfW(Phdr)), module.data() + header.e_phoff,
                sizeof(ElfW(Phdr)));

    const std::string strings = std::to_string(value(DT_STRSZ));
    // In the DT_GNU_HASH table the word at 4 is the first symbol that is hashed and the word at 8
    // the number of words in the filter. With 0xFFFF at 4, the buckets start chains below that
    // symbol. DT_VERSYM has two bytes for each symbol, hence 2 * defined. Taking one from DT_STRSZ
    // leaves out the closing NUL, so the table ends in the last letter of a name.
    const std::vector<std::tuple<std::string, std::string, std::string>> damages{
        {"loads_swapped", swapped, "its PT_LOAD segments overlap, or are not in the order of their addresses"},
        {"relro_outside", withSegmentMoved(module, PT_GNU_RELRO, far), "its PT_GNU_RELRO segment at "},
        {"strings_unended", withDynamicMoved(module, DT_STRSZ, -1), "its string table does not end in a NUL"},
        {"sysv_bucket_beyond", withLoadedBytes(system, sysvHash + 8, chains),
         "its DT_HASH table names a symbol beyond the " + std::to_string(chains) + " that it holds"},
        {"gnu_filter_of_three_words", withLoadedBytes(module, gnuHash + 8, std::uint32_t{3}),
         "its DT_GNU_HASH table has a filter of 3 words, which is not a power of two"},
        {"gnu_chains_past_all", withLoadedBytes(module, gnuHash + 4, std::uint32_t{0xFFFF}),
         "its DT_GNU_HASH table starts a chain at symbol "},
        {"symbol_name_beyond", withLoadedBytes(module, value(DT_SYMTAB) + defined * sizeof symbol, misnamedSymbol),
         "a symbol of its DT_SYMTAB names the string at " + strings + ", beyond its string table of " + strings +
             " bytes"},
        {"symbol_outside", withLoadedBytes(module, value(DT_SYMTAB) + defined * sizeof symbol, movedSymbol),
         "a symbol of its DT_SYMTAB lies at " + hex(movedSymbol.st_value) + ", outside its PT_LOAD segments"},
        {"version_undefined", withLoadedBytes(module, value(DT_VERSYM) + 2 * defined, ElfW(Half){99}),
         "its DT_VERSYM names version 99, which its version tables do not define"},
        {"needed_file_beyond", withLoadedBytes(module, value(DT_VERNEED), needed),
         "its DT_VERNEED names the string at " + std::to_string(needed.vn_file) + ", beyond its string table of " +
             strings + " bytes"},
    };
    for (const auto& [damage, bytes, reason] : damages) {
        // Only the beginning is compared, since some reasons go on with addresses that are not
        // worked out here. No path stands before them, as checkLoadable() is given bytes and no
        // file.
        EXPECT_THAT([&bytes = bytes] { checkLoadable(bytes); }, ThrowsMessage<Error>(testing::StartsWith(reason)))
            << damage;
    }
}

/// Packaging strips a module, which drops its seal with the symbols, and installing sets its RUNPATH anew in place, or
/// moves it to a new end when the path is longer: each copy is sound, and loads.
TEST(Modules, OneStrippedOrGivenAnotherRunpathLoads) {
    const TemporaryFolder folder;
    const std::filesystem::path built = std::filesystem::path(SELVANE_COMMAND).parent_path() / "selvane_cups.so";
    // The tool ends its output with a newline, which is taken off again before the path goes into
    // the CMake script.
    const std::string runpath = outputOf({"patchelf", "--print-rpath", built});
    // Each case works on a copy of its own, made while the list of cases is built, so a command
    // finds its file there and the built module is left alone.
    const auto copy = [&](const std::string& name) {
        std::filesystem::copy_file(built, folder / name);
        return folder / name;
    };
    // A runpath no longer than the old one is written in its place, by CMake and by patchelf alike: none is longer than
    // "/opt", whatever the build folder.
    const std::string changeRunpath =
        "file(RPATH_CHANGE FILE ${module} OLD_RPATH " + runpath.substr(0, runpath.size() - 1) + " NEW_RPATH /opt)";
    folder.write("change_runpath.cmake", changeRunpath);
    // At least 100 characters longer than the old path, so it cannot be written in its place.
    const std::string longer = "/opt/" + std::string(runpath.size() + 100, 'x') + "/lib";
    // The last member says whether the copy still ends in a seal. Where the path is changed in
    // place the seal stays, and the copy must load even so, which means that a changed RUNPATH
    // does not count as damage. strip and the longer path leave no seal at the end, and those
    // copies are checked by their headers and entries.
    const std::vector<std::tuple<std::string, CommandLine, bool>> cases{
        {"stripped", {"strip", "--strip-unneeded", copy("stripped")}, false},
        {"cmake", {"cmake", "-Dmodule=" + copy("cmake").string(), "-P", folder / "change_runpath.cmake"}, true},
        {"patchelf", {"patchelf", "--set-rpath", "/opt", copy("patchelf")}, true},
        {"patchelf_longer", {"patchelf", "--set-rpath", longer, copy("patchelf_longer")}, false},
    };
    for (const auto& [name, command, sealed] : cases) {
        const ProcessResult changed = runProgram(command);
        ASSERT_EQ(changed.status, 0) << name << changed.err;
        EXPECT_EQ(standin::hasSeal(readFile(folder / name)), sealed) << name;
        // moduleTableIn() gives a pointer without a type, so the cast has to name the table that
        // belongs to "cups".
        const auto* table =
            static_cast<const standin::PrintQueueModule*>(standin::moduleTableIn(folder / name, "cups"));
        ASSERT_NE(table, nullptr) << name;
        EXPECT_NE(table->spool, nullptr) << name;
    }
}

TEST(Modules, ADamagedOneBesideTheProgramEndsARunWithOneLine) {
    const TemporaryFolder folder;
    const std::filesystem::path built = std::filesystem::path(SELVANE_COMMAND).parent_path();
    // The program looks for its modules beside itself, so a copy of it in this folder meets the
    // shortened module and not the whole one of the build.
    std::filesystem::copy_file(SELVANE_COMMAND, folder / "selvane");
    std::filesystem::permissions(folder / "selvane", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    folder.write("selvane_raster.so", readFile(built / "selvane_raster.so").substr(0, 1000));
    const ProcessResult result =
        runProgram({folder / "selvane", "print", sourcePath("demo/jobs/invoice/vat_invoice.json"), "--to", "png",
                    "--data", sourcePath("demo/company"), "--out", folder / "out"});
    EXPECT_EQ(result.status, 2);
    // Compared as a whole, so a second line, or a message of the loader, would fail the test.
    EXPECT_EQ(result.err, "selvane: the module " + (folder / "selvane_raster.so").string() +
                              " is damaged: its program headers name bytes beyond the end of the file; reinstall\n");
}

/// Where /proc is not mounted, a module is looked for beside the program all the same, and is no less whole.
TEST(Modules, AreFoundAndCheckedWithoutProc) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reads /proc";
#endif
    // A trial run: a new mount namespace takes rights that the user or the container may not have,
    // and the test is skipped where it cannot be had.
    if (runProgram({"unshare", "--mount", "--fork", "true"}).status != 0) GTEST_SKIP() << "needs a mount namespace";
    const TemporaryFolder folder;
    const std::filesystem::path built = std::filesystem::path(SELVANE_COMMAND).parent_path();
    std::filesystem::create_directory(folder / "damaged");
    std::filesystem::copy_file(SELVANE_COMMAND, folder / "damaged/selvane");
    folder.write("damaged/selvane_raster.so", readFile(built / "selvane_raster.so").substr(0, 1000));
    const auto withoutProc = [&](const std::filesystem::path& program) {
        // The empty tmpfs hides /proc in the new namespace alone. The second "sh" becomes $0, so
        // "$@" begins with the program, and exec gives its exit status back as that of the
        // command. If the mount fails, && keeps the program from running at all.
        return runProgram({"unshare", "--mount", "--fork", "sh", "-c", "mount -t tmpfs none /proc && exec \"$@\"", "sh",
                           program, "print", sourcePath("demo/jobs/invoice/vat_invoice.json"), "--to", "png", "--data",
                           sourcePath("demo/company"), "--out", folder / "out"});
    };
    const ProcessResult sound = withoutProc(SELVANE_COMMAND);
    EXPECT_EQ(sound.status, 0) << sound.err;
    // The status alone would not show that the module was loaded and used; a written page does.
    EXPECT_THAT(folder.files(), Contains(EndsWith("-001.png")));
    // Started by a link, the program looks beside itself, not beside the link.
    std::filesystem::create_directory(folder / "linked");
    // The target is relative to the folder of the link, so it leads to the copy in "damaged".
    std::filesystem::create_symlink("../damaged/selvane", folder / "linked/selvane");
    for (const char* program : {"damaged/selvane", "linked/selvane"}) {
        // Both runs must name the module in "damaged". For the link this shows that its target was
        // followed, as "linked" holds no module.
        EXPECT_EQ(withoutProc(folder / program).err,
                  "selvane: the module " + (folder / "damaged/selvane_raster.so").string() +
                      " is damaged: its program headers name bytes beyond the end of the file; reinstall\n")
            << program;
    }
}

}  // namespace
}  // namespace selvane::test

#pragma once

#include <elf.h>
#include <link.h>

#include <string_view>

namespace selvane::standin::elf {

/// Throws Error with the bare reason, as "its dynamic entries name no string table", when the loader would read or
/// write outside what `module` maps, or follow a table that is not there: the loaded segments in order and within the
/// file, the segments that it reads within them, and every address, table and string that the dynamic entries name,
/// with the symbols, versions and relocations that those tables hold. The loader checks none of these, and dies of
/// SIGSEGV on one that points elsewhere. Each table is looked at once, so that the check takes as long as reading the
/// tables does.
void checkLoadable(std::string_view module, const ElfW(Ehdr) & header);

}  // namespace selvane::standin::elf

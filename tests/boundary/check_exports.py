#!/usr/bin/env python3
"""check_exports.py LIBRARY BOUND HEADER...: fails when the library exports a name that its boundary headers do not
declare, or more symbols than BOUND. A host sees only the headers, so anything else that is exported is only a cost:
relocations at every start, and a name that a host could come to depend on."""

import re
import subprocess
import sys

# The standard library's own templates, instantiated for the boundary's types, are exported with them.
FOREIGN = re.compile(r"\b(std|__gnu_cxx)::")
# Outside any namespace only the type information of built-in types, and the marks that some linkers add. A function
# of ours there, or one declared extern "C", is a stray like any other.
BUILT_IN_TYPE_INFO = re.compile(
    r"typeinfo (name )?for ((bool|char|char8_t|char16_t|char32_t|wchar_t|signed|unsigned|short|int|long|float|double|"
    r"void|const|volatile)\b|[\s()*&,\[\]])+"
)
LINKER_MARKS = {"_init", "_fini", "_edata", "_end", "__bss_start"}
OURS = re.compile(r"selvane::((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)")


def boundary_names(headers):
    names = set()
    for header in headers:
        with open(header, encoding="utf-8") as file:
            code = re.sub(r"//[^\n]*", "", file.read())
        names.update(re.findall(r"[A-Za-z_]\w*", code))
    return names


def exported(library):
    listing = subprocess.run(["nm", "-D", "--defined-only", "-C", library], capture_output=True, text=True, check=True)
    return [line.split(" ", 2)[2] for line in listing.stdout.splitlines() if line.count(" ") >= 2]


def strays(symbols, names):
    """The symbols that name something of ours which no boundary header declares."""
    found = []
    for symbol in symbols:
        ours = OURS.findall(symbol)
        if "::" not in symbol:
            if symbol not in LINKER_MARKS and not BUILT_IN_TYPE_INFO.fullmatch(symbol):
                found.append(symbol)
        elif not ours and not FOREIGN.search(symbol):
            found.append(symbol)
        elif any(part not in names for name in ours for part in name.split("::")):
            found.append(symbol)
    return found


def main():
    library, bound, headers = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    symbols = exported(library)
    bad = strays(symbols, boundary_names(headers))
    for symbol in bad:
        print("not of the boundary:", symbol)
    if len(symbols) > bound:
        print("\n".join(sorted(symbols)))
        print(f"{len(symbols)} symbols exported, more than the bound of {bound}")
    print(f"{len(symbols)} symbols exported, {len(bad)} of them not of the boundary")
    return 1 if bad or len(symbols) > bound else 0


if __name__ == "__main__":
    sys.exit(main())

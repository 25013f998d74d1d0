#!/usr/bin/env python3
"""check_exports.py [--any-instantiation] LIBRARY BOUND HEADER...: fails when the library exports a name that its
boundary headers do not declare, or more symbols than BOUND. With --any-instantiation, a template of the standard
library may be exported for any types, as clang exports those that the library instantiates. A host sees only the
headers, so anything else that is exported is only a cost: relocations at every start, and a name that a host could
come to depend on."""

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


def is_standard_template(symbol):
    """Whether the symbol is of a template of the standard library, whatever types it is instantiated for."""
    name = symbol
    while re.search(r"<[^<>]*>", name):
        name = re.sub(r"<[^<>]*>", "", name)
    while re.search(r"\([^()]*\)( const)?$", name):
        name = re.sub(r"\([^()]*\)( const)?$", "", name)
    return bool(re.match(r"(std|__gnu_cxx)::", name.split(" ")[-1]))


def strays(symbols, names, any_instantiation=False):
    """The symbols that name something of ours which no boundary header declares."""
    found = []
    for symbol in symbols:
        if any_instantiation and is_standard_template(symbol):
            continue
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
    arguments = sys.argv[1:]
    any_instantiation = "--any-instantiation" in arguments
    if any_instantiation:
        arguments.remove("--any-instantiation")
    library, bound, headers = arguments[0], int(arguments[1]), arguments[2:]
    symbols = exported(library)
    bad = strays(symbols, boundary_names(headers), any_instantiation)
    for symbol in bad:
        print("not of the boundary:", symbol)
    if len(symbols) > bound:
        print("\n".join(sorted(symbols)))
        print(f"{len(symbols)} symbols exported, more than the bound of {bound}")
    print(f"{len(symbols)} symbols exported, {len(bad)} of them not of the boundary")
    return 1 if bad or len(symbols) > bound else 0


if __name__ == "__main__":
    sys.exit(main())

#!/bin/sh
# check_rooms_test.sh SCRIPT CHECKOUT PYTHON: tools/check-rooms passes on a copy of the checkout's host/ and its table, and
# fails, naming the fault, on each wrong include or wrong row planted in such a copy.
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fresh() {
    rm -rf "$root/copy"
    mkdir -p "$root/copy/docs" "$root/copy/src"
    cp -R "$2/host" "$root/copy/host"
    cp "$2/docs/architecture.md" "$root/copy/docs/"
    for folder in "$2"/src/*/; do mkdir "$root/copy/src/$(basename "$folder")"; done
}

# expect_fault WHAT EXPECTED: the check fails on the copy as it is now, and says EXPECTED.
expect_fault() {
    if "$python" "$script" "$root/copy" >"$root/said" 2>&1; then
        echo "passed with $1:" && cat "$root/said" && exit 1
    fi
    if ! grep -qF "$2" "$root/said"; then
        echo "with $1, expected \"$2\" in:" && cat "$root/said" && exit 1
    fi
}

script=$1
python=$3
fresh "$@"
"$python" "$script" "$root/copy" >"$root/said" || { cat "$root/said" && exit 1; }

# A room below includes one above it.
echo '#include "host/output/dump.h"' >>"$root/copy/host/page/sheet.cpp"
expect_fault "page including output" "host/page/sheet.cpp:"
expect_fault "page including output" "includes host/output/dump.h, and the row of page allows of host/ only: none"

# A room includes the entry points, or the toolkit of the printouts.
fresh "$@"
echo '#include "exports/exports.h"' >>"$root/copy/host/printer/qr_code.cpp"
expect_fault "printer including exports" "qr_code.cpp:"
expect_fault "printer including exports" "only command, job may include src/exports/"
fresh "$@"
echo '#include "layout/page.h"' >>"$root/copy/host/job/job.cpp"
expect_fault "job including layout" "no room of host/ includes src/layout/"

# A row that lets a room include one below it, which would tie them into a cycle.
fresh "$@"
sed -i 's/^| `page\/` \(.*\)| none |$/| `page\/` \1| `output` |/' "$root/copy/docs/architecture.md"
expect_fault "page's row naming output" "the row of page names output, which is not a room above it"

# A row that names a room that is no longer included, and a room without a row.
fresh "$@"
sed -i 's/^| `windows\/` \(.*\)| `session` |$/| `windows\/` \1| `session`, `bytes` |/' "$root/copy/docs/architecture.md"
expect_fault "windows' row naming bytes" "the row of windows names bytes, which none of its files includes"
fresh "$@"
mkdir "$root/copy/host/spare" && echo '#pragma once' >"$root/copy/host/spare/spare.h"
expect_fault "a room without a row" "host/spare has no row in the table"

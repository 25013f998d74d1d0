#!/bin/sh
# plain_configure_test.sh SOURCE CMAKE: a packager's plain configure takes the library and the command without
# GoogleTest, and the tests as well where GoogleTest is found; one that asks for the tests without it stops.
set -eu
source=$1
cmake=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

configure() {
    name=$1
    shift
    "$cmake" -S "$source" -B "$scratch/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$scratch/$name.log" 2>&1
}
# Whether the configure in folder $1 made target $2.
hasTarget() { ninja -C "$scratch/$1" -t targets all | grep -q "^$2: "; }
fail() {
    cat "$scratch/$1.log"
    echo "$2"
    exit 1
}

configure hidden -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON || fail hidden "a plain configure without GoogleTest failed"
hasTarget hidden selvane || fail hidden "without GoogleTest the command is not built"
hasTarget hidden selvane_mail || fail hidden "without GoogleTest the mail module is not built"
! hasTarget hidden test_vat || fail hidden "without GoogleTest the tests are built"

# Where GoogleTest is hidden, CMake says that the search that the tests require is disabled; where it is not
# installed, that it could not find it.
! configure asked -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DSELVANE_TESTS=ON ||
    fail asked "SELVANE_TESTS=ON without GoogleTest did not stop"
grep -Eq "Could NOT find GTest|GTest called with REQUIRED" "$scratch/asked.log" ||
    fail asked "SELVANE_TESTS=ON without GoogleTest did not say why it stopped"

configure found || fail found "a plain configure with GoogleTest failed"
hasTarget found test_vat || fail found "with GoogleTest found the tests are not built"
hasTarget found selvane || fail found "with GoogleTest found the command is not built"

#!/bin/sh
# install_packages_test.sh SCRIPT: without root, and with no sudo or one that this user may not use,
# tools/install-packages names what is missing in the one command that root should run, and fails.
set -eu
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/tools" "$copy/bin"
cp "$1" "$copy/tools/"
printf '[group]\nno-such-package\ncoreutils\nanother-missing-one\n' >"$copy/packages.txt"
# A PATH of the few programs that it needs, and no sudo.
for program in awk dpkg-query grep id dirname; do ln -s "$(command -v "$program")" "$copy/bin/"; done
chmod -R a+rX "$copy"
user=
[ "$(id -u)" != 0 ] || user="setpriv --reuid=65534 --regid=65534 --clear-groups"

expectTheLineForRoot() {
    if output=$($user env PATH="$copy/bin" "$copy/tools/install-packages" group 2>&1 </dev/null); then
        echo "it succeeded without root:"
        echo "$output"
        exit 1
    fi
    echo "$output"
    echo "$output" | grep -qx '    apt-get update && apt-get install --yes --no-install-recommends no-such-package another-missing-one'
}

expectTheLineForRoot
# A sudo of a user who is not in sudoers: without a prompt it refuses at once, and otherwise it asks for a password
# that nobody gives.
cat >"$copy/bin/sudo" <<'SUDO'
#!/bin/sh
[ "$1" = -n ] && { echo "sudo: a password is required" >&2; exit 1; }
echo "[sudo] password for $(id -un):" >&2
exit 1
SUDO
chmod a+rx "$copy/bin/sudo"
expectTheLineForRoot

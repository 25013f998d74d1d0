#!/bin/sh
# remove_samples_test.sh SCRIPT: tools/remove-samples takes the folders that the demo marked as its samples, and
# leaves everything else of the user's, links included.
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
out=$root/out
sample() { mkdir -p "$out/$1" && echo "Printed by selvane demo" >"$out/$1/.selvane-sample" && touch "$out/$1/page.pdf"; }
sample invoice/vat_invoice
sample invoice/proforma
sample vat/sales_register
touch "$out/FA_2_03_2026.pdf"                            # what `selvane print` wrote
mkdir -p "$out/vat/mine" && touch "$out/vat/mine/register.pdf"  # a folder of the user's beside the samples
mkdir -p "$out/mail/unmarked" && touch "$out/mail/unmarked/message.eml"
mkdir -p "$out/fake" && ln -s /dev/null "$out/fake/.selvane-sample"  # a mark that is only a link
mkdir -p "$root/elsewhere/job" && echo mark >"$root/elsewhere/job/.selvane-sample"
ln -s "$root/elsewhere" "$out/linked"                   # a family that leads out of the folder
ln -s "$root/elsewhere/job" "$out/vat/linked_job"

sh "$1" "$out"
left=$(cd "$out" && find . | LC_ALL=C sort | tr '\n' ' ')
expected='. ./FA_2_03_2026.pdf ./fake ./fake/.selvane-sample ./linked ./mail ./mail/unmarked ./mail/unmarked/message.eml ./vat ./vat/linked_job ./vat/mine ./vat/mine/register.pdf '
if [ "$left" != "$expected" ]; then
    echo "left:     $left"
    echo "expected: $expected"
    exit 1
fi
[ -f "$root/elsewhere/job/.selvane-sample" ]

# With nothing but samples, the folder itself goes too; without the folder, nothing happens.
rm -rf "$out" && sample invoice/vat_invoice
sh "$1" "$out"
[ ! -e "$out" ]
sh "$1" "$out"

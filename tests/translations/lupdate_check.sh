#!/bin/bash
# lupdate over the translated sources into copies of the catalogues: a shown text that a source
# marks for translation but no catalogue holds comes out unfinished, one that no source has any
# more vanished; the checker says so of each, and of every entry that is not translated whole.
# Usage: lupdate_check.sh LUPDATE CHECKER SOURCE_TREE SCRATCH CATALOGUE... -- SOURCE_FOLDER...
set -euo pipefail
lupdate=$1 checker=$2 tree=$3 scratch=$4
shift 4
catalogues=() folders=()
while [ "$1" != -- ]; do catalogues+=("$1"); shift; done
shift
folders=("$@")

rm -rf "$scratch" && mkdir -p "$scratch"
copies=()
for catalogue in "${catalogues[@]}"; do
    cp "$catalogue" "$scratch/" && copies+=("$scratch/$(basename "$catalogue")")
done
# The committed catalogues first, as they are; then as lupdate leaves them.
"$checker" "${catalogues[@]}"
"$lupdate" -silent -locations none -I "$tree" "${folders[@]}" -ts "${copies[@]}"
"$checker" "${copies[@]}"
echo "every catalogue holds every marked text of ${folders[*]}, translated whole"

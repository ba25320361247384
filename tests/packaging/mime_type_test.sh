#!/usr/bin/env bash
# The run file's MIME type as a desktop reads it: the package's XML builds a shared MIME database
# with freedesktop.org's own types and no complaint, the type claims *.ionvale and a run file's
# first bytes, GLib (which file managers ask) names a run file by it with or without its name's
# extension, and the desktop entry offers the program for that type, with the file to open.
#
#   mime_type_test.sh <mime XML> <desktop entry> <type>
set -uo pipefail
xml=$1 entry=$2 type=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/ionvale-mime.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$xml" "$scratch/mime/packages/"

xmllint --noout "$xml" || fail "the XML is not well formed"
# update-mime-database ends with 0 whatever it says; what it says on standard error is the fault.
complaints=$(XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>&1 >/dev/null)
[ -z "$complaints" ] || fail "update-mime-database: $complaints"
grep -qx "[0-9]*:$type:\*\.ionvale" "$scratch/mime/globs2" || fail "no glob *.ionvale for $type"
[ -s "$scratch/mime/${type}.xml" ] || fail "the database has no $type"

printf '{\n  "ionvale run": 1,\n  "program": "Ionvale 1.0.0"\n}\n' >"$scratch/Ölbad 3.ionvale"
cp "$scratch/Ölbad 3.ionvale" "$scratch/run-without-extension"
printf '{\n  "name": "Gold"\n}\n' >"$scratch/other.json"
for file in "Ölbad 3.ionvale:$type" "run-without-extension:$type" "other.json:application/json"; do
    name=${file%%:*} expected=${file#*:}
    shown=$(XDG_DATA_DIRS=$scratch XDG_DATA_HOME=$scratch/none \
        gio info -a standard::content-type "$scratch/$name" 2>/dev/null |
        sed -n 's/^ *standard::content-type: //p')
    [ "$shown" = "$expected" ] || fail "GLib names $name ${shown:-nothing}, not $expected"
done

grep -qx "MimeType=$type;" "$entry" || fail "the desktop entry's MimeType is not $type;"
grep -qx 'Exec=ionvale %f' "$entry" || fail "the desktop entry's Exec does not pass the file (%f)"

[ "$failures" -eq 0 ] && echo "ok: $type"
exit "$((failures > 0))"

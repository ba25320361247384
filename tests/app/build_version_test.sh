#!/usr/bin/env bash
# The version a build gives, for each kind of tree it can be built from: a source tarball (no
# git), a checkout between releases, a checkout at the release's tag, and a tarball unpacked
# inside another repository. cmake/write_build_version.cmake writes the header for each, and
# git says what it must hold.
#
#   tests/app/build_version_test.sh SOURCE_DIR
set -uo pipefail
script=$1/cmake/write_build_version.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { # check WHAT ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then
        echo "ok    $1: $2"
    else
        echo "FAIL  $1: \"$2\", expected \"$3\""
        failures=$((failures + 1))
    fi
}

# The version the header of a build of TREE holds.
header_version() {
    cmake "-DSOURCE_DIR=$1" -DVERSION=2.3.4 "-DGIT=$(command -v git)" \
        "-DHEADER=$work/build_version.h" "-DDEPFILE=$work/build_version.d" -P "$script" ||
        return 1
    sed -n 's/^inline constexpr std::string_view version = "\(.*\)";$/\1/p' "$work/build_version.h"
}
git_in() { git -C "$1" -c user.name=Test -c user.email=test@example.org "${@:2}"; }

tree=$work/tree
mkdir -p "$tree"
echo one >"$tree/file"
check "a tree without git (a source tarball)" "$(header_version "$tree")" 2.3.4

git_in "$tree" init -q && git_in "$tree" add file && git_in "$tree" commit -qm one
first=$(git -C "$tree" rev-parse HEAD)
check "a checkout between releases" "$(header_version "$tree")" "2.3.4+git.${first:0:12}"
check "the header is ninja's output in the depfile, HEAD among its inputs" \
    "$(grep -c "^$work/build_version.h:.* $tree/.git/HEAD" "$work/build_version.d")" 1

git_in "$tree" tag v2.3.4
check "a checkout at the release's tag" "$(header_version "$tree")" 2.3.4
git_in "$tree" tag v2.3.3 HEAD
echo two >"$tree/file" && git_in "$tree" commit -qam two
second=$(git -C "$tree" rev-parse HEAD)
check "the commit after the release" "$(header_version "$tree")" "2.3.4+git.${second:0:12}"

mkdir -p "$tree/unpacked"
check "a tarball unpacked inside another checkout" "$(header_version "$tree/unpacked")" 2.3.4

[ "$failures" -eq 0 ]

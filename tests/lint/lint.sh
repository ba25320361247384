#!/usr/bin/env bash
# The lint tests that tests/lint/CMakeLists.txt registers:
#
#   lint.sh format SOURCE_DIR CLANG_FORMAT
#   lint.sh tidy SOURCE_DIR BUILD_DIR CLANG_TIDY JOBS FOLDER
#
# format: every tracked *.cpp and *.h laid out as .clang-format says. tidy: every translation unit
# of FOLDER in BUILD_DIR/compile_commands.json, and the tracked headers of FOLDER, as .clang-tidy
# judges them, JOBS files at a time.
#
# Each finding is printed as FILE:LINE:COLUMN with its check and fails the test; so does a tool
# that is missing or is not version 14 (another version formats and lints differently), and a
# folder of which the build has nothing to lint.
set -euo pipefail

fail() {
    echo "lint: $*" >&2
    exit 1
}

# The tool, which must be there and be version 14.
require_14() {
    local tool=$1 name=$2
    if [ -z "$tool" ] || [[ $tool == *-NOTFOUND ]] || ! command -v "$tool" >/dev/null; then
        fail "$name is not installed; scripts/setup test installs it"
    fi
    "$tool" --version | grep -q 'version 14\.' ||
        fail "$tool is not version 14: $("$tool" --version | grep version)"
}

# The tracked files that match the git pathspecs, into the array `found`;
# outside a git work tree the test fails rather than check nothing.
tracked() {
    local list file
    list=$(git -C "$source_dir" ls-files -- "$@") || fail "$source_dir is not a git work tree"
    found=()
    while IFS= read -r file; do
        [ -z "$file" ] || found+=("$file")
    done <<<"$list"
}

mode=${1:-}
case $mode in
format)
    [ $# -eq 3 ] || fail "usage: lint.sh format SOURCE_DIR CLANG_FORMAT"
    source_dir=$2 clang_format=$3
    require_14 "$clang_format" clang-format
    tracked '*.cpp' '*.h'
    files=("${found[@]}")
    [ ${#files[@]} -gt 0 ] || fail "no tracked C++ file to check"
    cd "$source_dir"
    # --Werror: a file laid out otherwise is an error, reported at its first differing line.
    if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
        echo "lint: to format them: clang-format -i FILE..." >&2
        exit 1
    fi
    echo "lint: ${#files[@]} files formatted as .clang-format says"
    ;;
tidy)
    [ $# -eq 6 ] || fail "usage: lint.sh tidy SOURCE_DIR BUILD_DIR CLANG_TIDY JOBS FOLDER"
    source_dir=$2 build_dir=$3 clang_tidy=$4 jobs=$5 folder=$6
    require_14 "$clang_tidy" clang-tidy
    database=$build_dir/compile_commands.json
    [ -f "$database" ] || fail "$database is missing; configure the build first"

    # The folder's translation units, once each (a file built into several targets is listed
    # once per target). The build tree's generated sources (moc output, embedded texts) are not
    # under the folder, so they are not linted.
    units=()
    while IFS= read -r file; do
        relative=${file#"$source_dir"/}
        [[ $relative == "$folder"/* ]] && units+=("$relative")
    done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" | sort -u)
    [ ${#units[@]} -gt 0 ] || fail "$database has no file of $folder/ to lint"

    # Findings in the folder's own tracked headers, and only those: each header is then reported
    # once, by the test of its folder, however many folders include it.
    escape() { sed 's/[][\.*^$+?(){}|]/\\&/g'; }
    tracked "$folder/*.h"
    headers=()
    for header in "${found[@]}"; do
        headers+=("$(printf '%s' "$header" | escape)")
    done
    if [ ${#headers[@]} -gt 0 ]; then
        header_filter="^$(printf '%s' "$source_dir" | escape)/($(
            IFS='|'
            echo "${headers[*]}"
        ))\$"
    else
        header_filter='^$'
    fi

    cd "$source_dir"
    # Each file's findings are printed together; --warnings-as-errors makes any finding fail.
    export clang_tidy build_dir header_filter
    # shellcheck disable=SC2016 # the script expands its variables where it runs
    if ! printf '%s\0' "${units[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
        output=$("$clang_tidy" -p "$build_dir" --quiet --warnings-as-errors="*" \
            --header-filter="$header_filter" "$1" 2>&1) && status=0 || status=$?
        # The count of warnings in headers outside the filter says nothing about this file.
        [ "$status" -eq 0 ] || printf "%s\n" "$output" | grep -v "^[0-9]* warnings\{0,1\} generated\.\$"
        exit "$status"' lint-tidy; then
        echo "lint: clang-tidy found the above in $folder/; see .clang-tidy for each check's reason" >&2
        exit 1
    fi
    echo "lint: ${#units[@]} files of $folder/ and ${#headers[@]} headers clean"
    ;;
*)
    fail "usage: lint.sh format|tidy ..."
    ;;
esac

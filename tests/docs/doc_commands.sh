#!/usr/bin/env bash
# Every shell command that the docs give, run or checked on the built tree: the lines of each
# ```sh block and the inline `code` that is a command or a path of the tree.
#
#   doc_commands.sh SOURCE_DIR BUILD_DIR DOC...
#
# What runs headless runs (ionvale --help, ionvale-batch on a table, a GoogleTest filter, which
# must match a test); the rest is checked mechanically: a script exists and takes the purposes,
# presets and patterns given, a ctest selection names at least one test of a build that exists, a
# build target exists, a path is in the tree, a download's name carries the version, a clone line
# goes to the project's address. A command the test does not know fails, so that a new kind of
# command gets a check before the docs can give it. A path or program of a build is checked in
# that build's own run of this test; another build's by its preset only.
set -uo pipefail
source_dir=$(cd "$1" && pwd) || exit 2
build_dir=$(cd "$2" && pwd) || exit 2
shift 2
cd "$source_dir" || exit 2
source scripts/lib/check.sh
# shellcheck source=/dev/null
. "$build_dir/ionvale-settings.sh" || exit 2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/ionvale-doc-commands.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT

where= # DOC:LINE of the command being checked, for the messages
fail() {
    check_failures=$((check_failures + 1))
    printf '  FAIL  %s: %s\n' "$where" "$*"
}
pass() {
    check_passes=$((check_passes + 1))
    printf '  ok    %s: %s\n' "$where" "$*"
}
expect() { # WHAT COMMAND...: passes when COMMAND succeeds
    local what=$1 output
    shift
    if output=$("$@" 2>&1); then
        pass "$what"
    else
        fail "$what"
        [ -z "$output" ] || sed 's/^/          /' <<<"$output" | head -n 20
    fi
}

configure_presets=$(cmake --list-presets 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
build_presets=$(cmake --build --list-presets 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
test_presets=$(ctest --list-presets 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
has_line() { grep -qxF -- "$2" <<<"$1"; }
# A preset's build folder is build/PRESET (CMakePresets.json); it exists once that build ran.
built() { [ -f "build/$1/CMakeCache.txt" ]; }
# What a build holds is checked in that build's own run, when everything of it is built; another
# build may be half done, or its tests may not yet have made what they make (a wine prefix).
under_test() { [ "$(cd "build/$1" 2>/dev/null && pwd)" = "$build_dir" ]; }
is_placeholder() { [[ $1 =~ ^[A-Z][A-Z_]*(\.\.\.)?$ ]]; }

# At least one test of the build for ctest's selection ARGS... in preset $1.
ctest_selects() {
    local preset=$1 count
    shift
    count=$(ctest --preset "$preset" -N "$@" 2>&1 | sed -n 's/^Total Tests: //p')
    [ "${count:-0}" -gt 0 ] || { echo "ctest --preset $preset -N $* selects no test"; return 1; }
}

check_ctest() { # ctest ARGS...
    local preset=
    local -a rest=()
    while [ $# -gt 0 ]; do
        case $1 in
        --preset) preset=$2; shift 2 ;;
        --list-presets) shift ;;
        *) rest+=("$1"); shift ;;
        esac
    done
    if [ -z "$preset" ]; then
        fail "ctest without a preset: the docs run it from the source folder"
        return
    fi
    has_line "$test_presets" "$preset" || { fail "no test preset '$preset'"; return; }
    if built "$preset"; then
        expect "ctest --preset $preset ${rest[*]} selects tests" ctest_selects "$preset" "${rest[@]}"
    else
        pass "test preset '$preset' (build/$preset not built here)"
    fi
}

check_cmake() { # cmake ARGS...
    local preset= target= building=no
    while [ $# -gt 0 ]; do
        case $1 in
        --build) building=yes; shift ;;
        --preset) preset=$2; shift 2 ;;
        --target) target=$2; shift 2 ;;
        *) fail "cmake argument the test does not know: $1"; return ;;
        esac
    done
    if [ $building = yes ]; then
        has_line "$build_presets" "$preset" || { fail "no build preset '$preset'"; return; }
        if [ -n "$target" ]; then
                        # Every preset builds the same tree; the targets are named in this build's Ninja
            # file, read rather than asked of the build, which might configure the tree again.
            expect "target $target" grep -q "^build $target: phony" "$build_dir/build.ninja"
        else
            pass "build preset '$preset'"
        fi
    else
        has_line "$configure_presets" "$preset" && pass "configure preset '$preset'" ||
            fail "no configure preset '$preset'"
    fi
}

purpose_listed() { grep -qxF "[$1]" scripts/debian-packages; }
# Not `grep | grep -q`: under pipefail the first grep's broken pipe would fail it.
mutation_listed() { grep '^== ' tests/mutations.txt | grep -iF -- "$1" >/dev/null; }

check_script() { # scripts/NAME ARGS...
    local script=$1
    shift
    [ -f "$script" ] && [ -x "$script" ] || { fail "$script is no executable script"; return; }
    local name=${script#scripts/} arg
    case $name in
    setup)
        for arg in "$@"; do
            is_placeholder "$arg" && continue
            expect "scripts/setup knows the purpose '$arg'" purpose_listed "$arg"
        done
        ;;
    mutate)
        for arg in "$@"; do
            expect "a planted fault's title holds '$arg'" mutation_listed "$arg"
        done
        ;;
    check-windows)
        # Its own options, then ctest's selection of the windows checks.
        if [ "${1:-}" = --pictures ]; then
            expect "scripts/check-windows takes --pictures" grep -q -- '--pictures' "$script"
        elif [ $# -gt 0 ]; then
            check_ctest --preset windows -L windows "$@"
        fi
        ;;
    fuzz)
        for arg in "$@"; do
            is_placeholder "$arg" || [[ $arg =~ ^[0-9]+$ ]] || fail "scripts/fuzz takes seconds: $arg"
        done
        ;;
        *)
        # Its options must be ones the script reads; their values are not checked.
        for arg in "$@"; do
            [[ $arg == -* ]] || continue
            expect "$script reads the option ${arg%%=*}" grep -qF -- "${arg%%=*}" "$script"
        done
        ;;
    esac
    pass "$script"
}

# The program's answers that need no window.
check_program() { # ionvale ARGS...
    local program=$build_dir/app/ionvale
    if [ $# -eq 0 ]; then
        expect "the program is built" test -x "$program"
        return
    fi
    expect "ionvale $*" bash -c \
        "QT_QPA_PLATFORM=offscreen '$program' $* >'$scratch/out' && test -s '$scratch/out'"
}

# ionvale-batch on the typical copper deposit, in a scratch folder, with the docs' arguments.
check_batch() { # ionvale-batch ARGS...
    local batch=$build_dir/batch/ionvale-batch
    [ $# -gt 0 ] || { expect "ionvale-batch is built" test -x "$batch"; return; }
    local work=$scratch/batch
    rm -rf "$work" && mkdir -p "$work"
    local arg
    for arg in "$@"; do
        case $arg in
        -o | -) ;;
        *.csv) [ -e "$work/$arg" ] ||
            printf 'Element1,v1,p1,W,t,Area,I,Volt\nCopper,2,100,1.5,3600,100,2,3\n' >"$work/$arg" ;;
        esac
    done
    rm -f "$work/${*: -1}" # the last argument is the output the command writes
    expect "ionvale-batch $* computes the typical deposit" bash -c \
        "cd '$work' && '$batch' $* && grep -q '63.270391' '${*: -1}'"
}

# A program of a build: it exists and, for a GoogleTest filter, matches at least one test.
check_built_program() { # build/PRESET/PATH ARGS...
    local program=$1 preset
    shift
        preset=${program#build/}
    preset=${preset%%/*}
    if ! under_test "$preset"; then
        pass "$program (checked when build/$preset runs this test)"
        return
    fi
    [ -x "$program" ] || { fail "$program is not built"; return; }
    local arg filter=
    for arg in "$@"; do
        case $arg in
        --gtest_filter=*) filter=${arg#--gtest_filter=} ;;
        --gtest_list_tests) ;;
        *) fail "argument the test does not know: $arg"; return ;;
        esac
    done
        if [ -n "$filter" ]; then
        expect "$program --gtest_filter='$filter' matches tests" bash -c \
            "'$program' --gtest_list_tests --gtest_filter='$filter' | grep -q '^  '"
    elif [ $# -gt 0 ]; then
        expect "$program lists its tests" "$program" --gtest_list_tests
    else
        pass "$program is built"
    fi
}

# The package file that scripts/package leaves, as the docs' pattern must match it.
check_apt_get() { # apt-get install|remove ARGS...
    local action=$1 arg
    shift
    for arg in "$@"; do
        case $arg in
        -y) ;;
        ./*.deb)
            local made
            made=./build/package/${IONVALE_NAME,,}_${IONVALE_VERSION}_$(dpkg --print-architecture).deb
            # shellcheck disable=SC2053 # the docs' argument is a pattern
            [[ $made == $arg ]] && pass "$arg matches $made" || fail "$arg does not match $made"
            ;;
        *)
            if [ "$action" = remove ]; then
                [ "$arg" = "${IONVALE_NAME,,}" ] && pass "the package is named $arg" ||
                    fail "the package is named ${IONVALE_NAME,,}, not $arg"
            else
                                expect "Debian has the package $arg" bash -c \
                    "apt-cache show '$arg' >/dev/null 2>&1 || dpkg-query -W '$arg'"
            fi
            ;;
        esac
    done
}

cloned_into= # the folder that the last git clone made
check_words() { # one simple command, as words
    local -a words=("$@")
    while [ ${#words[@]} -gt 0 ] && [[ ${words[0]} =~ ^[A-Z_][A-Z0-9_]*= ]]; do
        words=("${words[@]:1}")
    done
    [ ${#words[@]} -gt 0 ] || return
    set -- "${words[@]}"
    case $1 in
    sudo) shift; check_words "$@" ;;
    su)
        if [ "${2:-}" = -c ] && [ $# -eq 3 ]; then
            check_line "$3"
        else
            fail "su other than su -c 'COMMAND': $*"
        fi
        ;;
        git)
        if [ "${2:-}" = clone ] && [ $# -eq 3 ]; then
            [[ $3 == "$IONVALE_WEB_PAGE"* ]] && pass "the clone comes from $IONVALE_WEB_PAGE" ||
                fail "the clone does not come from the web page $IONVALE_WEB_PAGE: $3"
            cloned_into=$(basename "$3" .git)
        elif [ "${2:-}" = checkout ] && [ $# -eq 3 ]; then
            # A commit as a development build's version names it (12 hex digits), or a tag that
            # the repository has: a reader cannot check out a tag that was never made.
            if [[ $3 =~ ^[0-9a-f]{12}$ ]]; then
                pass "the checkout of a commit as the version names it"
            elif git -C "$source_dir" rev-parse -q --verify "refs/tags/$3" >/dev/null; then
                pass "the checkout of the tag $3"
            else
                fail "$3 is neither a commit as the version names it nor a tag of the repository"
            fi
        else
            fail "git other than git clone URL or git checkout COMMIT: $*"
        fi
        ;;
    sha256sum)
                # The sums file is one that the packaging writes.
        local file=${*: -1}
        expect "the packaging writes $file" grep -rqF -- "$file" scripts cmake packaging
        ;;
    cd)
        [ -n "$cloned_into" ] && [ "${2:-}" = "$cloned_into" ] &&
            pass "cd into the clone's folder" || fail "cd $2, where the clone made '$cloned_into'"
        ;;
    apt-get)
        case ${2:-} in
        install | remove) check_apt_get "${@:2}" ;;
        *) fail "apt-get other than install or remove: $*" ;;
        esac
        ;;
    cmake) check_cmake "${@:2}" ;;
    ctest) check_ctest "${@:2}" ;;
    ionvale) check_program "${@:2}" ;;
    ionvale-batch) check_batch "${@:2}" ;;
    scripts/*) check_script "$@" ;;
    build/*) check_built_program "$@" ;;
    *) fail "a command that this test does not know how to check: $*" ;;
    esac
}

# One line of shell: its commands joined by && or |, with the words as the shell splits them
# (no globbing: a pattern is checked as it is written).
check_line() {
    local line=$1 part
    if [[ $line == *'$('* || $line == *'`'* || $line == *';'* ]]; then
        fail "a command with a substitution or ';' that this test cannot take apart: $line"
        return
    fi
    line=${line//&&/$'\n'}
    line=${line//|/$'\n'}
    while IFS= read -r part; do
        [[ $part =~ [^[:space:]] ]] || continue
        local -a words=()
        set -f
        eval "words=($part)" 2>/dev/null || { set +f; fail "not shell words: $part"; continue; }
        set +f
        check_words "${words[@]}"
    done <<<"$line"
}

# An inline path: in the source tree, or in a build that exists.
check_path() {
    local path=$1 preset
        if [[ $path == build/ ]]; then
        pass "the build folder"
    elif [[ $path == build/* ]]; then
        preset=${path#build/}
        preset=${preset%%/*}
                if under_test "$preset"; then
            [ -e "$path" ] && pass "$path is built" || fail "$path is not in the build"
        else
            pass "$path (checked when build/$preset runs this test)"
        fi
    else
        [ -e "$path" ] && pass "$path is in the tree" || fail "$path is not in the tree"
    fi
}

# The commands of one doc: the lines of ```sh blocks (a line ending in && or \ goes on), then
# the inline code that starts as a command does or names a path under a folder of the tree.
check_doc() {
    local doc=$1 line number=0 in_block=no pending= pending_at=
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        if [ $in_block = no ]; then
            [[ $line == '```sh' ]] && in_block=yes && continue
            local span
            while [[ $line =~ \`([^\`]+)\` ]]; do
                span=${BASH_REMATCH[1]}
                line=${line#*"\`$span\`"}
                where="$doc:$number"
                case $span in
                scripts/* | ionvale\ -* | ionvale-batch\ * | ctest\ * | cmake\ -* | su\ -c* | \
                    sudo\ * | apt-get\ * | git\ clone*)
                    # A script named alone is a command too; its placeholders are not checked.
                                        if [[ $span == */* && $span != *\ * ]] && ! [[ -f $span && -x $span ]]; then
                        check_path "$span"
                    else
                        check_line "$span"
                    fi
                    ;;
                build/* | cmake/* | packaging/* | tests/* | fuzz/* | docs/* | records/* | batch/*)
                    [[ $span == *\ * ]] || check_path "$span"
                    ;;
                ionvale-[0-9]*-windows-x64*)
                    [[ $span == ionvale-$IONVALE_VERSION-windows-x64* ]] &&
                        pass "$span carries the version" ||
                        fail "$span does not carry the version $IONVALE_VERSION"
                    ;;
                esac
            done
            continue
        fi
        if [[ $line == '```' ]]; then
            in_block=no
            continue
        fi
        line=${line%%#*}
        [ -n "$pending" ] || pending_at=$number
        pending+=" $line"
        if [[ $line =~ (\&\&|\\)[[:space:]]*$ ]]; then
            pending=${pending%\\*}
            continue
        fi
        where="$doc:$pending_at"
        [[ $pending =~ [^[:space:]] ]] && check_line "$pending"
        pending=
    done <"$doc"
}

# tests/README.md lists every suite: each named test of this build (not the GoogleTest cases,
# which are named after their suites' classes), with a folder's lint and the fuzz replays as
# one pattern each.
check_suites_listed() {
    local listing=$1 name shown
    while IFS= read -r name; do
        case $name in
        lint.tidy.*) shown=lint.tidy.FOLDER ;;
        fuzz.replay.*) shown='fuzz.replay.*' ;;
        *) shown=$name ;;
        esac
        where=$listing
        grep -qF "\`$shown\`" "$listing" && pass "lists $name" || fail "does not list $name"
    done < <(ctest --test-dir "$build_dir" -N | sed -n 's/^ *Test *#[0-9]*: //p' |
        grep -E '^[a-z]+\.[a-z_]+' | sort -u)
}

for doc in "$@"; do
    echo "$doc"
    check_doc "$doc"
    [ "$doc" != tests/README.md ] || check_suites_listed "$doc"
done
check_report "the docs' commands"

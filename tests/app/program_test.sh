#!/usr/bin/env bash
# The installed program as a shell meets it: --version and --help answer on standard output with
# exit status 0, an unknown option is refused on standard error with exit status 2, and none of
# them opens a window; without a display the program says so in one line and ends with status 1;
# then, where only DejaVu is installed, start-up warns once that the window's font is missing,
# naming the package that brings it.
#
#   tests/app/program_test.sh PROGRAM VERSION SOURCE_DIR
set -uo pipefail
program=$1
source "$3/scripts/lib/build_version.sh"
# A development build names its commit after the version.
version=$(build_version "$3" "$2")

work=$(mktemp -d)
started=
cleanup() {
    [ -n "$started" ] && kill -KILL "$started" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() { # check WHAT ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then
        echo "ok    $1"
    else
        echo "FAIL  $1: \"$2\", expected \"$3\""
        failures=$((failures + 1))
    fi
}

# No display: a program that tried to open its window here would fail to connect and end with
# another status and Qt's complaint on standard error.
# In English unless a check names the system's language (LANGUAGE, then LC_ALL, as a desktop's).
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
        ${system_language:+LANGUAGE=$system_language LC_ALL=$system_language.UTF-8} \
        timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
    echo $?
}

check "--version: status" "$(run --version)" 0
check "--version: output" "$(cat "$work/out")" "Ionvale $version"
check "--version: errors" "$(cat "$work/err")" ""

check "--help: status" "$(run --help)" 0
check "--help: the usage line" "$(head -n 1 "$work/out")" "Usage: ionvale [options] [file]"
check "--help: lists --version" "$(grep -c -- '-v, --version' "$work/out")" 1
check "--help: errors" "$(cat "$work/err")" ""

# The help in the language chosen: the program's texts and Qt's own ("Options :").
check "--language fr --help: status" "$(run --language fr --help)" 0
check "--language fr --help: the usage line" "$(head -n 1 "$work/out")" \
    "Utilisation : ionvale [options] [fichier]"
check "--language fr --help: --help in French" \
    "$(grep -c -- '-h, --help  *Affiche cette aide et quitte.' "$work/out")" 1
check "--language fr --help: Qt's heading in French" "$(grep -cx 'Options :' "$work/out")" 1
check "a German system: the usage line" "$(system_language=de_DE run --help && head -n 1 "$work/out")" \
    "0
Aufruf: ionvale [Optionen] [Datei]"
check "a German system with --language en" \
    "$(system_language=de_DE run --language en --help && head -n 1 "$work/out")" \
    "0
Usage: ionvale [options] [file]"
check "--language it: status" "$(run --language it)" 2
check "--language it: names the offered" "$(head -n 1 "$work/err")" \
    "ionvale: the language 'it' is not offered; these are: en, de, fr, es, zh_CN, ja."

check "--bogus: status" "$(run --bogus)" 2
check "--bogus: output" "$(cat "$work/out")" ""
check "--bogus: the message" "$(head -n 1 "$work/err")" "ionvale: Unknown option 'bogus'."

# No display at all, and one that cannot be opened: one line on standard error that says what is
# missing and what to do, and status 1, not Qt's abort (134). scripts/run says the same before it
# installs or builds anything.
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
without_display() { # COMMAND...
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@" >"$work/out" 2>"$work/err"
    echo $?
}
says_what_to_do() { # the line names the way out, and the way to try it headless
    grep -c -e 'desktop session' "$work/err" | grep -qx 1 &&
        grep -c -F 'QT_QPA_PLATFORM=offscreen' "$work/err" | grep -qx 1 && echo yes
}
check "no display: status" "$(without_display "$program")" 1
check "no display: lines on standard error" "$(wc -l <"$work/err")" 1
check "no display: names what is missing" \
    "$(grep -c 'DISPLAY nor WAYLAND_DISPLAY is set' "$work/err")" 1
check "no display: says what to do" "$(says_what_to_do)" yes
check "no display: output" "$(cat "$work/out")" ""
program_line="$(cat "$work/err")"
release_build() { stat -c %Y "$source_root/build/release/build.ninja" 2>/dev/null || echo none; }
release_before="$(release_build)"
check "scripts/run without a display: status" "$(without_display "$source_root/scripts/run")" 1
check "scripts/run without a display: the program's line" "$(cat "$work/err")" "$program_line"
check "scripts/run without a display: configures and builds nothing" "$(release_build)" \
    "$release_before"

# A display that is named but has no server: X servers listen at /tmp/.X11-unix/X<number>.
absent=4711
while [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
check "no server at :$absent: status" \
    "$(env -u WAYLAND_DISPLAY DISPLAY=":$absent" QT_QPA_PLATFORM=xcb timeout 20 "$program" \
        >"$work/out" 2>"$work/err"; echo $?)" 1
check "no server at :$absent: lines on standard error" "$(wc -l <"$work/err")" 1
check "no server at :$absent: names the display" "$(grep -c -F "display :$absent:" "$work/err")" 1
check "no server at :$absent: says what to do" "$(says_what_to_do)" yes

# A font configuration of its own that knows DejaVu alone.
mkdir "$work/fonts"
mapfile -t dejavu < <(fc-list -f '%{file}\n' | grep -E '/DejaVu(Sans|Serif)[^/]*\.ttf$')
check "DejaVu is installed (fonts-dejavu-core)" "$([ ${#dejavu[@]} -gt 0 ] && echo yes)" yes
ln -s "${dejavu[@]}" "$work/fonts/"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/font-cache</cachedir>
</fontconfig>
CONF
mkdir -m 0700 "$work/runtime"
FONTCONFIG_FILE="$work/fonts.conf" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$program" >"$work/out" 2>"$work/err" &
started=$!
# The warning comes before the window shows; a second one would come right after it.
for _ in $(seq 600); do
    grep -q fonts-liberation "$work/err" && break
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
done
sleep 1
still_up=$(kill -0 "$started" 2>/dev/null && echo yes)
kill -KILL "$started" 2>/dev/null
wait "$started" 2>/dev/null
started=
check "only DejaVu: the program starts all the same" "$still_up" yes
check "only DejaVu: one warning naming fonts-liberation" "$(grep -c fonts-liberation "$work/err")" 1
check "only DejaVu: the warning names the font it got" "$(grep -c 'set in DejaVu' "$work/err")" 1
[ "$failures" -eq 0 ] || cat "$work/err"

exit $((failures > 0))

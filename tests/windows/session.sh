# shellcheck shell=bash
# shellcheck disable=SC2034 # the places and names are read by the checks that source this
# What every Windows check starts with. Sourced, not run. CTest gives the places
# (tests/windows/CMakeLists.txt):
#   IONVALE_BUILD       the Windows build tree, with the settings CMake wrote for scripts
#   IONVALE_SESSION     the folder of the private X display and wine prefix the checks share
#   IONVALE_DOWNLOADS   the folder of the installer and the zip
# and the convenience wrapper may name IONVALE_PICTURES, a folder for the pictures the checks look
# at, and IONVALE_SCREENSHOT, a file for the picture of the calculated window.
source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$source_root/scripts/lib/check.sh"
source "$source_root/scripts/lib/wait_for.sh"
source "$source_root/tests/windows/desktop.sh"

build="${IONVALE_BUILD:?the Windows build tree}"
session="${IONVALE_SESSION:?the folder of the display and wine prefix of the checks}"
downloads="${IONVALE_DOWNLOADS:?the folder of the downloads}"
pictures="${IONVALE_PICTURES:-}"
[ -z "$pictures" ] || mkdir -p "$pictures"
. "$build/ionvale-settings.sh"

wine_run="$source_root/cmake/wine-run"
export IONVALE_WINEPREFIX="$session/wine"
prefix="$IONVALE_WINEPREFIX"
unset QT_QPA_PLATFORM # the program shows its real window

download_name="${IONVALE_NAME,,}-$IONVALE_VERSION-windows-x64"
installer="$downloads/$download_name.exe"
zip="$downloads/$download_name.zip"

# Where the installer puts the program, as Linux and as Windows name it, and its registry keys.
installed="$prefix/drive_c/Program Files/$IONVALE_NAME"
windows_installed="C:\\Program Files\\$IONVALE_NAME"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$IONVALE_NAME"
vendor_key="HKLM\\Software\\$IONVALE_PUBLISHER"
# The run file's association, for every user of the machine.
run_extension_key='HKLM\Software\Classes\.ionvale'
run_type_key="HKLM\\Software\\Classes\\$IONVALE_APP_ID.Run"
# The window's title is the program's name, alone.
window_title="^$IONVALE_NAME\$"

# The display that the session's start made, once it is there.
if [ -s "$session/display" ]; then
    DISPLAY=":$(cat "$session/display")"
    export DISPLAY
fi

# Ends every program of the prefix, with its wine server: the next wine program that starts
# before the server has gone would find it, and fail.
stop_wine() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
}

# A scratch folder of the check's own. A check that runs wine in the prefix (which CTest lets one
# check at a time do) says so by setting runs_wine; what it started there ends with it.
work="$(mktemp -d)"
runs_wine=no
end_check() {
    [ "$runs_wine" = no ] || stop_wine
    rm -rf "$work"
}
trap end_check EXIT
# A command that fails where no check expected it ends the check, and says which.
trap '[ "$check_reported" = yes ] ||
    echo "  FAIL  $(basename "$0"), line $LINENO: $BASH_COMMAND" >&2' ERR

# Whether the registry key exists in the session's prefix.
absent_key() { ! "$wine_run" reg query "$1" >/dev/null 2>&1; }
# A key's default value, and a named one: empty where there is none.
default_value() {
    "$wine_run" reg query "$1" /ve 2>/dev/null | sed -n 's/^ *(Default) *REG_SZ *//p' | tr -d '\r'
}
named_value() {
    "$wine_run" reg query "$1" /v "$2" 2>/dev/null | sed -n "s/^ *$2 *REG_SZ *//p" | tr -d '\r'
}

# Every file of the prefix's drive but its temporary folders, to compare before and after.
files_of_prefix() {
    (cd "$prefix/drive_c" && find . -path '*/Temp' -prune -o -print | sort)
}

# The session's wine server ends with the programs it ran; the keyboard goes back to the pointer.
end_programs() {
    stop_wine
    focus_follows_pointer
}

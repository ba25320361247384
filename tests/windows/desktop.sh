# shellcheck shell=bash
# What scripts/check-windows uses to set up its private X display and to read what it shows.
# Sourced, not run.

# A German keyboard layout, with Num Lock on, as a German user's: its keypad decimal key types
# ','. Wine reads the layout when its server starts. Sets keypad_decimal to that key's keycode.
german_keyboard() {
    setxkbmap -display "$DISPLAY" -layout de
    # shellcheck disable=SC2034 # read by scripts/check-windows
    keypad_decimal="$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null |
        sed -n 's/^ *<KPDL> = \([0-9]*\);.*/\1/p')"
    xdotool key Num_Lock
}

# Gives the keyboard back to the window under the pointer, as at the display's start: the focus
# of a window that a killed wine server took along goes nowhere on a display that does not reset.
focus_follows_pointer() {
    xdotool windowfocus "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
}

# Prints the id of a visible window whose name matches, once one shows, within a minute. (The
# search of xdotool --sync ends on the X error of a window that goes while it looks.)
await_window() {
    local found
    for _ in $(seq 600); do
        found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.1
    done
    return 1
}

# A digest of what a window shows now.
picture_digest() {
    import -window "$1" png:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Waits, a minute at most, until WINDOW shows something other than the picture of digest BEFORE
# and holds it for two looks in a row; prints the digest of what it shows then.
settled_after() {
    local window="$1" before="$2" last="" now=""
    for _ in $(seq 300); do
        now="$(picture_digest "$window")"
        if [ "$now" != "$before" ] && [ "$now" = "$last" ]; then
            echo "$now"
            return 0
        fi
        last="$now"
        sleep 0.2
    done
    return 1
}

# Whether WINDOW holds the picture of digest DIGEST for a second.
holds_still() {
    for _ in 1 2 3 4 5; do
        sleep 0.2
        [ "$(picture_digest "$1")" = "$2" ] || return 1
    done
}

# Whether the focus mark of a button can be seen: of the pictures of the button without and with
# the focus, at least 3 pixels inside its edge (clear of the style's border and outline), the
# pixels that differ by more than a third of the range number half the inner perimeter or more,
# as a dotted line around the face does.
focus_mark_seen() {
    local width height changed
    read -r width height < <(identify -format '%w %h\n' "$1")
    convert "$1" -crop "$((width - 6))x$((height - 6))+3+3" +repage "$1.inner.png"
    convert "$2" -crop "$((width - 6))x$((height - 6))+3+3" +repage "$2.inner.png"
    changed="$(compare -metric AE -fuzz 33% "$1.inner.png" "$2.inner.png" null: 2>&1 |
        cut -d' ' -f1)" || true
    echo "  pixels of the focus mark: $changed"
    [ "${changed%%.*}" -ge $(((width - 6 + height - 6) / 2)) ]
}

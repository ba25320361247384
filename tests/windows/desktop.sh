# shellcheck shell=bash
# What the Windows checks use to read the private X display and the windows on it, and to wait for
# what they show. Sourced (by session.sh), not run.

# A German keyboard layout, with Num Lock on, as a German user's: its keypad decimal key types
# ','. Wine reads the layout when its server starts, so this comes before the first wine program.
german_keyboard() {
    setxkbmap -display "$DISPLAY" -layout de
    xdotool key Num_Lock
}

# The keycode of the keypad's decimal key in the display's layout.
keypad_decimal_key() {
    xkbcomp -xkb "$DISPLAY" - 2>/dev/null | sed -n 's/^ *<KPDL> = \([0-9]*\);.*/\1/p'
}

# Gives the keyboard back to the window under the pointer, as at the display's start: the focus
# of a window that a killed wine server took along goes nowhere on a display that does not reset.
focus_follows_pointer() {
    xdotool windowfocus "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
}

# Whether a visible window whose name matches shows; sets found_window to its id.
window_shows() {
    found_window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
    [ -n "$found_window" ]
}

# Prints the id of a visible window whose name matches, once one shows, within a minute. (The
# search of xdotool --sync ends on the X error of a window that goes while it looks.)
await_window() {
    wait_for 60 window_shows "$1" && echo "$found_window"
}

window_absent() { ! window_shows "$1"; }

# Waits, a minute at most, until no window of that name shows.
window_gone() {
    wait_for 60 window_absent "$1"
}

# A digest of what a window shows now: its pixels alone, without the picture file's own data.
picture_digest() {
    import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Whether WINDOW shows something other than the picture of digest BEFORE, the same as at the last
# look (kept in last_digest); sets digest to what it shows.
shows_new_still_picture() {
    digest="$(picture_digest "$1")"
    [ "$digest" != "$2" ] && [ "$digest" = "${last_digest:-}" ] && return 0
    last_digest="$digest"
    return 1
}

# Waits, a minute at most, until WINDOW shows something other than the picture of digest BEFORE
# and holds it for two looks in a row; prints the digest of what it shows then.
settled_after() {
    last_digest=""
    wait_for 60 shows_new_still_picture "$1" "$2" && echo "$digest"
}

shows_other_than() { [ "$(picture_digest "$1")" != "$2" ]; }

# Whether WINDOW holds the picture of digest DIGEST for a second.
holds_still() {
    ! wait_for 1 shows_other_than "$1" "$2"
}

# How many pixels differ between the pictures of a button without and with the focus, at least 3
# pixels inside its edge (clear of the style's border and outline), by more than a third of the
# range, as a dotted line around the face does; and how many must, half the inner perimeter.
# Sets focus_pixels and focus_pixels_needed.
count_focus_pixels() {
    local width height
    read -r width height < <(identify -format '%w %h\n' "$1")
    convert "$1" -crop "$((width - 6))x$((height - 6))+3+3" +repage "$1.inner.png"
    convert "$2" -crop "$((width - 6))x$((height - 6))+3+3" +repage "$2.inner.png"
    focus_pixels="$(compare -metric AE -fuzz 33% "$1.inner.png" "$2.inner.png" null: 2>&1 |
        cut -d' ' -f1)" || true
    focus_pixels="${focus_pixels%%.*}"
    focus_pixels_needed=$(((width - 6 + height - 6) / 2))
    [ "${focus_pixels:-0}" -ge "$focus_pixels_needed" ]
}

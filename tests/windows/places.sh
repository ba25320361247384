# shellcheck shell=bash
# Sizes and places from the window's description (tests/data/expected_window.txt), the same one
# that the suites check the program against, in twips there and in pixels here: 15 to the pixel.
# Sets client_width and client_height, and place[NAME] to "left top width height". Sourced.
description="$source_root/tests/data/expected_window.txt"
section() { sed -n "/^\[$1\]/,/^\[/p" "$description" | grep '|' | grep -v '^#'; }
IFS='|' read -r client_width client_height <<<"$(section window | tr -d ' ')"
client_width=$((client_width / 15)) client_height=$((client_height / 15))
declare -A place=() # name -> left top width height
while IFS='|' read -r name _ left top width height _; do
    [[ $width =~ ^\ *[0-9]+\ *$ ]] || continue # the labels that fit their captions: never clicked
    place[${name// /}]="$((left / 15)) $((top / 15)) $((width / 15)) $((height / 15))"
done < <(section controls)

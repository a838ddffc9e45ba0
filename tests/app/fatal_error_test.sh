#!/usr/bin/env bash
# tests/app/fatal_error_test.sh GAME
# The real game, in a real display, with a save folder that it cannot use: started from a terminal
# it says why and ends at once; started with no terminal it shows why in a box too, and ends once
# the box is closed.
set -euo pipefail
game=$1

if [[ -z ${TESSARIM_OWN_DISPLAY:-} ]]; then
    TESSARIM_OWN_DISPLAY=1 exec xvfb-run --auto-servernum "$0" "$@"
fi

scratch=$(mktemp -d)
box_game=
# The box has a process of its own, so the game runs in its own group, which is ended whole.
set -m
trap '[[ -z $box_game ]] || kill -- -"$box_game" 2>/dev/null; rm -rf "$scratch"' EXIT
touch "$scratch/file"
run=("$game" --save-dir "$scratch/file/saves" --lang en)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none

fail() {
    echo "fatal error: $1" >&2
    exit 1
}
says_why() { grep -q '^tessarim: cannot use the save folder .*/file/saves' "$1"; }
# The box's window, once it is shown. Its name is in a type that xdotool cannot read.
box_window() {
    local window
    for window in $(xwininfo -root -tree | awk '$2 == "\"Tessarim\":" { print $1 }'); do
        if xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# `script` gives the game a terminal. The limit only keeps a game that waits from hanging the test.
# timeout runs script in a process group of its own, in the background of any terminal that the
# test was started from; given that terminal as its input, script would set its mode and read it,
# and be stopped there. So it reads nothing, and the game still has script's terminal.
status=0
timeout 60 script --quiet --return --command "${run[*]@Q}" /dev/null </dev/null \
    >"$scratch/terminal" || status=$?
((status == 1)) || fail "started from a terminal, the game ended with $status rather than 1"
says_why "$scratch/terminal" || fail "the terminal was not told why: $(cat "$scratch/terminal")"

"${run[@]}" </dev/null >/dev/null 2>"$scratch/error" &
box_game=$!
deadline=$((SECONDS + 60))
until box=$(box_window); do
    ((SECONDS < deadline)) && kill -0 "$box_game" 2>/dev/null ||
        fail "with no terminal, no box was shown"
    sleep 0.2
done
says_why "$scratch/error" || fail "standard error was not told why: $(cat "$scratch/error")"
xdotool key --window "$box" Return
status=0
timeout 60 tail --pid="$box_game" -f /dev/null || fail "the game stayed after its box was closed"
wait "$box_game" || status=$?
box_game=
((status == 1)) || fail "after its box the game ended with $status rather than 1"

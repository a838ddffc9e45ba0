#!/usr/bin/env bash
# tests/window/real_window_test.sh BIN_DIR
# Starts the real game in a real window, with no sound device and no window manager, and plays with
# real pointer events: the beginning of a match on the full screen, then a whole match in a window.
# Only a finished match takes the stake out of the save file again.
set -euo pipefail
bin=$(cd "${1:?usage: real_window_test.sh BIN_DIR}" && pwd)

if [[ -z ${TESSARIM_OWN_DISPLAY:-} ]]; then
    TESSARIM_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args '-screen 0 1920x1200x24' "$0" "$bin"
fi

saves=$(mktemp -d)
cd /
game=
trap 'kill "$game" 2>/dev/null || true; rm -rf "$saves"' EXIT

fail() {
    echo "real window: $1" >&2
    exit 1
}

# start NAME [OPTION...]: the game, with a save folder of that name, and its window.
start() {
    save=$saves/$1
    mkdir "$save"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$bin/tessarim" --save-dir "$save" --seed 1 --server http://127.0.0.1:1 "${@:2}" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessarim$') || fail "no window"
}

# The display is half as large again as the logical screen, with a bar of 60 pixels above and below.
point() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 3 / 2 + 60)); }
click() { point "$1" "$2" && xdotool click 1 && sleep 0.3; }
drag() { point "$1" "$2" && xdotool mousedown 1 && point "$3" "$4" && xdotool mouseup 1 && sleep 0.1; }
in_match() { grep -qs '^stake = level' "$save/Init.ini"; }

# Nothing here depends on how fast the machine is: what comes too early does nothing, and is
# tried again.
begin_match() {
    until in_match; do
        ((SECONDS < deadline)) && kill -0 "$game" || fail "the match did not begin$1"
        click 286 512 # BATTLE
        click 514 246 # level 1
    done
}
deadline=$((SECONDS + 360))

# With no window manager to make it so, the window fills the display all the same, and the whole
# picture is laid out for it.
start full --fullscreen
eval "$(xdotool getwindowgeometry --shell "$window")"
((X == 0 && Y == 0 && WIDTH == 1920 && HEIGHT == 1200)) ||
    fail "a full-screen window stands at $X,$Y and is $WIDTH by $HEIGHT"
begin_match " on the full screen"
kill -TERM "$game"
wait "$game" || fail "the game did not close cleanly"

start windowed
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1920 1200
begin_match ""

while in_match; do
    for card in "278 158" "106 375" "278 375" "106 592" "278 592"; do
        for field in {0..8}; do
            ((SECONDS < deadline)) && kill -0 "$game" || fail "the match did not end"
            in_match || break 2
            # shellcheck disable=SC2086
            drag $card $((488 + 168 * (field % 3))) $((152 + 217 * (field / 3)))
        done
    done
done

kill -TERM "$game"
wait "$game" || fail "the game did not close cleanly"
echo "real window: a whole match was played"

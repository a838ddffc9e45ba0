#!/usr/bin/env bash
# tests/window/real_window_test.sh BIN_DIR
# Starts the real game in a real window, with no sound device, and plays a whole match with real
# pointer events. Only a finished match takes the stake out of the save file again.
set -euo pipefail
bin=$(cd "${1:?usage: real_window_test.sh BIN_DIR}" && pwd)

if [[ -z ${TESSARIM_OWN_DISPLAY:-} ]]; then
    TESSARIM_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args '-screen 0 1920x1200x24' "$0" "$bin"
fi

save=$(mktemp -d)
cd /
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$bin/tessarim" --save-dir "$save" --seed 1 --server http://127.0.0.1:1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$save"' EXIT

fail() {
    echo "real window: $1" >&2
    exit 1
}

# Half as large again as the logical screen, with a bar of 60 pixels above and below.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessarim$') || fail "no window"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1920 1200
point() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 3 / 2 + 60)); }
click() { point "$1" "$2" && xdotool click 1 && sleep 0.3; }
drag() { point "$1" "$2" && xdotool mousedown 1 && point "$3" "$4" && xdotool mouseup 1 && sleep 0.1; }
in_match() { grep -qs '^stake = level' "$save/Init.ini"; }

# Nothing here depends on how fast the machine is: what comes too early does nothing, and is
# tried again.
deadline=$((SECONDS + 300))
until in_match; do
    ((SECONDS < deadline)) && kill -0 "$game" || fail "the match did not begin"
    click 286 512 # BATTLE
    click 514 246 # level 1
done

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

#!/usr/bin/env bash
# The game's program starts without the libraries that its first frame does not need: the game
# loads them itself once it does, so their start-up does not delay the menu.
set -euo pipefail
program=$1

loaded=$(ldd "$program")
missed=0
for library in libcurl libSDL2_mixer libSDL2_ttf libfontconfig; do
    if grep -q "$library" <<<"$loaded"; then
        echo "the game's program loads $library at its start" >&2
        missed=1
    fi
done
exit "$missed"

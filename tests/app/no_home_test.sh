#!/usr/bin/env bash
# tests/app/no_home_test.sh GAME DRIVER
# A user with no HOME and no home folder in the password database cannot have a save folder found
# for them, so both programs refuse to start, in one line, rather than save below whatever folder
# they were started from. Becoming such a user takes root; elsewhere the test is skipped.
set -euo pipefail
game=$1
driver=$2

((EUID == 0)) || exit 77
user=54321
while getent passwd "$user" >/dev/null; do ((++user)); done

started_in=$(mktemp -d)
trap 'rm -rf "$started_in"' EXIT
chmod 777 "$started_in"
cd "$started_in"

for program in "$game" "$driver"; do
    name=$(basename "$program")
    if complaint=$(setpriv --reuid "$user" --regid "$user" --clear-groups \
        env -u HOME -u XDG_DATA_HOME "$program" --lang en 2>&1 </dev/null); then
        echo "$name started with no home folder" >&2
        exit 1
    fi
    if [[ $complaint != "$name: "*--save-dir* || $complaint == *$'\n'* ]]; then
        echo "$name did not refuse in one line: $complaint" >&2
        exit 1
    fi
done
if [[ -n $(ls -A) ]]; then
    echo "a save was made in the folder that the game was started from" >&2
    exit 1
fi

#!/usr/bin/env bash
# tests/app/no_home_test.sh GAME DRIVER
# A user with no HOME and no home folder in the password database cannot have a save folder found
# for them, so both programs refuse to start, in one line, rather than save below whatever folder
# they were started from. Becoming such a user takes root; elsewhere the test is skipped.
set -euo pipefail
game=$1
driver=$2

skip() {
    echo "skipped: $1" >&2
    exit 77
}
((EUID == 0)) || skip "becoming a user with no home takes root"
user=54321
while getent passwd "$user" >/dev/null; do ((++user)); done
as_user() { setpriv --reuid "$user" --regid "$user" --clear-groups "$@"; }
# A build in a folder that is closed to other users, such as a home folder, cannot be run by them.
for program in "$game" "$driver"; do
    as_user test -x "$program" ||
        skip "user $user may not run $program, since it or a folder above it is closed to others"
done

started_in=$(mktemp -d)
trap 'rm -rf "$started_in"' EXIT
chmod 777 "$started_in"
cd "$started_in"

for program in "$game" "$driver"; do
    name=$(basename "$program")
    if complaint=$(as_user env -u HOME -u XDG_DATA_HOME "$program" --lang en 2>&1 </dev/null); then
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

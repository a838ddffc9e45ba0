#!/usr/bin/env bash
# tests/app/no_home_test.sh GAME DRIVER
# A user with no HOME and no home folder in the password database cannot have a save folder found
# for them, so both programs refuse to start, in one line, rather than save below whatever folder
# they were started from.
set -euo pipefail
game=$1
driver=$2

skip() {
    echo "skipped: $*" >&2
    exit 77
}
user=54321
while getent passwd "$user" >/dev/null; do ((++user)); done

# In a user namespace of its own, any user may be a uid that the password database does not know,
# while files are still reached as the real user: a build in a home folder that is closed to others
# stays in reach. Where such namespaces are not allowed, root can still become that uid outright.
if no_namespace=$(unshare --user --map-user="$user" --map-group="$user" true 2>&1); then
    as_user() { unshare --user --map-user="$user" --map-group="$user" "$@"; }
elif ((EUID == 0)); then
    as_user() { setpriv --reuid "$user" --regid "$user" --clear-groups "$@"; }
    # That uid is another user, and a build in a folder closed to others cannot be run by it.
    for program in "$game" "$driver"; do
        as_user test -x "$program" ||
            skip "no user namespace (${no_namespace%%$'\n'*}), and user $user may not run" \
                "$program, since it or a folder above it is closed to others"
    done
else
    skip "becoming a user with no home takes root or a user namespace, and none could be made" \
        "(${no_namespace%%$'\n'*})"
fi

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

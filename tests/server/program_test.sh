#!/usr/bin/env bash
# The server program says where it listens, stops cleanly on SIGTERM, and explains a bad option.
set -euo pipefail
program=$1

exec 3< <(exec "$program" --listen 127.0.0.1:0)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r greeting <&3

# A connection that is still open must not hold up the stop.
exec 4<>"/dev/tcp/127.0.0.1/${greeting##*:}"
printf 'GET /zv.php?act=status HTTP/1.1\r\n\r\n' >&4
read -r status <&4
[[ $status == 'HTTP/1.1 200 OK'* ]]
kill -TERM "$server"
wait "$server"
trap - EXIT

for option in --dance --listen --listen=nowhere --listen=0.0.0.0:99999; do
    if complaint=$("$program" "$option" 2>&1); then exit 1; fi
    [[ $complaint == 'tessarim-server: '* && $complaint != *$'\n'* ]]
done

# A port out of range is named as such.
for address in 0.0.0.0:99999 '[::1]:-1' 127.0.0.1: 8731; do
    if complaint=$("$program" --listen "$address" 2>&1); then exit 1; fi
    [[ $complaint == *'--listen needs a host, and a port from 1 to 65535'*"'$address'"* ]]
done

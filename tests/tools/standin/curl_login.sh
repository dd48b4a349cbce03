#!/usr/bin/env bash
# The stand-in starts from one command and answers a plain curl login the way the terminal reads it.
set -euo pipefail
standin=$1
state=$(mktemp -d)
log="$state/out"
# setpriv: the stand-in dies with this script even where a timeout kills it past its trap.
setpriv --pdeathsig KILL "$standin" --host 127.0.0.1 --game-port 0 --print-port 0 --scanner-port 0 --control-port 0 --classic-port 0 --classic-init-port 0 \
  --state-dir "$state" >"$log" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$state"' EXIT
for _ in $(seq 100); do [ -s "$log" ] && break; sleep 0.05; done
port=$(head -n 1 "$log" | sed -E 's/.*"game":([0-9]+).*/\1/')
reply=$(curl -s -X POST "http://127.0.0.1:$port/api/login?0.25" -d 'username=demo&password=demo123')
for key in '"status":true' '"version":"2.7"' '"api_token":"' '"uid":' '"credit":' '"jokercard":0' '"sorat":0'; do
  case "$reply" in *"$key"*) ;; *) echo "login reply lacks $key: $reply"; exit 1 ;; esac
done
wrong=$(curl -s -X POST "http://127.0.0.1:$port/api/login?0.5" -d 'username=demo&password=nope')
case "$wrong" in *'"status":false'*) ;; *) echo "a wrong password was not refused: $wrong"; exit 1 ;; esac
echo "ok: $reply"

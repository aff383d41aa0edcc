#!/usr/bin/env bash
# Fetch speed of the driver against a bare Thrift client, in one run. The test ZevoServer2 replays one
# pre-encoded FetchResults reply (blocks of 10,000 rows of eight mixed-type columns), so that it costs
# about a socket write per block. Over the plain and the SASL PLAIN transport, each of three readers
# fetches every row, REPEATS times in turn: the bare client generated with templates from the same
# IDL, the driver through unixODBC with bound column arrays of 1,000 rows, and the driver with SQLFetch
# and SQLGetData of each column. Prints the best rate of each, its ratio to the bare client and the
# peak resident memory, and the machine's load.
# Usage: bench/fetch_vs_thrift.sh [build folder] [rows] [repeats]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}
repeats=${3:-3}
block=10000
query="select * from replay"

cmake --build "$build" --target ZevoThriftFetchBench ZevoOdbcFetchBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh

rate() { sed -E 's/.* ([0-9]+) rows\/s.*/\1/' <<<"$1"; }
rss() { sed -E 's/.*peak RSS ([0-9]+) KiB.*/\1/' <<<"$1"; }
best() { sort -n | tail -1; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-10s %-10s %12s %7s %14s\n' transport reader rows/s ratio "peak RSS KiB"
for transport in plain sasl; do
  server_options=(--lifetime 3600 --replay-rows "$rows" --replay-block "$block")
  keys="AuthMech=0;"
  bare_sasl=()
  if [ "$transport" = sasl ]; then
    server_options+=(--transport sasl --user bench:bench)
    keys="AuthMech=3;UID=bench;PWD=bench;"
    bare_sasl=(bench bench)
  fi
  start_zevoserver2 "$build" "${server_options[@]}"
  : > "$folder/bare" ; : > "$folder/bound" ; : > "$folder/getdata"
  for _ in $(seq 1 "$repeats"); do
    out=$("$build/bench/ZevoThriftFetchBench" "$port" "$block" "$query" "${bare_sasl[@]}")
    echo "$(rate "$out") $(rss "$out")" >> "$folder/bare"
    for mode in bound getdata; do
      out=$(run_with_driver "$build/bench/ZevoOdbcFetchBench" "$port" "$mode" 1000 "$block" "$query" "$keys")
      echo "$(rate "$out") $(rss "$out")" >> "$folder/$mode"
    done
  done
  bare=$(best < "$folder/bare")
  for reader in bare bound getdata; do
    line=$(best < "$folder/$reader")
    awk -v t="$transport" -v r="$reader" -v l="$line" -v b="${bare%% *}" \
      'BEGIN { split(l, f, " "); printf "%-10s %-10s %12d %7.2f %14d\n", t, r, f[1], f[1] / b, f[2] }'
  done
  stop_zevoserver2
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

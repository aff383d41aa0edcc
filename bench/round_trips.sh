#!/usr/bin/env bash
# Round trips and threads, in one run on the test ZevoServer2:
# 1. Each user call's requests (counted in the server's request log, exact) and median time through
#    the driver beside a bare Thrift client making the requests that answer the same call, on the
#    server's three schemas and on 56 (53 extra empty ones), which a call that names one schema
#    must not feel.
# 2. Rows/s of one process with 1, 2 and 4 threads, each on its own connection reading the whole
#    replayed result (SQLGetData of every column, and bound arrays of 1,000 rows), beside 1, 2 and 4
#    processes of one thread each started together.
# Times are of a shared machine: read the ratios, measured side by side. The load is printed.
# Usage: bench/round_trips.sh [build folder] [repeats] [rows]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repeats=${2:-20}
rows=${3:-500000}
block=10000
query="select * from replay"

# ZEVO_BENCH_NO_BUILD=1 runs what is built (another build of the driver may be measured meanwhile).
[ -n "${ZEVO_BENCH_NO_BUILD:-}" ] || cmake --build "$build" --target ZevoRoundTripsBench ZevoOdbcFetchBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for extra in 0 53; do
  log=$(mktemp /tmp/zevo-round-trips.XXXXXX)
  start_zevoserver2 "$build" --record "$log" --extra-schemas "$extra"
  echo
  echo "$((3 + extra)) schemas (driver | bare client; requests, TCP connections, median ms of $repeats):"
  run_with_driver "$build/bench/ZevoRoundTripsBench" "$port" "$log" "$repeats"
  stop_zevoserver2
  rm -f "$log"
done

echo
printf '%-8s %-10s %8s %14s %8s\n' mode layout workers rows/s ratio
start_zevoserver2 "$build" --replay-rows "$rows" --replay-block "$block"
rate() { sed -E 's/.* ([0-9]+) rows\/s.*/\1/' <<<"$1"; }
for mode in getdata bound; do
  one=""
  for workers in 1 2 4; do
    out=$(run_with_driver "$build/bench/ZevoOdbcFetchBench" "$port" "$mode" 1000 "$block" "$query" "AuthMech=0;" "$workers")
    r=$(rate "$out")
    [ -z "$one" ] && one=$r
    awk -v m="$mode" -v w="$workers" -v r="$r" -v o="$one" 'BEGIN { printf "%-8s %-10s %8d %14d %8.2f\n", m, "threads", w, r, r / o }'
  done
  for workers in 1 2 4; do
    started=$(date +%s.%N)
    pids=()
    for _ in $(seq 1 "$workers"); do
      run_with_driver "$build/bench/ZevoOdbcFetchBench" "$port" "$mode" 1000 "$block" "$query" >/dev/null &
      pids+=($!)
    done
    wait "${pids[@]}"
    ended=$(date +%s.%N)
    awk -v m="$mode" -v w="$workers" -v s="$started" -v e="$ended" -v n="$rows" -v o="$one" \
      'BEGIN { r = w * n / (e - s); printf "%-8s %-10s %8d %14d %8.2f\n", m, "processes", w, r, r / o }'
  done
done
stop_zevoserver2
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

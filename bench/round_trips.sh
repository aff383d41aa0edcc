#!/usr/bin/env bash
# Round trips and threads, in one run on the test ZevoServer2:
# 1. Each user call's requests (counted in the server's request log, exact) and median time through
#    the driver beside a bare Thrift client making the requests that answer the same call, on the
#    server's three schemas and on 56 (53 extra empty ones), which a call that names one schema
#    must not feel.
# 2. Rows/s of one process with 1, 2, 4 and 8 threads, each on its own connection reading the whole
#    replayed result (SQLGetData of every column, and bound arrays of 1,000 rows), beside as many
#    processes of one thread each started together, the two in turn, rounds of pairs.
# Times are of a shared machine: read the ratios, measured side by side. The load is printed.
# ZEVO_BENCH_TASKSET=<cpus> runs every client (both sides) under taskset -c <cpus>.
# Usage: bench/round_trips.sh [build folder] [repeats] [rows] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repeats=${2:-20}
rows=${3:-500000}
rounds=${4:-5}
block=10000
query="select * from replay"

. bench/zevoserver2.sh
build_and_show_load "$build" ZevoRoundTripsBench ZevoOdbcFetchBench
for extra in 0 53; do
  log=$(mktemp /tmp/zevo-round-trips.XXXXXX)
  start_zevoserver2 "$build" --record "$log" --extra-schemas "$extra"
  echo
  echo "$((3 + extra)) schemas (driver | bare client; requests, TCP connections, median ms of $repeats):"
  run_with_driver "$build/bench/ZevoRoundTripsBench" "$port" "$log" "$repeats"
  stop_zevoserver2
  rm -f "$log"
done

# Threads against processes: in each round, one process of W threads and W processes of one thread
# each, in turn (the order swapped every round), both timed from outside alike (start-up and
# connects included), each worker reading the whole result; the ratio is taken within the round and
# its median printed. CPU is the processes' own accounting (user + system), per 10^6 rows.
echo
echo "threads against processes, medians of $rounds rounds of $rows rows per worker${ZEVO_BENCH_TASKSET:+ (taskset -c $ZEVO_BENCH_TASKSET)}:"
start_zevoserver2 "$build" --replay-rows "$rows" --replay-block "$block"
pin=()
[ -z "${ZEVO_BENCH_TASKSET:-}" ] || pin=(taskset -c "$ZEVO_BENCH_TASKSET")
# The server encodes its replies once, at the first read: not inside a round.
run_with_driver "$build/bench/ZevoOdbcFetchBench" "$port" getdata 1 "$block" "$query" >/dev/null
cpu_of() { sed -nE 's/.*CPU ([0-9.]+) s.*/\1/p' "$1" | awk '{ s += $1 } END { printf "%.6f", s }'; }
# Prints "<wall seconds> <cpu seconds>" of one side.
one_side() {
  local layout=$1 mode=$2 workers=$3 out started ended
  out=$(mktemp /tmp/zevo-round-trips-out.XXXXXX)
  started=$(date +%s.%N)
  if [ "$layout" = threads ]; then
    run_with_driver "${pin[@]}" "$build/bench/ZevoOdbcFetchBench" "$port" "$mode" 1000 "$block" "$query" "AuthMech=0;" "$workers" >>"$out"
  else
    local pids=()
    for _ in $(seq 1 "$workers"); do
      run_with_driver "${pin[@]}" "$build/bench/ZevoOdbcFetchBench" "$port" "$mode" 1000 "$block" "$query" >>"$out" &
      pids+=($!)
    done
    wait "${pids[@]}"
  fi
  ended=$(date +%s.%N)
  local read_rows
  read_rows=$(sed -nE 's/.*: ([0-9]+) rows in .*/\1/p' "$out" | awk '{ s += $1 } END { print s + 0 }')
  if [ "$read_rows" != "$((workers * rows))" ]; then
    echo "$layout of $workers read $read_rows rows, not $((workers * rows))" >&2
    exit 1
  fi
  echo "$(awk -v s="$started" -v e="$ended" 'BEGIN { printf "%.6f", e - s }') $(cpu_of "$out")"
  rm -f "$out"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-8s %7s %14s %14s %12s %12s %10s %10s %6s\n' mode workers "threads rows/s" "procs rows/s" "thr CPU/1e6" "proc CPU/1e6" "rate t/p" "CPU t/p" aim
for mode in getdata bound; do
  for workers in 1 2 4 8; do
    rates_t=() rates_p=() cpus_t=() cpus_p=() ratios=() cpu_ratios=()
    for round in $(seq 1 "$rounds"); do
      wt="" wp=""
      if [ $((round % 2)) -eq 1 ]; then
        read -r wt ct < <(one_side threads "$mode" "$workers")
        read -r wp cp < <(one_side processes "$mode" "$workers")
      else
        read -r wp cp < <(one_side processes "$mode" "$workers")
        read -r wt ct < <(one_side threads "$mode" "$workers")
      fi
      [ -n "$wt" ] && [ -n "$wp" ] || exit 1
      rates_t+=("$(awk -v w="$workers" -v n="$rows" -v s="$wt" 'BEGIN { print w * n / s }')")
      rates_p+=("$(awk -v w="$workers" -v n="$rows" -v s="$wp" 'BEGIN { print w * n / s }')")
      cpus_t+=("$(awk -v w="$workers" -v n="$rows" -v c="$ct" 'BEGIN { print c * 1e6 / (w * n) }')")
      cpus_p+=("$(awk -v w="$workers" -v n="$rows" -v c="$cp" 'BEGIN { print c * 1e6 / (w * n) }')")
      ratios+=("$(awk -v a="$wt" -v b="$wp" 'BEGIN { print b / a }')")
      cpu_ratios+=("$(awk -v a="$ct" -v b="$cp" 'BEGIN { print a / b }')")
    done
    aim=""
    [ "$mode" = bound ] && [ "$workers" = 4 ] && aim=">=0.95"
    printf '%-8s %7d %14.0f %14.0f %12.3f %12.3f %10.3f %10.3f %6s\n' "$mode" "$workers" \
      "$(printf '%s\n' "${rates_t[@]}" | median)" "$(printf '%s\n' "${rates_p[@]}" | median)" \
      "$(printf '%s\n' "${cpus_t[@]}" | median)" "$(printf '%s\n' "${cpus_p[@]}" | median)" \
      "$(printf '%s\n' "${ratios[@]}" | median)" "$(printf '%s\n' "${cpu_ratios[@]}" | median)" "$aim"
  done
done
stop_zevoserver2
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

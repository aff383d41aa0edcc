#!/usr/bin/env bash
# Fetch speed of the driver against a bare Thrift client and against other builds of the driver, in
# one run. The test ZevoServer2 replays one pre-encoded FetchResults reply (blocks of 10,000 rows of
# eight mixed-type columns), so that it costs about a socket write per block. Over the plain, the
# SASL PLAIN and the HTTP transport, REPEATS rounds each read every row with: the bare client
# generated with templates from the same IDL (plain and SASL; it speaks no HTTP), then every driver
# build with bound column arrays of 1,000 rows ("bound"), with bound columns of one row ("bound1")
# and with SQLFetch and SQLGetData of each column ("getdata"), the builds taking turns in a new
# order each round. Prints per reader the median rate, the median CPU seconds per 10^6 rows (client
# process) and the peak resident memory; the median over the rounds of each driver's ratio to the
# bare client of its round, and of this build's ratio to each other build in its round, beside the
# aims; and the driver's CPU per row over HTTP against binary. bench/fetch_instructions.sh counts
# the instructions per row of the same readers, which a busy machine does not move.
#
# Usage: bench/fetch_vs_thrift.sh [build folder] [rows] [repeats]
# ZEVO_REFERENCE_DRIVERS="name=/path/libzevoodbc.so ..." adds other builds of the driver, measured
# with this tree's programs and server (build one with `git worktree add --detach ../ref-<hash>
# <hash>` and `cmake --build build --target zevoodbc`). ZEVO_FETCH_TRANSPORTS picks the transports
# (default "plain sasl http"), ZEVO_FETCH_MODES the readers (default "bound bound1 getdata"). Run
# the whole script under `taskset -c N` for figures per CPU (the server, the client and the
# driver's fetch thread then share one CPU), on several CPUs for figures with cores free.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}
repeats=${3:-5}
block=10000
query="select * from replay"
transports=${ZEVO_FETCH_TRANSPORTS:-plain sasl http}
modes=${ZEVO_FETCH_MODES:-bound bound1 getdata}

cmake --build "$build" --target ZevoThriftFetchBench ZevoOdbcFetchBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh
. bench/fetch_modes.sh

this_library=$(cd "$build" && pwd)/libzevoodbc.so
names=(this)
libraries=("$this_library")
for reference in ${ZEVO_REFERENCE_DRIVERS:-}; do
  names+=("${reference%%=*}")
  libraries+=("${reference#*=}")
done

rate() { sed -E 's/.* ([0-9]+) rows\/s.*/\1/' <<<"$1"; }
rss() { sed -E 's/.*peak RSS ([0-9]+) KiB.*/\1/' <<<"$1"; }
cpu() { sed -E 's/.*CPU ([0-9.]+) s.*/\1/' <<<"$1"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "nan"; exit } m = int((NR + 1) / 2); print (NR % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'; }
# Column $2 of file $1 (one line per round), median.
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }
# Median over the rounds of column 1 of file $1 over column 1 of file $2 (same round, same line).
ratio_median() { paste -d' ' "$1" "$2" | awk '{ print $1 / $(NF / 2 + 1) }' | median; }
# The same for rows per CPU second of the client process: file $2's CPU over file $1's (column 2).
cpu_ratio_median() { paste -d' ' "$1" "$2" | awk '{ print $(NF / 2 + 2) / $2 }' | median; }

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; CPUs allowed: $(nproc) ($(taskset -pc $$ | sed 's/.*: //'))"
for transport in $transports; do
  server_options=(--lifetime 3600 --replay-rows "$rows" --replay-block "$block")
  keys="AuthMech=0;"
  bare_sasl=()
  has_bare=1
  case "$transport" in
  sasl)
    server_options+=(--transport sasl --user bench:bench)
    keys="AuthMech=3;UID=bench;PWD=bench;"
    bare_sasl=(bench bench)
    ;;
  http)
    server_options+=(--transport http --http-path /cli)
    keys="AuthMech=7;HTTPPath=cli;"
    has_bare=0
    ;;
  esac
  start_zevoserver2 "$build" "${server_options[@]}"
  for round in $(seq 1 "$repeats"); do
    if [ "$has_bare" = 1 ]; then
      out=$("$build/bench/ZevoThriftFetchBench" "$port" "$block" "$query" "${bare_sasl[@]}")
      echo "$(rate "$out") $(cpu "$out") $(rss "$out")" >> "$results/$transport.bare"
    fi
    # The builds take turns, starting with a different one each round.
    count=${#names[@]}
    for mode in $modes; do
      for turn in $(seq 0 $((count - 1))); do
        i=$(((turn + round) % count))
        printf '[Zevo]\nDriver=%s\n' "${libraries[$i]}" > "$folder/odbcinst.ini"
        fetch_mode_arguments "$mode"
        out=$(run_with_driver "$build/bench/ZevoOdbcFetchBench" "$port" "${args[@]}" "$block" "$query" "$keys")
        echo "$(rate "$out") $(cpu "$out") $(rss "$out")" >> "$results/$transport.$mode.${names[$i]}"
      done
    done
  done
  stop_zevoserver2
  trap 'rm -rf "$results"' EXIT

  echo
  echo "$transport: medians of $repeats rounds of $rows rows"
  printf '%-22s %12s %16s %14s\n' reader rows/s "CPU s/10^6 rows" "peak RSS KiB"
  readers=()
  [ "$has_bare" = 1 ] && readers+=(bare)
  for mode in $modes; do
    for name in "${names[@]}"; do
      readers+=("$mode.$name")
    done
  done
  for reader in "${readers[@]}"; do
    file="$results/$transport.$reader"
    awk '{ print $2 / '"$rows"' * 1000000 }' "$file" > "$file.cpu"
    printf '%-22s %12.0f %16.3f %14.0f\n' "$reader" "$(column_median "$file" 1)" "$(median < "$file.cpu")" \
      "$(column_median "$file" 3)"
  done
  for mode in $modes; do
    case "$mode" in
    bound) aim_bare=1.30 ;;
    bound1) aim_bare=1.20 ;;
    getdata) aim_bare=0.90 ;;
    esac
    if [ "$has_bare" = 1 ]; then
      for name in "${names[@]}"; do
        printf '  %-8s %-10s / bare client   rows/s %6.2f   rows per CPU s %6.2f   (aim >= %s)\n' "$mode" \
          "$name" "$(ratio_median "$results/$transport.$mode.$name" "$results/$transport.bare")" \
          "$(cpu_ratio_median "$results/$transport.$mode.$name" "$results/$transport.bare")" "$aim_bare"
      done
    fi
    for name in "${names[@]:1}"; do
      printf '  %-8s this       / %-12s rows/s %6.2f   rows per CPU s %6.2f   (aim >= 1.00)\n' "$mode" "$name" \
        "$(ratio_median "$results/$transport.$mode.this" "$results/$transport.$mode.$name")" \
        "$(cpu_ratio_median "$results/$transport.$mode.this" "$results/$transport.$mode.$name")"
    done
  done
done

if [[ " $transports " == *" http "* && " $transports " == *" plain "* ]]; then
  echo
  for mode in $modes; do
    for name in "${names[@]}"; do
      http=$(median < "$results/http.$mode.$name.cpu")
      plain=$(median < "$results/plain.$mode.$name.cpu")
      printf 'HTTP / binary, CPU per row, %-8s %-10s %6.2f   (aim <= 1.20)\n' "$mode" "$name" \
        "$(awk -v h="$http" -v p="$plain" 'BEGIN { print h / p }')"
    done
  done
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# Instructions per row of the fetch paths, counted with callgrind, this build beside other builds of
# the driver in one run: steady where the machine's load moves wall and CPU time by tens of percent,
# so that a change of a few percent shows. The test ZevoServer2 replays its pre-encoded result (as
# for bench/fetch_vs_thrift.sh) over the plain transport (ZEVO_FETCH_TRANSPORT=sasl: SASL PLAIN);
# each reader runs twice, over ROWS rows and over a fifth of them, and the difference of the two
# counts over the difference of the rows is the figure per row (connect, execute and loading the
# libraries drop out). Both threads of the driver are counted. Readers: the bare Thrift client, then
# every build with bound arrays of 1,000 rows, with bound columns of one row, and with SQLFetch and
# SQLGetData of each column. Prints per reader the instructions per row, their ratio to the bare
# client's and this build's ratio to each other build (below 1: this build runs fewer), and per
# build the calls per row of the buffered transport's read compiled out of line
# (`TBufferBase::readAll`; inline, it costs a compare and a copy: aim 0).
#
# Usage: bench/fetch_instructions.sh [build folder] [rows]
# ZEVO_REFERENCE_DRIVERS="name=/path/libzevoodbc.so ..." adds other builds, as for fetch_vs_thrift.sh.
# ZEVO_FETCH_MODES picks the driver readers (default "bound bound1 getdata": bound arrays, one-row
# bound columns, SQLGetData). valgrind cannot read the build's split debug information, so every
# library and program is profiled as a copy without it (objcopy --strip-debug; symbols stay).
# ZEVO_KEEP_PROFILES=1 keeps the callgrind files for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-100000}
small=$((rows / 5))
block=10000
query="select * from replay"
modes=${ZEVO_FETCH_MODES:-bound bound1 getdata}

cmake --build "$build" --target ZevoThriftFetchBench ZevoOdbcFetchBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh
. bench/fetch_modes.sh

copies=$(mktemp -d)
work=$(mktemp -d)
cleanup() { [ -n "${ZEVO_KEEP_PROFILES:-}" ] && echo "profiles kept in $work" >&2 || rm -rf "$copies" "$work"; }
trap cleanup EXIT

names=(this)
sources=("$(cd "$build" && pwd)/libzevoodbc.so")
for reference in ${ZEVO_REFERENCE_DRIVERS:-}; do
  names+=("${reference%%=*}")
  sources+=("${reference#*=}")
done
libraries=()
for i in "${!names[@]}"; do
  mkdir -p "$copies/${names[$i]}"
  objcopy --strip-debug "${sources[$i]}" "$copies/${names[$i]}/libzevoodbc.so"
  libraries+=("$copies/${names[$i]}/libzevoodbc.so")
done
objcopy --strip-debug "$build/bench/ZevoThriftFetchBench" "$copies/ZevoThriftFetchBench"
objcopy --strip-debug "$build/bench/ZevoOdbcFetchBench" "$copies/ZevoOdbcFetchBench"

# The total instructions of a callgrind output file, all threads.
total() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }
# Calls of functions whose name matches $2 in callgrind output file $1 (strings not compressed).
calls_to() {
  awk -v pattern="$2" '
    /^cfn=/ { target = substr($0, 5); next }
    /^calls=/ { if (target ~ pattern) { split(substr($0, 7), c, " "); n += c[1] } next }
    END { print n + 0 }' "$1"
}
profile() {
  local out=$1
  shift
  valgrind --tool=callgrind --compress-strings=no --compress-pos=no --callgrind-out-file="$out" "$@" \
    >"$out.log" 2>&1
  # Every row read, or the count means nothing.
  grep -q " $size rows" "$out.log" || { echo "$out: not $size rows read:" >&2; cat "$out.log" >&2; exit 1; }
}

# ZEVO_FETCH_TRANSPORT=sasl counts over SASL PLAIN instead.
transport=${ZEVO_FETCH_TRANSPORT:-plain}
server_options=()
keys="AuthMech=0;"
bare_sasl=()
case "$transport" in
plain) ;;
sasl)
  server_options=(--transport sasl --user bench:bench)
  keys="AuthMech=3;UID=bench;PWD=bench;"
  bare_sasl=(bench bench)
  ;;
*)
  echo "unknown transport: $transport (plain or sasl)" >&2
  exit 2
  ;;
esac

start_server() {
  start_zevoserver2 "$build" --lifetime 3600 --replay-rows "$1" --replay-block "$block" "${server_options[@]}"
}

# Each reader at both sizes; one server per size, so the size is the server's.
for size in "$rows" "$small"; do
  start_server "$size"
  profile "$work/bare.$size" "$copies/ZevoThriftFetchBench" "$port" "$block" "$query" "${bare_sasl[@]}"
  for mode in $modes; do
    for i in "${!names[@]}"; do
      printf '[Zevo]\nDriver=%s\n' "${libraries[$i]}" > "$folder/odbcinst.ini"
      fetch_mode_arguments "$mode"
      run_with_driver profile "$work/$mode.${names[$i]}.$size" \
        "$copies/ZevoOdbcFetchBench" "$port" "${args[@]}" "$block" "$query" "$keys"
    done
  done
  stop_zevoserver2
  trap cleanup EXIT
done

per_row() { awk -v a="$(total "$1.$rows")" -v b="$(total "$1.$small")" -v n=$((rows - small)) \
  'BEGIN { printf "%.0f", (a - b) / n }'; }

echo "instructions per row (callgrind, both threads, $rows less $small replayed rows, $transport transport)"
bare=$(per_row "$work/bare")
printf '%-20s %10s %12s\n' reader "per row" "/ bare"
printf '%-20s %10s %12s\n' bare "$bare" 1.00
for mode in $modes; do
  for name in "${names[@]}"; do
    figure=$(per_row "$work/$mode.$name")
    echo "$figure" > "$work/$mode.$name.figure"
    printf '%-20s %10s %12.3f\n' "$mode.$name" "$figure" "$(awk -v a="$figure" -v b="$bare" 'BEGIN { print a / b }')"
  done
done
for mode in $modes; do
  for name in "${names[@]:1}"; do
    printf '  %-8s this / %-12s %6.3f   (below 1.00: fewer instructions)\n' "$mode" "$name" \
      "$(awk -v a="$(cat "$work/$mode.this.figure")" -v b="$(cat "$work/$mode.$name.figure")" 'BEGIN { print a / b }')"
  done
done
for name in "${names[@]}"; do
  for mode in $modes; do
    a=$(calls_to "$work/$mode.$name.$rows" 'TBufferBase::readAll')
    b=$(calls_to "$work/$mode.$name.$small" 'TBufferBase::readAll')
    printf 'out-of-line TBufferBase::readAll, %-8s %-10s %6.2f calls per row   (aim 0)\n' "$mode" "$name" \
      "$(awk -v a="$a" -v b="$b" -v n=$((rows - small)) 'BEGIN { print (a - b) / n }')"
  done
done

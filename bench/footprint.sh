#!/usr/bin/env bash
# What a connection costs the process: the driver through unixODBC over the plain and the SASL PLAIN
# transport, a query of a few rows fetched, beside the bare Thrift client reading the same rows.
# Prints the peak resident memory of each, the libraries the driver's process maps and whether
# libcurl is among them, and the time to connect (the driver's load included), best of REPEATS.
# Usage: bench/footprint.sh [build folder] [rows] [repeats]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-10}
repeats=${3:-5}
query="select * from replay"

cmake --build "$build" --target DriverFootprint ZevoThriftFetchBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh

field() { sed -E "s/.*$1.*/\\1/" <<<"$2"; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-10s %14s %14s %7s %12s  %s\n' transport "bare RSS KiB" "driver RSS KiB" ratio "connect ms" "libraries mapped"
for transport in plain sasl; do
  server_options=(--replay-rows "$rows" --replay-block 10000)
  keys="AuthMech=0;"
  bare_sasl=()
  if [ "$transport" = sasl ]; then
    server_options+=(--transport sasl --user bench:bench)
    keys="AuthMech=3;UID=bench;PWD=bench;"
    bare_sasl=(bench bench)
  fi
  start_zevoserver2 "$build" "${server_options[@]}"
  bare_rss=
  driver_rss=
  connect=
  for _ in $(seq 1 "$repeats"); do
    out=$("$build/bench/ZevoThriftFetchBench" "$port" 10000 "$query" "${bare_sasl[@]}")
    value=$(field 'peak RSS ([0-9]+) KiB' "$out")
    bare_rss=$(printf '%s\n' $bare_rss "$value" | sort -n | head -1)
    out=$(run_with_driver "$build/bench/DriverFootprint" "$port" "$query" "$keys")
    value=$(field 'peak RSS ([0-9]+) KiB' "$out")
    driver_rss=$(printf '%s\n' $driver_rss "$value" | sort -n | head -1)
    value=$(field 'connect ([0-9.]+) ms' "$out")
    connect=$(printf '%s\n' $connect "$value" | sort -g | head -1)
    libraries="$(field ' ([0-9]+) libraries mapped' "$out"), libcurl $(field 'libcurl (.*)' "$out")"
  done
  awk -v t="$transport" -v b="$bare_rss" -v d="$driver_rss" -v l="$libraries" -v c="$connect" \
    'BEGIN { printf "%-10s %14d %14d %7.2f %12.1f  %s\n", t, b, d, d / b, c, l }'
  stop_zevoserver2
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

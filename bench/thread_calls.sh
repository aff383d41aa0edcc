#!/usr/bin/env bash
# Threads of one process against each other in the handle protocol, build against builds, in one
# run on the test ZevoServer2 (bench/ZevoThreadCallsBench.cpp): statement alloc + free, SQLCancel of
# an idle statement and a query's whole sequence on 1, 8 and 32 threads, and a thread fetching the
# replayed result beside 1, 8 and 32 threads allocating and freeing statements. Every build is
# loaded in each process (a driver name each) and every repeat runs each build in turn. Printed
# per measure and thread count: each build's median and this build's over it (the median of the
# repeats' ratios; above 1 is better for rates and shares, below 1 for costs). The load is printed.
# Usage: bench/thread_calls.sh [build folder] [repeats] [rows] <libzevoodbc.so of another build>...
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
repeats=${2:-5}
rows=${3:-100000}
shift 3 || { echo "usage: bench/thread_calls.sh <build> <repeats> <rows> <other libzevoodbc.so>..." >&2; exit 2; }
[ $# -gt 0 ] || { echo "name at least one other build's libzevoodbc.so" >&2; exit 2; }

. bench/zevoserver2.sh
build_and_show_load "$build" ZevoThreadCallsBench
out=$(mktemp /tmp/zevo-thread-calls.XXXXXX)
start_zevoserver2 "$build" --replay-rows "$rows"
register_others "$@"
run_with_driver "$build/bench/ZevoThreadCallsBench" "$port" "$repeats" "${drivers[@]}" > "$out"
stop_zevoserver2

echo "$repeats repeats, $rows replayed rows; this build: $(cd "$build" && pwd)/libzevoodbc.so"
for i in "${!others[@]}"; do echo "other $i: ${others[$i]}"; done
awk -F'|' -v others="${#others[@]}" '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  # Each line: repeat, measure, threads, driver, value, unit.
  {
    key = $2 "|" $3
    if (!(key in seen)) { seen[key] = 1; keys[++count] = key }
    values[key, $4] = values[key, $4] " " $5
    value[key, $4, $1] = $5
    repeatsOf[$1] = 1
  }
  END {
    printf "%-44s %7s %12s", "measure", "threads", "this"
    for (o = 0; o < others; o++) printf " | %12s %10s", "other " o, "this/other"
    printf "\n"
    for (k = 1; k <= count; k++) {
      split(keys[k], part, "|")
      printf "%-44s %7d %12.4g", part[1], part[2], median(values[keys[k], "Zevo"])
      for (o = 0; o < others; o++) {
        d = "ZevoOther" o
        ratios = ""
        for (r in repeatsOf) if (value[keys[k], d, r] + 0 != 0) ratios = ratios " " value[keys[k], "Zevo", r] / value[keys[k], d, r]
        printf " | %12.4g %10.3f", median(values[keys[k], d]), median(ratios)
      }
      printf "\n"
    }
  }' "$out"
rm -f "$out"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

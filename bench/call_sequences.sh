#!/usr/bin/env bash
# The call sequences applications make, build against build, in one run on the test ZevoServer2:
# SQLExecDirect and SQLPrepare + SQLExecute with their fetch (native road, translated road, and a
# marker bound), a catalog call and a connect. Each round runs one process of each build in turn
# (the order turned every round); each process gives every sequence's requests (the server's
# request log, exact) and the median of its repeats. Printed per sequence: this build's requests
# and median time, then for each other build its requests, its median time and the ratio of this
# build to it (the median of the rounds' ratios); then, within each build, prepare + execute
# against exec direct.
# Times are of a shared machine: read the ratios, measured side by side. The load is printed.
# Usage: bench/call_sequences.sh [build folder] [rounds] [repeats] <libzevoodbc.so of another build>...
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-7}
repeats=${3:-30}
shift 3 || { echo "usage: bench/call_sequences.sh <build> <rounds> <repeats> <other libzevoodbc.so>..." >&2; exit 2; }
[ $# -gt 0 ] || { echo "name at least one other build's libzevoodbc.so" >&2; exit 2; }
others=()
for library in "$@"; do others+=("$(realpath "$library")"); done

[ -n "${ZEVO_BENCH_NO_BUILD:-}" ] || cmake --build "$build" --target ZevoCallSequencesBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
log=$(mktemp /tmp/zevo-call-sequences.XXXXXX)
out=$(mktemp -d /tmp/zevo-call-sequences-out.XXXXXX)
start_zevoserver2 "$build" --record "$log"
drivers=(Zevo)
for i in "${!others[@]}"; do
  printf '[ZevoOther%d]\nDriver=%s\n' "$i" "${others[$i]}" >> "$folder/odbcinst.ini"
  drivers+=("ZevoOther$i")
done
for round in $(seq 1 "$rounds"); do
  # Each round starts one build later than the last, so that no build always runs first.
  for k in "${!drivers[@]}"; do
    driver=${drivers[$(((k + round) % ${#drivers[@]}))]}
    run_with_driver "$build/bench/ZevoCallSequencesBench" "$driver" "$port" "$log" "$repeats" \
      | sed "s/^/$round|$driver|/" >> "$out/all"
  done
done
stop_zevoserver2
rm -f "$log"

echo "$rounds rounds of $repeats repeats; this build: $(cd "$build" && pwd)/libzevoodbc.so"
for i in "${!others[@]}"; do echo "other $i: ${others[$i]}"; done
awk -F'|' -v others="${#others[@]}" '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    round = $1; driver = $2; name = $3
    if (!(name in seen)) { seen[name] = 1; names[++count] = name }
    requests[driver, name] = $4
    time[driver, name, round] = $5
    times[driver, name] = times[driver, name] " " $5
    rounds[round] = 1
  }
  END {
    printf "%-40s %8s %10s", "sequence", "requests", "median us"
    for (o = 0; o < others; o++) printf " | %8s %10s %8s", "other " o, "us", "ratio"
    printf "\n"
    for (k = 1; k <= count; k++) {
      name = names[k]
      med["Zevo", name] = median(times["Zevo", name])
      printf "%-40s %8d %10.1f", name, requests["Zevo", name], med["Zevo", name]
      for (o = 0; o < others; o++) {
        d = "ZevoOther" o; ratios = ""
        for (r in rounds) ratios = ratios " " time["Zevo", name, r] / time[d, name, r]
        med[d, name] = median(times[d, name])
        printf " | %8d %10.1f %8.3f", requests[d, name], med[d, name], median(ratios)
      }
      printf "\n"
    }
    printf "\nprepare + execute + fetch against exec direct + fetch, medians within each build:\n"
    split("native translated", roads, " ")
    for (i = 1; i <= 2; i++) {
      p = "prepare + execute + fetch, " roads[i]; e = "exec direct + fetch, " roads[i]
      printf "  %-12s this %.3f", roads[i], med["Zevo", p] / med["Zevo", e]
      for (o = 0; o < others; o++) printf "   other %d %.3f", o, med["ZevoOther" o, p] / med["ZevoOther" o, e]
      printf "\n"
    }
  }' "$out/all"
rm -rf "$out"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# The call sequences applications make, build against build, in one run on the test ZevoServer2:
# SQLExecDirect and SQLPrepare + SQLExecute with their fetch (native road, translated road, and a
# marker bound), a catalog call and a connect. Every build is loaded in each process (a driver
# name each) and every repeat runs each build in turn, so that the builds meet the same load of
# the shared machine; each round is a process of its own. Printed per sequence: each build's
# requests (the server's request log, exact), its median time and its time over this build's (the
# median over the rounds of each round's median of the repeats' ratios); then, within each build,
# prepare + execute against exec direct, taken the same way (each repeat runs every sequence).
# Times are of a shared machine: read the ratios. The load is printed.
# Usage: bench/call_sequences.sh [build folder] [rounds] [repeats] <libzevoodbc.so of another build>...
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-5}
repeats=${3:-50}
shift 3 || { echo "usage: bench/call_sequences.sh <build> <rounds> <repeats> <other libzevoodbc.so>..." >&2; exit 2; }
[ $# -gt 0 ] || { echo "name at least one other build's libzevoodbc.so" >&2; exit 2; }

. bench/zevoserver2.sh
build_and_show_load "$build" ZevoCallSequencesBench
log=$(mktemp /tmp/zevo-call-sequences.XXXXXX)
out=$(mktemp -d /tmp/zevo-call-sequences-out.XXXXXX)
start_zevoserver2 "$build" --record "$log"
register_others "$@"
for round in $(seq 1 "$rounds"); do
  run_with_driver "$build/bench/ZevoCallSequencesBench" "$port" "$log" "$repeats" "${drivers[@]}" \
    | sed "s/^/$round|/" >> "$out/all"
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
  # Within a build: round, "within", driver, road, median ratio of prepare + execute to exec direct.
  $2 == "within" { within[$3, $4] = within[$3, $4] " " $5; next }
  # Each row: round, sequence, driver, requests, median us, median ratio to this build.
  {
    round = $1; name = $2; driver = $3
    if (!(name in seen)) { seen[name] = 1; names[++count] = name }
    requests[driver, name] = $4
    time[driver, name, round] = $5
    times[driver, name] = times[driver, name] " " $5
    ratios[driver, name] = ratios[driver, name] " " $6
    rounds[round] = 1
  }
  END {
    printf "%-40s %8s %10s", "sequence", "requests", "median us"
    for (o = 0; o < others; o++) printf " | %8s %10s %10s", "other " o, "us", "this/other"
    printf "\n"
    for (k = 1; k <= count; k++) {
      name = names[k]
      printf "%-40s %8d %10.1f", name, requests["Zevo", name], median(times["Zevo", name])
      for (o = 0; o < others; o++) {
        d = "ZevoOther" o
        printf " | %8d %10.1f %10.3f", requests[d, name], median(times[d, name]), 1 / median(ratios[d, name])
      }
      printf "\n"
    }
    printf "\nprepare + execute + fetch against exec direct + fetch within each build (median of the rounds):\n"
    split("native translated", roads, " ")
    for (i = 1; i <= 2; i++) {
      printf "  %-12s this %.3f", roads[i], median(within["Zevo", roads[i]])
      for (o = 0; o < others; o++) printf "   other %d %.3f", o, median(within["ZevoOther" o, roads[i]])
      printf "\n"
    }
  }' "$out/all"
rm -rf "$out"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

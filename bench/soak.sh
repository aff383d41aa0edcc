#!/usr/bin/env bash
# The soak: starts the test ZevoServer2, registers the built driver in private driver-manager files
# and runs bench/ZevoSoak (connect, query, fetch all, disconnect for the given cycles, then the given
# statements on one connection), which prints resident memory, descriptors and threads every 500.
# Usage: bench/soak.sh [build folder] [cycles] [statements] [query]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cycles=${2:-10000}
statements=${3:-10000}
query=${4:-select * from alltypes}

cmake --build "$build" --target ZevoSoak zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh
start_zevoserver2 "$build" --lifetime 86400
run_with_driver "$build/bench/ZevoSoak" "$port" "$cycles" "$statements" "$query"

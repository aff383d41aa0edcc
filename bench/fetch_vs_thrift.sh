#!/usr/bin/env bash
# Fetches the rows of the test ZevoServer2's mixed-type table bench twice in one run: through
# unixODBC and the driver (bound columns, rowset 1000, blocks of 1000) and with a bare Thrift client
# (blocks of 1000) that only decodes the replies; prints both rates and their ratio.
# Usage: bench/fetch_vs_thrift.sh [build folder] [rows]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}

cmake --build "$build" --target ZevoThriftFetchBench ZevoOdbcFetchBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh
start_zevoserver2 "$build" --lifetime 3600 --bench-rows "$rows"
driver=$(run_with_driver "$build/bench/ZevoOdbcFetchBench" "$port" 1000 "select * from bench")
echo "$driver"
thrift=$("$build/bench/ZevoThriftFetchBench" "$port" 1000 "select * from bench")
echo "$thrift"
rate() { sed -E 's/.* ([0-9]+) rows\/s.*/\1/' <<<"$1"; }
awk -v d="$(rate "$driver")" -v t="$(rate "$thrift")" 'BEGIN { printf "driver / bare Thrift: %.2f\n", d / t }'

#!/usr/bin/env bash
# Fetches the rows of the test ZevoServer2's mixed-type table bench with a bare Thrift client
# (blocks of 1000) and prints the rate. Usage: bench/fetch_vs_thrift.sh [build folder] [rows]
# The driver's half (the same rows through unixODBC with bound columns and a rowset of 1000) is
# added once the statement layer executes and fetches.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rows=${2:-1000000}

cmake --build "$build" --target ZevoThriftFetchBench zevoserver2_gen >/dev/null
folder=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$folder"' EXIT
/usr/bin/python3 testing/zevoserver2/zevoserver2.py --gen-dir "$build/testing/zevoserver2/gen-py" \
  --port-file "$folder/port" --record /dev/null --lifetime 3600 --bench-rows "$rows" &
server=$!
for _ in $(seq 1 1200); do
  [ -s "$folder/port" ] && break
  sleep 0.1
done
port=$(cat "$folder/port")
"$build/bench/ZevoThriftFetchBench" "$port" 1000 "select * from bench"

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

# The driver registered in private driver-manager files; the system's are never touched.
root=$(pwd)
cat > "$folder/korva.ini" <<INI
[Driver]
ErrorMessagesPath=$root/resources/messages
DriverManagerEncoding=UTF-16
LogLevel=0
ODBCInstLib=libodbcinst.so.2
INI
printf '[Zevo]\nDriver=%s\n' "$(cd "$build" && pwd)/libzevoodbc.so" > "$folder/odbcinst.ini"
: > "$folder/odbc.ini"
driver=$(KORVAINI="$folder/korva.ini" ODBCSYSINI="$folder" ODBCINSTINI=odbcinst.ini ODBCINI="$folder/odbc.ini" \
  "$build/bench/ZevoOdbcFetchBench" "$port" 1000 "select * from bench")
echo "$driver"
thrift=$("$build/bench/ZevoThriftFetchBench" "$port" 1000 "select * from bench")
echo "$thrift"
rate() { sed -E 's/.* ([0-9]+) rows\/s.*/\1/' <<<"$1"; }
awk -v d="$(rate "$driver")" -v t="$(rate "$thrift")" 'BEGIN { printf "driver / bare Thrift: %.2f\n", d / t }'

#!/usr/bin/env bash
# Unknown keys in a connection string: the time of SQLDriverConnect with 0, 1,000, 3,000 and 10,000
# of them on the test ZevoServer2, called on the driver's own export and through unixODBC, in
# interleaved rounds (medians). The keys' share, as a ratio to 1,000 keys', tells linear (3, 10) from
# quadratic (9, 100) handling; what unixODBC adds over the export is the driver manager's own.
# Usage: bench/connect_keys.sh [build folder] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-3}

cmake --build "$build" --target ConnectKeysBench zevoodbc zevoserver2_gen >/dev/null
. bench/zevoserver2.sh

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
start_zevoserver2 "$build"
run_with_driver "$build/bench/ConnectKeysBench" "${ZEVO_DRIVER_LIBRARY:-$build/libzevoodbc.so}" "$port" "$rounds"
stop_zevoserver2

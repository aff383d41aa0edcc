# Sourced by the benchmark scripts that go through the driver manager: starts the test ZevoServer2
# on a free loopback port and registers the built driver as "Zevo" in private driver-manager files.
# start_zevoserver2 <build folder> [server options...] sets folder, server and port, and removes
# them on exit (or at stop_zevoserver2); run_with_driver <command...> runs a command with those files.

# build_and_show_load <build folder> <target>...: builds the targets with the driver and the
# server's generated code (ZEVO_BENCH_NO_BUILD=1 runs what is built, so that another build may be
# measured meanwhile), then prints the machine's load, which the figures depend on.
build_and_show_load() {
  local build=$1
  shift
  [ -n "${ZEVO_BENCH_NO_BUILD:-}" ] || cmake --build "$build" --target "$@" zevoodbc zevoserver2_gen >/dev/null
  echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
}
start_zevoserver2() {
  local build=$1
  shift
  folder=$(mktemp -d)
  trap 'kill "$server" 2>/dev/null || true; rm -rf "$folder"' EXIT
  # An hour at most, unless the options ask for longer: a killed script leaves no server for good.
  /usr/bin/python3 testing/zevoserver2/zevoserver2.py --gen-dir "$build/testing/zevoserver2/gen-py" \
    --port-file "$folder/port" --record /dev/null --lifetime 3600 "$@" &
  server=$!
  for _ in $(seq 1 1200); do
    [ -s "$folder/port" ] && break
    sleep 0.1
  done
  port=$(cat "$folder/port")

  # The driver registered in private driver-manager files; the system's are never touched.
  local root
  root=$(pwd)
  cat > "$folder/korva.ini" <<INI
[Driver]
ErrorMessagesPath=$root/resources/messages
DriverManagerEncoding=UTF-16
LogLevel=0
ODBCInstLib=libodbcinst.so.2
INI
  # ZEVO_DRIVER_LIBRARY measures another build of the driver (an earlier one, for figures before and
  # after) with this tree's programs and server.
  printf '[Zevo]\nDriver=%s\n' "${ZEVO_DRIVER_LIBRARY:-$(cd "$build" && pwd)/libzevoodbc.so}" > "$folder/odbcinst.ini"
  : > "$folder/odbc.ini"
}

# register_others <libzevoodbc.so of another build>...: each registered beside "Zevo" as ZevoOther<i>
# (after start_zevoserver2); sets others (their real paths) and drivers (every driver name, "Zevo" first).
register_others() {
  others=()
  drivers=(Zevo)
  local library
  for library in "$@"; do
    others+=("$(realpath "$library")")
    printf '[ZevoOther%d]\nDriver=%s\n' "$((${#drivers[@]} - 1))" "${others[-1]}" >> "$folder/odbcinst.ini"
    drivers+=("ZevoOther$((${#drivers[@]} - 1))")
  done
}

run_with_driver() {
  KORVAINI="$folder/korva.ini" ODBCSYSINI="$folder" ODBCINSTINI=odbcinst.ini ODBCINI="$folder/odbc.ini" "$@"
}

stop_zevoserver2() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$folder"
  trap - EXIT
}

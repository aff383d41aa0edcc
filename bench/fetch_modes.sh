# Sourced by the fetch benchmarks: fetch_mode_arguments <mode> sets args to ZevoOdbcFetchBench's
# reader and rowset size for a reader name: "bound" (bound arrays of 1,000 rows), "bound1" (bound
# columns of one row) or "getdata" (SQLFetch and SQLGetData of each column).
fetch_mode_arguments() {
  case "$1" in
  bound) args=(bound 1000) ;;
  bound1) args=(bound 1) ;;
  getdata) args=(getdata 1) ;;
  *)
    echo "unknown fetch reader: $1" >&2
    exit 2
    ;;
  esac
}

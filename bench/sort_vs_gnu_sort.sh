#!/bin/sh
# Sorts the same rows with the row store's external merge sort (bench/RowStoreSortBench) and with
# GNU sort under the same memory, in one run, and prints both throughputs.
#
# Usage: bench/sort_vs_gnu_sort.sh [build folder] [rows] [memory MiB]
# Defaults: build, 10000000 rows, 64 MiB. Scratch files go to a private folder under $TMPDIR
# (or /tmp), removed afterwards.
set -eu

BUILD=${1:-build}
ROWS=${2:-10000000}
MEMORY_MB=${3:-64}
BENCH="$BUILD/bench/RowStoreSortBench"

if [ ! -x "$BENCH" ]; then
    echo "missing $BENCH: build the project first" >&2
    exit 1
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/rowstore-sort-XXXXXX")
trap 'rm -rf "$WORK"' EXIT INT TERM
DATA="$WORK/rows.tsv"

now() { date +%s.%N; }

echo "== row store: $ROWS rows of (INTEGER, VARCHAR(16)), ${MEMORY_MB} MiB budget"
# The benchmark generates the rows, writes them for GNU sort, then times fill + sort + ordered read.
ROWSTORE_BENCH_ROWS=$ROWS ROWSTORE_BENCH_MEMORY_MB=$MEMORY_MB ROWSTORE_BENCH_WRITE_DATA="$DATA" \
    ROWSTORE_BENCH_SWAP="$WORK" "$BENCH" --benchmark_counters_tabular=true | tee "$WORK/bench.txt"
ROWSTORE_MS=$(awk '/^BM_SortedTemporaryTable/ { print $2 }' "$WORK/bench.txt")

echo "== GNU sort: LC_ALL=C sort -S ${MEMORY_MB}M on the same rows ($(du -h "$DATA" | cut -f1) of text)"
run_gnu_sort() {
    start=$(now)
    LC_ALL=C sort -t "$(printf '\t')" -k1,1n -S "${MEMORY_MB}M" -T "$WORK" "$@" -o "$WORK/sorted.tsv" "$DATA"
    end=$(now)
    echo "$start $end" | awk '{ printf "%.0f", ($2 - $1) * 1000 }'
}
GNU_SINGLE_MS=$(run_gnu_sort --parallel=1)
GNU_DEFAULT_MS=$(run_gnu_sort)

awk -v rows="$ROWS" -v a="$ROWSTORE_MS" -v b="$GNU_SINGLE_MS" -v c="$GNU_DEFAULT_MS" 'BEGIN {
    printf "%-44s %10s %14s\n", "sorter", "ms", "rows/s"
    printf "%-44s %10.0f %14.0f\n", "row store (fill + sort + read, 1 thread)", a, rows / (a / 1000)
    printf "%-44s %10.0f %14.0f\n", "GNU sort --parallel=1", b, rows / (b / 1000)
    printf "%-44s %10.0f %14.0f\n", "GNU sort (default threads)", c, rows / (c / 1000)
}'

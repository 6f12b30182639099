#!/bin/sh
# A study of many cases spread over local processes with GNU parallel, as docs/batch.md shows:
#   batch_parallel.sh TALDOR_STUDY STUDY CASES
# The joined output of the processes must equal the output of one process.
set -eu
study_program=$1
study=$2
cases=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v parallel >/dev/null 2>&1; then
  echo "FAIL: GNU parallel is not installed (Debian package parallel)" >&2
  exit 1
fi

# Many cases: the example cases repeated, each with a name of its own.
i=0
while [ $i -lt 6 ]; do
  n=0
  while IFS= read -r line; do
    n=$((n + 1))
    printf '{"name": "r%s-%s", %s\n' "$i" "$n" "${line#\{}"
  done <"$cases"
  i=$((i + 1))
done >"$work/cases.jsonl"

"$study_program" --threads 1 "$study" "$work/cases.jsonl" >"$work/single.csv"

# Blocks of 5 lines to 3 processes at a time, kept in input order; one header.
{
  "$study_program" --header-only "$study"
  parallel --will-cite --pipe -k -N 5 -j 3 "$study_program" --threads 2 --no-header "$study" \
    <"$work/cases.jsonl"
} >"$work/merged.csv"

if ! cmp -s "$work/single.csv" "$work/merged.csv"; then
  echo "FAIL: the joined output of parallel differs from one process's" >&2
  diff "$work/single.csv" "$work/merged.csv" | head -20 >&2
  exit 1
fi
rows=$(wc -l <"$work/single.csv")
if [ "$rows" -lt 50 ]; then
  echo "FAIL: only $rows lines of output" >&2
  exit 1
fi
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Prints the instructions (callgrind's count, which the machine's load does
# not move) of one run of league-demo, DEMO (default: the Release build's),
# next to a C program that fwrites the same bytes; with --max, exits 1 when
# their ratio is above RATIO. docs/benchmarks.md has the figures.
#   bench/startup_cost.sh [--max RATIO] [DEMO]
set -euo pipefail

max=""
if [[ "${1:-}" == "--max" ]]; then
  max=$2
  shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:-$root/build/release/app/league-demo}
[[ -x "$demo" ]] || { echo "no program at $demo: build the release preset first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The expected bytes as a C string literal, every byte escaped.
literal=$(od -An -v -tx1 "$root/test/demo/expected_output.txt" | tr -d ' \n' |
  sed 's/../\\x&/g')
cat > "$work/baseline.c" <<C
#include <stdio.h>

static const char text[] = "$literal";

int main(void) {
  fwrite(text, 1, sizeof text - 1, stdout);
  return 0;
}
C
cc -O2 "$work/baseline.c" -o "$work/baseline"

# Instructions callgrind counts for one run of a program, output discarded.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$1" \
      2>&1 >/dev/null | awk '/Collected :/ { print $NF }'
}

# Both must write the expected bytes, or the comparison means nothing.
for program in "$work/baseline" "$demo"; do
  cmp -s "$root/test/demo/expected_output.txt" <("$program") ||
    { echo "$program does not write the expected output" >&2; exit 2; }
done

baseline=$(instructions "$work/baseline")
demo_cost=$(instructions "$demo")
ratio=$(awk -v d="$demo_cost" -v b="$baseline" 'BEGIN { printf "%.3f", d / b }')
echo "baseline (C, fwrite, cc -O2): $baseline instructions"
echo "league-demo:                  $demo_cost instructions"
echo "ratio: $ratio"

if [[ -n "$max" ]] && awk -v r="$ratio" -v m="$max" 'BEGIN { exit !(r > m) }'; then
  echo "start-up cost ratio $ratio is above $max" >&2
  exit 1
fi

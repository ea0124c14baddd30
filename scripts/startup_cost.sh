#!/usr/bin/env bash
# Prints what one run of league-demo costs next to the least a C program can
# spend writing the same 99 bytes with fwrite, both counted in instructions by
# callgrind (a count that does not depend on the machine's load).
#
#   scripts/startup_cost.sh [--max RATIO] [DEMO]
#
# DEMO defaults to the Release build, build/release/app/league-demo. With
# --max, exits 1 when the ratio demo/baseline is above RATIO.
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

cat > "$work/baseline.c" <<'C'
#include <stdio.h>

static const char text[] =
    "{newLeague map[] map[fifth:4 first:1 fourth:3 second:2 third:7]}\n"
    "[first second fourth fifth third]\n";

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

# Both must write the same bytes, or the comparison means nothing.
cmp -s <("$work/baseline") <("$demo") || { echo "the demo's output differs from the baseline's" >&2; exit 2; }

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

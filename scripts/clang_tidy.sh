#!/usr/bin/env bash
# Runs clang-tidy (version 16, configured by .clang-tidy) over every
# translation unit of the project: those in the compile database of a build
# (the library, the demo, the tests and the benchmarks), and the outside
# projects' sources that the tests build on their own. Exits non-zero on any
# finding.
#
#   scripts/clang_tidy.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build/clang, configured by the clang preset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/clang}
[[ -f "$build/compile_commands.json" ]] ||
  { echo "no compile database in $build: configure the clang preset first" >&2; exit 2; }

run-clang-tidy-16 -quiet -j "$(nproc)" -p "$build" "^$root/(app|league)/"

# Sources of the outside projects that tests configure and build themselves.
outside=$(git -C "$root" ls-files '*/package_test/*.cpp')
for source in $outside; do
  echo "clang-tidy-16 $source"
  clang-tidy-16 --quiet "$root/$source" -- -std=c++20 -I"$root"
done

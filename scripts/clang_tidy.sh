#!/usr/bin/env bash
# Runs clang-tidy (version 16, configured by .clang-tidy) over every
# translation unit of the project: those in the compile database of a build
# (the library, the demo, the tests and the benchmarks), the fuzzer's in the
# fuzz build's database, and the outside program that the tests build on
# their own. Exits non-zero on any finding.
#
#   scripts/clang_tidy.sh [BUILD_DIR [FUZZ_BUILD_DIR]]
#
# BUILD_DIR defaults to build/clang (the clang preset), FUZZ_BUILD_DIR to
# build/fuzz (the fuzz preset); the fuzzer is left out if that has no build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/clang}
fuzz_build=${2:-$root/build/fuzz}
[[ -f "$build/compile_commands.json" ]] ||
  { echo "no compile database in $build: configure the clang preset first" >&2; exit 2; }

run-clang-tidy-16 -quiet -j "$(nproc)" -p "$build" "^$root/(app|bench|league)/"

if [[ -f "$fuzz_build/compile_commands.json" ]]; then
  run-clang-tidy-16 -quiet -p "$fuzz_build" "^$root/fuzz/"
else
  echo "no fuzz build in $fuzz_build: the fuzzer is not checked" >&2
fi

# The outside program (C++17) that the consumer tests compile against an
# install.
# Against the source tree it needs the export header of a build.
for source in $(git -C "$root" ls-files 'test/*.cpp'); do
  echo "clang-tidy-16 $source"
  clang-tidy-16 --quiet "$root/$source" -- -std=c++17 -I"$root/league/include" \
    -I"$build/league/include"
done

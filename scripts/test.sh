#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test. Arguments
# go to ctest: `scripts/test.sh -R test_plan_detail` builds everything and runs one test program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build-test"
jobs=$(nproc)
# A folder configured by an earlier version of this script for another generator is made anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
# Unoptimised: most of the run is compiling, and the tests run fast enough without optimising;
# line tables only, which is what the sanitizers' traces read. The benchmarks are configured but
# not built (scripts/bench.sh builds them optimised).
cmake -G Ninja -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRALVIK_SANITIZE=ON \
      -DRALVIK_TESTS=ON -DRALVIK_BENCH=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
rm -rf test-results
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
# ctest counts test programs; each program wrote its own tests and their results.
cat test-results/*.xml | awk '
  /<testsuites / {
    match($0, / tests="[0-9]+"/); n += substr($0, RSTART + 8, RLENGTH - 9)
    match($0, / disabled="[0-9]+"/); d += substr($0, RSTART + 11, RLENGTH - 12)
    p++
  }
  END { printf "%d tests in %d test programs passed (%d disabled)\n", n, p, d }'

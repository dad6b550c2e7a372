#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build-test"
jobs=$(nproc)
# Unoptimised: most of the run is compiling, and the tests run fast enough without optimising;
# line tables only, which is what the sanitizers' traces read.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRALVIK_SANITIZE=ON -DRALVIK_TESTS=ON \
      -DRALVIK_BENCH=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600

#!/usr/bin/env bash
# Builds Release and runs the benchmarks (not part of CI).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRALVIK_TESTS=OFF -DRALVIK_BENCH=ON
cmake --build "$build" -j "$(nproc)" --target ralvik_bench
cd "$build"
QT_QPA_PLATFORM=offscreen ./bench/ralvik_bench "$@"

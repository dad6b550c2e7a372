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
status=0
# A test program is stopped only when it hangs, at an hour. The longest program takes a few
# minutes on a quiet machine and 17½ on 8 cores at a load of 23 to 29, so a busy machine makes
# the run slower, not failed; a hang is still stopped, and named, inside CI's own limit of 90
# minutes.
ctest --output-on-failure -j "$jobs" --timeout 3600 "$@" || status=$?
# ctest counts test programs; each program wrote its tests and their results: the count of
# tests, and the name of every test that failed (a program that crashed wrote none: ctest's
# output above names it).
shopt -s nullglob
results=(test-results/*.xml)
if [ ${#results[@]} -gt 0 ]; then
  cat "${results[@]}" | awk '
    function attr(name) {
      if (!match($0, " " name "=\"[^\"]*\"")) return ""
      return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
    }
    /<testsuites / { n += attr("tests"); f += attr("failures"); p++ }
    /<testcase / { test = attr("classname") "." attr("name"); if (attr("result") == "skipped") s++ }
    /<failure / { if (!(test in told)) { failed[++k] = test; told[test] = 1 } }
    END {
      printf "%d tests in %d test program%s: %d passed, %d failed, %d skipped\n", n, p, p == 1 ? "" : "s",
             n - f - s, f, s
      for (i = 1; i <= k; i++) print "  failed: " failed[i]
    }'
fi
exit $status
